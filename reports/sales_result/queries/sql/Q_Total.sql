-- Q_Total: one row with the period's returns and bonus-sales totals of the
-- detailed statement (_D, NULL when there are none) and the sales totals net
-- of them (_L): each _L is the bound sales total X_V of Q_Relatorio less X_D.
-- Its items are those of the returns lists under the same filters (region,
-- customer type and order category too; no status filter), so that a chosen
-- region deducts only that region's returns.
SELECT
       l.custo_total_d AS "CUSTO_TOTAL_GERAL_D",
       l.quantidade_d AS "QUANTIDADE_GERAL_D",
       l.peso_d AS "PESO_GERAL_D",
       l.peso_medio_d AS "PESO_MEDIO_D",
       l.venda_bruta_d AS "VENDA_BRUTA_GERAL_D",
       l.comissao_d AS "COMISSAO_GERAL_D",
       l.icms_d AS "ICMS_GERAL_D",
       l.stipi_d AS "STIPI_GERAL_D",
       l.pis_cofins_d AS "PIS_COFINS_GERAL_D",
       l.desconto_d AS "DESCONTO_GERAL_D",
       l.despesas_acessorias_d AS "DESPESAS_ACESSORIAS_GERAL_D",
       l.total_venda_liquida_d AS "TOTAL_VENDA_LIQUIDA_GERAL_D",
       l.custo_total_l AS "CUSTO_TOTAL_GERAL_L",
       l.quantidade_l AS "QUANTIDADE_GERAL_L",
       l.peso_l AS "PESO_GERAL_L",
       CASE WHEN l.peso_l = 0 OR l.quantidade_l = 0 THEN 0 ELSE round(l.peso_l / l.quantidade_l, 2) END AS "PESO_MEDIO_L",
       l.venda_bruta_l AS "VENDA_BRUTA_GERAL_L",
       l.comissao_l AS "COMISSAO_GERAL_L",
       l.icms_l AS "ICMS_GERAL_L",
       l.stipi_l AS "STIPI_GERAL_L",
       l.pis_cofins_l AS "PIS_COFINS_GERAL_L",
       l.desconto_l AS "DESCONTO_GERAL_L",
       l.despesas_acessorias_l AS "DESPESAS_ACESSORIAS_GERAL_L",
       l.total_venda_liquida_l AS "TOTAL_VENDA_LIQUIDA_GERAL_L",
       l.margem_d AS "MARGEM_CONTIBUICAO_D",
       l.margem_l AS "MARGEM_CONTIBUICAO_L",
       l.margem_d AS "RESULTADO_LIQUIDO_D",
       l.margem_l AS "RESULTADO_LIQUIDO_L",
       CASE WHEN coalesce(l.venda_bruta_d, 0) = 0 THEN 0
            ELSE round(l.margem_d / l.venda_bruta_d * 100, 2)
       END AS "PERC_MARGEM_CONTIBUICAO_D",
       CASE WHEN coalesce(l.venda_bruta_l, 0) = 0 THEN 0
            ELSE round(l.margem_l / l.venda_bruta_l * 100, 2)
       END AS "PERC_MARGEM_CONTIBUICAO_L",
       :utiliza_quebra_motivo AS "utiliza_quebra_motivo"
  FROM (
        -- The sales totals net of returns and bonus sales.
        SELECT s.*,
               coalesce(:custo_total_geral_v::numeric, 0) - coalesce(s.custo_total_d, 0) AS custo_total_l,
               coalesce(:quantidade_geral_v::numeric, 0) - coalesce(s.quantidade_d, 0) AS quantidade_l,
               coalesce(:peso_geral_v::numeric, 0) - coalesce(s.peso_d, 0) AS peso_l,
               coalesce(:venda_bruta_geral_v::numeric, 0) - coalesce(s.venda_bruta_d, 0) AS venda_bruta_l,
               coalesce(:comissao_geral_v::numeric, 0) - coalesce(s.comissao_d, 0) AS comissao_l,
               coalesce(:icms_geral_v::numeric, 0) - coalesce(s.icms_d, 0) AS icms_l,
               coalesce(:stipi_geral_v::numeric, 0) - coalesce(s.stipi_d, 0) AS stipi_l,
               coalesce(:pis_cofins_geral_v::numeric, 0) - coalesce(s.pis_cofins_d, 0) AS pis_cofins_l,
               coalesce(:desconto_geral_v::numeric, 0) - coalesce(s.desconto_d, 0) AS desconto_l,
               coalesce(:despesas_acessorias_geral_v::numeric, 0) - coalesce(s.despesas_acessorias_d, 0)
                   AS despesas_acessorias_l,
               coalesce(:total_venda_liquida_geral_v::numeric, 0) - coalesce(s.total_venda_liquida_d, 0)
                   AS total_venda_liquida_l,
               coalesce(s.total_venda_liquida_d, 0) - coalesce(s.custo_total_d, 0) AS margem_d,
               (coalesce(:total_venda_liquida_geral_v::numeric, 0) - coalesce(s.total_venda_liquida_d, 0))
               - (coalesce(:custo_total_geral_v::numeric, 0) - coalesce(s.custo_total_d, 0)) AS margem_l
          FROM (
                -- Totals of the returns and bonus items: no grouping, one row.
                SELECT sum(round(d.custo_total, {{casas_a}})) AS custo_total_d,
                       sum(d.quantidade) AS quantidade_d,
                       sum(d.peso) AS peso_d,
                       CASE WHEN sum(d.peso) = 0 OR sum(d.quantidade) = 0 THEN 0
                            ELSE round(sum(d.peso) / sum(d.quantidade), 2)
                       END AS peso_medio_d,
                       sum(round(d.venda_bruta, {{casas_a}})) AS venda_bruta_d,
                       round(sum(d.comissao), 3) AS comissao_d,
                       sum(round(d.icms, {{casas_a}})) AS icms_d,
                       sum(d.stipi) AS stipi_d,
                       sum(d.pis_cofins) AS pis_cofins_d,
                       sum(d.desconto) AS desconto_d,
                       sum(round(d.despesas_acessorias, {{casas_a}})) AS despesas_acessorias_d,
                       sum(round({{venda_liquida_item:deducoes_venda}}, {{casas_p}})) AS total_venda_liquida_d
                  FROM (
                        SELECT r.*, {{deducoes_venda}} AS deducoes_venda
                          FROM (
                                -- Per item: commission at C and discount at A;
                                -- the gross sale is net of the discount.
                                SELECT i.unidade, i.quantidade, i.peso, i.frete, i.icms, i.stipi, i.pis_cofins,
                                       i.despesas_acessorias, i.codigo_pais_empresa, i.moeda_nacional,
                                       i.codigo_indice, i.custo_total,
                                       round(i.comissao, {{casas_c}}) AS comissao,
                                       round(i.desconto, {{casas_a}}) AS desconto,
                                       i.venda_bruta - round(i.desconto, {{casas_a}}) AS venda_bruta
                                  FROM ({{itens_deducao:quantidade_devolvida}}) i
                               ) r
                       ) d
               ) s
       ) l
