-- Returns and bonus sales of the detailed statement, with the day key named
-- by the argument (periodo_inteiro or cada_dia): one row per day (when the
-- list is made day by day), type, reason (when split by reason), product
-- (and invoice currency, and price table when listed) with the totals of the
-- list, or of the day. A repeated column name shows a second form of a
-- total; readers by name get the first.
SELECT
       t.motivo_devolucao_bo AS "MOTIVO_DEVOLUCAO_BO",
       t.codigo_produto::numeric AS "CODIGO_PRODUTO",
       t.descricao_produto AS "DESCRICAO_PRODUTO",
       t.cifra_conversao AS "CIFRA_CONVERSAO",
       t.unidade AS "UNIDADE",
       t.descricao_tipo AS "descricao_tipo",
       coalesce(t.custo, 0) AS "CUSTO",
       coalesce(t.custo_total, 0) AS "CUSTO_TOTAL",
       t.quantidade AS "QUANTIDADE",
       t.peso AS "PESO",
       t.peso_medio AS "PESO_MEDIO",
       t.preco AS "PRECO",
       round(t.venda_bruta, t.casas_a) AS "VENDA_BRUTA",
       t.venda_bruta_geral AS "VENDA_BRUTA_GERAL",
       t.despesa_fixa AS "DESPESA_FIXA",
       t.frete AS "FRETE",
       t.frete_geral AS "FRETE_GERAL",
       t.comissao_linha AS "COMISSAO",
       round(t.comissao_geral, t.casas_c) AS "COMISSAO_GERAL",
       round(t.despesas_acessorias, t.casas_a) AS "DESPESAS_ACESSORIAS",
       t.despesas_acessorias_geral AS "DESPESAS_ACESSORIAS_GERAL",
       round(t.icms, t.casas_a) AS "ICMS",
       t.icms_geral AS "ICMS_GERAL",
       t.stipi AS "STIPI",
       t.stipi_geral AS "STIPI_GERAL",
       t.pis_cofins AS "PIS_COFINS",
       t.pis_cofins_geral AS "PIS_COFINS_GERAL",
       t.venda_liquida AS "VENDA_LIQUIDA",
       {{colunas_moeda}},
       {{legenda_usuario}} AS "USUARIO",
       {{venda_liquida_unitaria}} AS "venda_liquida1",
       {{total_venda_liquida}} AS "total_venda_liquida",
       round(t.quantidade_geral, 3) AS "QUANTIDADE_GERAL",
       round(t.peso_geral, 3) AS "PESO_GERAL",
       round(t.peso_medio_geral, 3) AS "PESO_MEDIO_GERAL",
       round(t.venda_bruta_linhas_geral, t.casas_a) AS "VENDA_BRUTA_GERAL",
       round(t.comissao_linhas_geral, t.casas_c) AS "COMISSAO_GERAL",
       round(t.icms_linhas_geral, t.casas_a) AS "ICMS_GERAL",
       round(t.pis_cofins_geral, 3) AS "PIS_COFINS_GERAL",
       {{total_venda_liquida:_geral}} AS "total_venda_liquida_geral",
       coalesce(round(t.custo_total_geral, 3), 0) AS "CUSTO_TOTAL_GERAL",
       {{legendas_devolucao}}
  FROM (
        -- Sorted here, with the sort keys first and before the columns above
        -- are computed (see Q_Relatorio); the order below names these keys.
        SELECT g.dia_faturamento AS ordem_dia, g.descricao_tipo AS ordem_tipo,
               g.tipo_devolucao AS ordem_tipo_devolucao, g.motivo_devolucao_bo AS ordem_motivo,
               g.codigo_produto::numeric AS ordem_codigo_numerico, g.codigo_produto AS ordem_codigo_produto,
               g.numero_tabela AS ordem_tabela, g.descricao_produto AS ordem_produto, g.unidade AS ordem_unidade,
               g.codigo_indice AS ordem_indice, g.cifra_conversao AS ordem_cifra,
               g.*,
               {{janela_devolucao}}
          FROM ({{devolucoes_por_produto:{{:}}}}) g
        WINDOW geral AS (PARTITION BY g.dia_faturamento)
         ORDER BY ordem_dia, ordem_tipo, ordem_tipo_devolucao, ordem_motivo, ordem_codigo_numerico,
                  ordem_codigo_produto, ordem_tabela, ordem_produto, ordem_unidade, ordem_indice, ordem_cifra
       ) t
 ORDER BY t.ordem_dia, t.ordem_tipo, t.ordem_tipo_devolucao, t.ordem_motivo, t.ordem_codigo_numerico,
          t.ordem_codigo_produto, t.ordem_tabela, t.ordem_produto, t.ordem_unidade, t.ordem_indice, t.ordem_cifra
