-- Returns and bonus sales grouped by type, reason and product (and invoice
-- currency, and price table when listed), the commission as the row shows it;
-- and by day when the argument (the day key: periodo_inteiro or cada_dia)
-- gives one.
SELECT {{{{:}}}} AS dia_faturamento,
       codigo_produto, descricao_produto, cifra_conversao, unidade, tipo_devolucao,
       descricao_tipo, codigo_pais_empresa, moeda_nacional, codigo_indice,
       motivo_devolucao_bo, numero_tabela,
       {{casas_a}} AS casas_a,
       {{casas_c}} AS casas_c,
       {{casas_p}} AS casas_p,
       {{grupo_devolucao}},
       CASE WHEN coalesce(sum(comissao), 0) = 0 THEN 0 ELSE round(sum(comissao), {{casas_c}}) END
           AS comissao_linha
  FROM ({{itens_deducao:quantidade_devolvida_motivo}}) itens
 GROUP BY {{{{:}}}},
          codigo_produto, descricao_produto, cifra_conversao, unidade, tipo_devolucao,
          descricao_tipo, codigo_pais_empresa, moeda_nacional, codigo_indice,
          motivo_devolucao_bo, numero_tabela
