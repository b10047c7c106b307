-- Q_DevolucaoSinteticoCliente: returns and bonus sales of the by-client
-- statement. One row per type, reason (when split by reason), client and
-- product (and invoice currency, and price table when listed) with the
-- totals of the whole list. A repeated column name shows a second form of a
-- total; readers by name get the first.
SELECT
       t.motivo_devolucao_bo AS "MOTIVO_DEVOLUCAO_BO",
       t.descricao_cliente AS "descricao_cliente",
       {{colunas_devolucao_sintetica}},
       {{colunas_moeda}},
       {{legenda_usuario}} AS "USUARIO",
       CASE WHEN t.venda_liquida = 0 OR {{divisor}} = 0 THEN 0
            ELSE round(t.venda_liquida / {{divisor}}, t.casas_a)
       END AS "venda_liquida1",
       {{total_venda_liquida}} AS "total_venda_liquida",
       round(t.quantidade_geral, 3) AS "QUANTIDADE_GERAL",
       round(t.peso_geral, 3) AS "PESO_GERAL",
       round(t.peso_medio_geral, 3) AS "PESO_MEDIO_GERAL",
       round(t.venda_bruta_linhas_geral, 3) AS "VENDA_BRUTA_GERAL",
       round(t.comissao_linhas_geral, t.casas_c) AS "COMISSAO_GERAL",
       round(t.icms_linhas_geral, 3) AS "ICMS_GERAL",
       round(t.pis_cofins_geral, 3) AS "PIS_COFINS_GERAL",
       {{total_venda_liquida:_geral}} AS "total_venda_liquida_geral",
       round(t.custo_total_geral, 3) AS "CUSTO_TOTAL_GERAL",
       {{legendas_devolucao}}
  FROM (
        SELECT g.*,
               {{janela_devolucao}}
          FROM (
                -- One row per type, reason, client and product.
                SELECT {{periodo_inteiro}} AS dia_faturamento,
                       codigo_produto, descricao_produto, cifra_conversao, unidade, tipo_devolucao,
                       descricao_tipo, codigo_pais_empresa, moeda_nacional, codigo_indice,
                       motivo_devolucao_bo, numero_tabela, descricao_cliente,
                       {{casas_a}} AS casas_a,
                       {{casas_c}} AS casas_c,
                       {{casas_p}} AS casas_p,
                       {{grupo_devolucao}},
                       CASE WHEN coalesce(sum(comissao), 0) = 0 THEN 0 ELSE round(sum(comissao), 3) END
                           AS comissao_linha
                  FROM ({{itens_deducao:quantidade_devolvida_motivo}}) itens
                 GROUP BY codigo_produto, descricao_produto, cifra_conversao, unidade, tipo_devolucao,
                          descricao_tipo, codigo_pais_empresa, moeda_nacional, codigo_indice,
                          motivo_devolucao_bo, numero_tabela, descricao_cliente
               ) g
        WINDOW geral AS ()
       ) t
 ORDER BY t.descricao_tipo, t.tipo_devolucao, t.motivo_devolucao_bo, t.descricao_cliente, "CODIGO_PRODUTO",
          t.codigo_produto, t.numero_tabela, t.descricao_produto, t.unidade, t.codigo_indice, t.cifra_conversao
