-- Sales of the period per product line (GRAO 1), agent (2) and client (3),
-- the grains of the summarised statements. Each grain's lines are made of
-- the by-product groups of Q_RelatorioSintetico (their net sale rounded as it
-- rounds it) summed per line; cost and result as the statements define them.
-- Items without client are left out, as the summarised statements leave them.
SELECT t.grao AS "GRAO",
       t.chave AS "CHAVE",
       t.descricao AS "DESCRICAO",
       t.quantidade AS "QUANTIDADE",
       t.peso AS "PESO",
       round(t.venda_bruta, t.casas_a) AS "VENDA_BRUTA",
       t.venda_liquida AS "VENDA_LIQUIDA",
       t.custo_total AS "CUSTO_TOTAL",
       {{apuracao}} AS "APURACAO",
       CASE WHEN round(t.venda_bruta, t.casas_a) = 0 THEN 0
            ELSE {{apuracao}} / round(t.venda_bruta, t.casas_a) * 100
       END AS "PERC_APURACAO"
  FROM (SELECT p.grao, p.chave, p.descricao,
               sum(p.quantidade) AS quantidade,
               sum(p.peso) AS peso,
               sum(p.venda_bruta) AS venda_bruta,
               sum(p.venda_liquida) AS venda_liquida,
               sum(p.custo_total) AS custo_total,
               max(p.casas_a) AS casas_a
          FROM (SELECT CASE WHEN grouping(sequencial_linha) = 0 THEN 1
                            WHEN grouping(codigo_agente) = 0 THEN 2
                            ELSE 3
                       END AS grao,
                       CASE WHEN grouping(sequencial_linha) = 0 THEN sequencial_linha
                            WHEN grouping(codigo_agente) = 0 THEN codigo_agente
                            ELSE codigo_cliente
                       END AS chave,
                       CASE WHEN grouping(sequencial_linha) = 0 THEN descricao_linha
                            WHEN grouping(codigo_agente) = 0 THEN descricao_representante
                            ELSE descricao_cliente
                       END AS descricao,
                       {{casas_a}} AS casas_a,
                       {{grupo_base:deducoes_venda}}
                  FROM (SELECT i.*,
                               {{custo_total}} AS custo_total,
                               {{venda_bruta}} AS venda_bruta,
                               {{deducoes_venda}} AS deducoes_venda
                          FROM (SELECT s.*,
                                       coalesce(s.codigo_representante, 0) AS codigo_agente,
                                       concat(coalesce(s.codigo_representante, 0), ' - ', s.nome_representante)
                                           AS descricao_representante,
                                       concat(l.codigo_linha, ' - ', l.descricao) AS descricao_linha
                                  FROM ({{vendas}}
                                           AND {{filtro_cliente}}) s
                                  LEFT JOIN korva_ven.linha l ON l.sequencial_linha = s.sequencial_linha
                                OFFSET 0) i
                       ) v
                 GROUP BY GROUPING SETS (
                          (sequencial_linha, descricao_linha, {{chaves_produto}}),
                          (codigo_agente, descricao_representante, {{chaves_produto}}),
                          (codigo_cliente, descricao_cliente, {{chaves_produto}}))
               ) p
         GROUP BY p.grao, p.chave, p.descricao
       ) t
 ORDER BY t.grao, t.chave, t.descricao
