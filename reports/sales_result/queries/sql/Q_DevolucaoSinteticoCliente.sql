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
        -- Sorted here, with the sort keys first and before the columns above
        -- are computed (see Q_Relatorio); the order below names these keys.
        SELECT g.descricao_tipo AS ordem_tipo, g.tipo_devolucao AS ordem_tipo_devolucao,
               g.motivo_devolucao_bo AS ordem_motivo, g.descricao_cliente AS ordem_cliente,
               g.codigo_produto::numeric AS ordem_codigo_numerico, g.codigo_produto AS ordem_codigo_produto,
               g.numero_tabela AS ordem_tabela, g.descricao_produto AS ordem_produto, g.unidade AS ordem_unidade,
               g.codigo_indice AS ordem_indice, g.cifra_conversao AS ordem_cifra,
               g.*,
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
         ORDER BY ordem_tipo, ordem_tipo_devolucao, ordem_motivo, ordem_cliente, ordem_codigo_numerico,
                  ordem_codigo_produto, ordem_tabela, ordem_produto, ordem_unidade, ordem_indice, ordem_cifra
       ) t
 ORDER BY t.ordem_tipo, t.ordem_tipo_devolucao, t.ordem_motivo, t.ordem_cliente, t.ordem_codigo_numerico,
          t.ordem_codigo_produto, t.ordem_tabela, t.ordem_produto, t.ordem_unidade, t.ordem_indice, t.ordem_cifra
