-- Q_DevolucaoSintetico: returns and bonus sales of the by-product statement.
-- One row per type, reason (when split by reason), product (and invoice
-- currency, and price table when listed) with the totals of the whole list.
-- A repeated column name shows a second form of a total; readers by name get
-- the first.
SELECT
       t.motivo_devolucao_bo AS "MOTIVO_DEVOLUCAO_BO",
       {{colunas_devolucao_sintetica}},
       t.venda_liquida3 AS "venda_liquida3",
       {{colunas_moeda}},
       {{legenda_usuario}} AS "USUARIO",
       CASE WHEN t.venda_liquida = 0 OR {{divisor}} = 0 THEN 0
            ELSE round(t.venda_liquida / {{divisor}}, t.casas_a)
       END AS "venda_liquida1",
       round(t.venda_liquida, 3) AS "total_venda_liquida",
       round(t.quantidade_geral, 3) AS "QUANTIDADE_GERAL",
       round(t.peso_geral, 3) AS "PESO_GERAL",
       round(t.peso_medio_geral, 3) AS "PESO_MEDIO_GERAL",
       round(t.venda_bruta_linhas_geral, 3) AS "VENDA_BRUTA_GERAL",
       round(t.comissao_linhas_geral, t.casas_c) AS "COMISSAO_GERAL",
       round(t.icms_linhas_geral, 3) AS "ICMS_GERAL",
       round(t.pis_cofins_geral, 3) AS "PIS_COFINS_GERAL",
       round(t.venda_liquida3_geral, 3) AS "total_venda_liquida_geral",
       round(t.custo_total_geral, 3) AS "CUSTO_TOTAL_GERAL",
       round(t.despesas_acessorias_linhas_geral, 3) AS "DESPESAS_ACESSORIAS_GERAL",
       0 AS "BONIFICACAO",
       {{legendas_devolucao}}
  FROM (
        SELECT g.*,
               {{janela_devolucao}}
          FROM ({{devolucoes_por_produto:periodo_inteiro}}) g
        WINDOW geral AS ()
       ) t
 ORDER BY t.descricao_tipo, t.tipo_devolucao, t.motivo_devolucao_bo, "CODIGO_PRODUTO", t.codigo_produto,
          t.numero_tabela, t.descricao_produto, t.unidade, t.codigo_indice, t.cifra_conversao
