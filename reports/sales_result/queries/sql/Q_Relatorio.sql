-- Q_Relatorio: the detailed ("Analítico") sales result statement. One row per
-- invoice, product and client (and invoice currency, and price table when
-- listed) with its sales values, net sale, cost and result, and the totals
-- of its agent on its date, of its date and of the whole report.
WITH g AS (
        -- Level 3: one row per invoice, product and client, grouped in the
        -- order of the payment term's rows (same company, date, agent,
        -- product, unit and client), whose average then needs no sort. The
        -- groups compare their text keys byte by byte, which any collation of
        -- the database does too, so they are sorted in the C collation, the
        -- cheapest; the statement's order below uses the database's.
        SELECT g.*,
               round(sum(g.prazo_soma) OVER prazo / nullif(sum(g.prazo_conta) OVER prazo, 0)) AS prazo_medio
          FROM (SELECT data_faturamento, nome_representante COLLATE "C" AS nome_representante, codigo_representante,
                       descricao_produto COLLATE "C" AS descricao_produto, codigo_produto COLLATE "C" AS codigo_produto,
                       descricao_cliente COLLATE "C" AS descricao_cliente, empresa COLLATE "C" AS empresa,
                       unidade COLLATE "C" AS unidade, numero_nota_fiscal,
                       serie_nota_fiscal COLLATE "C" AS serie_nota_fiscal, cifra_conversao,
                       codigo_pais_empresa, moeda_nacional, codigo_indice, numero_tabela,
                       {{casas_a}} AS casas_a,
                       {{casas_c}} AS casas_c,
                       {{casas_p}} AS casas_p,
                       {{grupo_venda}}
                  FROM ({{itens_venda:filtro_cliente_nvl}}) itens
                 GROUP BY data_faturamento, nome_representante COLLATE "C", codigo_representante,
                          descricao_produto COLLATE "C", codigo_produto COLLATE "C",
                          descricao_cliente COLLATE "C", empresa COLLATE "C", unidade COLLATE "C",
                          numero_nota_fiscal, serie_nota_fiscal COLLATE "C", cifra_conversao,
                          codigo_pais_empresa, moeda_nacional, codigo_indice, numero_tabela
               ) g
        WINDOW prazo AS (PARTITION BY g.data_faturamento, g.nome_representante, g.codigo_representante,
                                      g.descricao_produto, g.codigo_produto, g.descricao_cliente, g.empresa, g.unidade)
     ),
     janelas AS (
        -- Sums of the group rows per agent on a date (nivel 0), per date
        -- (nivel 1) and over the whole report (nivel 3): one small row each.
        -- The precisions are those of every row (one currency's, in either
        -- currency mode).
        SELECT g.data_faturamento, g.codigo_representante,
               grouping(g.data_faturamento, g.codigo_representante) AS nivel,
               min(g.casas_a) AS casas_a,
               min(g.casas_c) AS casas_c,
               min(g.casas_p) AS casas_p,
               {{somas_janela_venda}}
          FROM g
         GROUP BY GROUPING SETS ((g.data_faturamento, g.codigo_representante), (g.data_faturamento), ())
     ),
     geral AS MATERIALIZED (
        -- The whole report's row, kept apart: read once per agent. There is
        -- always exactly one (the empty grouping set gives a row even without
        -- items); the LIMIT tells the server so, which otherwise takes one
        -- row in 200 of an estimate it cannot check and plans the join below
        -- for some 80,000 agents' figures instead of a hash of a few thousand.
        SELECT * FROM janelas WHERE nivel = 3 LIMIT 1
     ),
     somas AS MATERIALIZED (
        -- Every figure that depends only on the sums of an agent on a date,
        -- of its date and of the whole report, computed once per agent and
        -- not on each of its rows; twice, as a row's divisor is its weight
        -- when its unit is 'KG' (por_peso) and its quantity otherwise. The
        -- agent is a key that matches NULL to NULL.
        SELECT t.data_faturamento_agente, t.sem_representante, t.representante, t.por_peso,
               t.quantidade_agente,
               t.quantidade_data,
               t.quantidade_geral,
               t.peso_agente,
               t.peso_data,
               t.peso_geral,
               CASE WHEN t.peso_geral = 0 OR t.quantidade_geral = 0 OR t.peso_agente = 0 OR t.quantidade_agente = 0 THEN 0
                    ELSE round(t.peso_agente / t.quantidade_agente, 2)
               END AS peso_medio_geral_agente,
               CASE WHEN t.quantidade_data = 0 OR t.peso_geral = 0 OR t.quantidade_geral = 0 THEN 0
                    ELSE round(t.peso_data / t.quantidade_data, 2)
               END AS peso_medio_geral_data,
               {{peso_medio:_geral}} AS peso_medio_geral,
               CASE WHEN t.venda_bruta_geral = 0 OR {{divisor:_geral}} = 0 OR {{divisor:_agente}} = 0 THEN 0
                    ELSE round(t.venda_bruta_agente / {{divisor:_agente}}, t.casas_p)
               END AS preco_geral_agente,
               {{preco_medio:_data}} AS preco_geral_data,
               {{preco_medio:_geral}} AS preco_geral,
               round(t.venda_bruta_agente, t.casas_a) AS venda_bruta_geral_agente,
               round(t.venda_bruta_data, t.casas_a) AS venda_bruta_geral_data,
               round(t.venda_bruta_geral, t.casas_a) AS venda_bruta_geral,
               t.despesa_fixa_geral,
               t.frete_agente,
               t.frete_data,
               t.frete_geral,
               round(round(t.comissao2_agente, 2), t.casas_c) AS comissao_geral_agente,
               round(round(t.comissao_data, 3), t.casas_c) AS comissao_geral_data,
               round(round(t.comissao_geral, 3), t.casas_c) AS comissao_geral,
               t.icms_agente,
               t.icms_data,
               t.icms_geral,
               t.stipi_agente,
               t.stipi_data,
               t.stipi_geral,
               t.pis_cofins_agente,
               t.pis_cofins_data,
               t.pis_cofins_geral,
               t.desconto_agente,
               t.desconto_data,
               t.desconto_geral,
               t.despesas_acessorias_agente,
               t.despesas_acessorias_data,
               t.despesas_acessorias_geral,
               CASE WHEN {{divisor:_agente}} = 0 OR t.venda_bruta_geral = 0 THEN 0
                    ELSE round(t.venda_bruta_agente / {{divisor:_agente}}, 2)
                         - round(t.frete_medio_agente, 2)
                         - round(t.comissao_unitaria_agente, 2)
                         - round(t.icms_unitario_agente, 2)
                         - round(t.pis_cofins_unitario_agente, 2)
                         - round(t.desconto_unitario_agente, 2)
               END AS venda_geral_agente,
               t.prazo_medio_agente,
               t.prazo_medio_data,
               t.prazo_medio_geral,
               round(t.venda_liquida_agente, t.casas_a) AS venda_liquida_agente,
               CASE WHEN t.venda_liquida_data = 0 OR {{divisor:_data}} = 0 THEN 0
                    ELSE round(t.venda_liquida_data / {{divisor:_data}}, t.casas_a)
               END AS venda_liquida_data,
               CASE WHEN {{divisor:_geral}} = 0 THEN 0
                    ELSE round(t.venda_liquida_geral / {{divisor:_geral}}, 3)
               END AS venda_liquida_geral,
               {{total_venda_liquida:_agente}} AS total_venda_liquida_agente,
               {{total_venda_liquida:_data}} AS total_venda_liquida_data,
               {{total_venda_liquida:_geral}} AS total_venda_liquida_geral,
               CASE WHEN round(t.venda_bruta_agente, t.casas_a) = 0 THEN 0
                    ELSE round(t.venda_liquida_agente, 2) / round(t.venda_bruta_agente, t.casas_a) * 100
               END AS perc_total_venda_liq_agente,
               CASE WHEN t.custo_agente = 0 OR {{divisor:_agente}} = 0 THEN 0
                    ELSE t.custo_agente / {{divisor:_agente}}
               END AS custo_geral_agente,
               CASE WHEN t.custo_data = 0 OR {{divisor:_data}} = 0 THEN 0
                    ELSE t.custo_data / {{divisor:_data}}
               END AS custo_geral_data,
               {{custo_geral:_geral}} AS custo_geral,
               t.custo_total_agente,
               t.custo_total_data,
               t.custo_total_geral,
               {{porcentagem_custo:_agente}} AS porcentagem_custo_agente,
               {{porcentagem_custo:_geral}} AS porcentagem_custo,
               {{perc_liquida:_geral}} AS perc_liquida,
               {{apuracao_janela:_agente}} AS apuracao_geral_agente,
               CASE WHEN t.custo_total_agente = 0 OR {{divisor:_agente}} = 0 OR round(t.venda_bruta_agente, t.casas_a) = 0
                    THEN 0
                    ELSE (t.venda_liquida2_agente - t.custo_total_agente) / round(t.venda_bruta_agente, t.casas_a) * 100
               END AS percentual,
               {{apuracao_janela:_data}} AS apuracao_geral_data,
               {{apuracao_janela:_geral}} AS apuracao_geral,
               {{perc_margem:_geral}} AS perc_margem,
               {{perc_apuracao:_agente}} AS perc_geral_agente,
               {{perc_apuracao:_data}} AS perc_geral_data
          FROM (SELECT agente.data_faturamento AS data_faturamento_agente,
                       agente.codigo_representante IS NULL AS sem_representante,
                       coalesce(agente.codigo_representante, 0) AS representante,
                       u.por_peso,
                       u.unidade,
                       agente.casas_a,
                       agente.casas_c,
                       agente.casas_p,
                       {{janela_venda:agente}},
                       {{janela_venda:data}},
                       {{janela_venda:geral}}
                  FROM janelas agente
                  JOIN janelas data ON data.nivel = 1 AND data.data_faturamento = agente.data_faturamento
                 CROSS JOIN geral
                 CROSS JOIN (VALUES (true, 'KG'), (false, '')) u (por_peso, unidade)
                 WHERE agente.nivel = 0
               ) t
     )
SELECT
       t.empresa AS "EMPRESA",
       :p_data_inicial::timestamp AS "P_DATA_INICIAL",
       :p_data_final::timestamp AS "P_DATA_FINAL",
       t.data_faturamento AS "DATA_FATURAMENTO",
       t.codigo_representante AS "CODIGO_REPRESENTANTE",
       t.nome_representante AS "NOME_REPRESENTANTE",
       t.codigo_produto::numeric AS "CODIGO_PRODUTO",
       t.descricao_produto AS "DESCRICAO_PRODUTO",
       t.cifra_conversao AS "cifra_conversao",
       t.unidade AS "UNIDADE",
       t.descricao_cliente AS "descricao_cliente",
       t.custo AS "CUSTO",
       t.custo_total AS "CUSTO_TOTAL",
       t.quantidade AS "QUANTIDADE",
       t.quantidade_agente AS "QUANTIDADE_GERAL_AGENTE",
       t.quantidade_data AS "QUANTIDADE_GERAL_DATA",
       t.quantidade_geral AS "QUANTIDADE_GERAL",
       t.peso AS "PESO",
       t.peso_agente AS "PESO_GERAL_AGENTE",
       t.peso_data AS "PESO_GERAL_DATA",
       t.peso_geral AS "PESO_GERAL",
       {{peso_medio}} AS "PESO_MEDIO",
       t.peso_medio_geral_agente AS "PESO_MEDIO_GERAL_AGENTE",
       t.peso_medio_geral_data AS "PESO_MEDIO_GERAL_DATA",
       t.peso_medio_geral AS "PESO_MEDIO_GERAL",
       t.preco AS "PRECO",
       t.preco_geral_agente AS "PRECO_GERAL_AGENTE",
       t.preco_geral_data AS "PRECO_GERAL_DATA",
       t.preco_geral AS "PRECO_GERAL",
       round(t.venda_bruta, t.casas_a) AS "VENDA_BRUTA",
       t.venda_bruta_geral_agente AS "VENDA_BRUTA_GERAL_AGENTE",
       t.venda_bruta_geral_data AS "VENDA_BRUTA_GERAL_DATA",
       t.venda_bruta_geral AS "VENDA_BRUTA_GERAL",
       t.despesa_fixa AS "DESPESA_FIXA",
       t.despesa_fixa_geral AS "DESPESA_FIXA_GERAL",
       t.frete AS "FRETE",
       t.frete_agente AS "FRETE_GERAL_AGENTE",
       t.frete_data AS "FRETE_GERAL_DATA",
       t.frete_geral AS "FRETE_GERAL",
       CASE WHEN t.comissao = 0 THEN 0 ELSE round(round(t.comissao, 3), t.casas_c) END AS "COMISSAO",
       t.comissao_geral_agente AS "COMISSAO_GERAL_AGENTE",
       t.comissao_geral_data AS "COMISSAO_GERAL_DATA",
       t.comissao_geral AS "COMISSAO_GERAL",
       round(t.icms, t.casas_a) AS "ICMS",
       t.icms_agente AS "ICMS_GERAL_AGENTE",
       t.icms_data AS "ICMS_GERAL_DATA",
       t.icms_geral AS "ICMS_GERAL",
       t.stipi AS "STIPI",
       t.stipi_agente AS "STIPI_GERAL_AGENTE",
       t.stipi_data AS "STIPI_GERAL_DATA",
       t.stipi_geral AS "STIPI_GERAL",
       t.pis_cofins AS "PIS_COFINS",
       t.pis_cofins_agente AS "PIS_COFINS_GERAL_AGENTE",
       t.pis_cofins_data AS "PIS_COFINS_GERAL_DATA",
       t.pis_cofins_geral AS "PIS_COFINS_GERAL",
       t.desconto AS "desconto",
       t.desconto_agente AS "desconto_GERAL_AGENTE",
       t.desconto_data AS "desconto_GERAL_DATA",
       t.desconto_geral AS "desconto_GERAL",
       round(t.despesas_acessorias, t.casas_a) AS "despesas_acessorias",
       t.despesas_acessorias_agente AS "desp_acessorias_GERAL_AGENTE",
       t.despesas_acessorias_data AS "desp_acessorias_GERAL_DATA",
       t.despesas_acessorias_geral AS "despesas_acessorias_GERAL",
       t.venda_geral_agente AS "VENDA_GERAL_AGENTE",
       t.venda_liquida AS "VENDA_LIQUIDA",
       t.prazo_medio AS "prazo_medio",
       t.prazo_medio_agente AS "prazo_medio_geral_agente",
       t.prazo_medio_data AS "prazo_medio_geral_data",
       t.prazo_medio_geral AS "prazo_medio_geral",
       t.numero_nota_fiscal AS "Numero_nota_fiscal",
       t.serie_nota_fiscal AS "serie_nota_fiscal",
       {{colunas_moeda}},
       {{legenda_usuario}} AS "USUARIO",
       {{legenda_representante}} AS "p_codigo_representante",
       CASE WHEN :codigo_cliente = 0 THEN '<Todos>' ELSE t.descricao_cliente END AS "p_codigo_cliente",
       {{legenda_pedido}} AS "p_sequencial_pedido",
       {{legenda_produto}} AS "p_codigo_produto",
       {{legenda_almoxarifado}} AS "p_codigo_almoxarifado",
       {{legenda_linha}} AS "p_linha",
       CASE WHEN t.venda_liquida = 0 OR {{divisor}} = 0 THEN 0
            ELSE round(t.venda_liquida / {{divisor}}, 3)
       END AS "venda_liquida1",
       t.venda_liquida_agente AS "venda_liquida_agente",
       t.venda_liquida_data AS "venda_liquida_data",
       t.venda_liquida_geral AS "venda_liquida_geral",
       {{total_venda_liquida}} AS "total_venda_liquida",
       t.total_venda_liquida_agente AS "total_venda_liquida_agente",
       t.total_venda_liquida_data AS "total_venda_liquida_data",
       t.total_venda_liquida_geral AS "total_venda_liquida_geral",
       t.perc_total_venda_liq_agente AS "perc_total_venda_liq_agente",
       t.custo_geral_agente AS "CUSTO_GERAL_AGENTE",
       t.custo_geral_data AS "CUSTO_GERAL_DATA",
       t.custo_geral AS "CUSTO_GERAL",
       t.custo_total_agente AS "CUSTO_TOTAL_GERAL_AGENTE",
       t.custo_total_data AS "CUSTO_TOTAL_GERAL_DATA",
       t.custo_total_geral AS "CUSTO_TOTAL_GERAL",
       t.porcentagem_custo_agente AS "PORCENTAGEM_CUSTO_AGENTE",
       t.porcentagem_custo AS "PORCENTAGEM_CUSTO",
       t.perc_liquida AS "perc_liquida",
       {{apuracao}} AS "APURACAO",
       t.apuracao_geral_agente AS "APURACAO_GERAL_AGENTE",
       t.percentual AS "PERCENTUAL",
       t.apuracao_geral_data AS "APURACAO_GERAL_DATA",
       t.apuracao_geral AS "APURACAO_GERAL",
       t.perc_margem AS "perc_margem",
       {{resultado_liquido}} AS "RESULTADO_LIQUIDO",
       :utiliza_quebra_motivo AS "utiliza_quebra_motivo",
       {{legendas_cadastro}},
       CASE WHEN round(t.venda_bruta, t.casas_a) = 0 THEN 0
            ELSE {{resultado_liquido}} / round(t.venda_bruta, t.casas_a) * 100
       END AS "PERC_LIQUIDO_ITEM",
       t.perc_geral_agente AS "PERC_GERAL_AGENTE",
       t.perc_geral_data AS "PERC_GERAL_DATA"
  FROM (
        -- Each group row with the figures of its agent on its date, sorted
        -- here, before the hundred columns above are computed from it, and
        -- with its sort keys first: a sort compares a row's later columns by
        -- walking it from its start, and at 10,000,000 items this sort is the
        -- statement's largest step. The order below names these keys, so the
        -- server keeps this order instead of sorting again.
        SELECT g.data_faturamento AS ordem_data, g.nome_representante COLLATE "default" AS ordem_representante,
               g.codigo_representante AS ordem_codigo_representante, g.numero_tabela AS ordem_tabela,
               g.descricao_produto COLLATE "default" AS ordem_produto, g.codigo_produto COLLATE "default" AS ordem_codigo_produto,
               g.numero_nota_fiscal AS ordem_nota, g.serie_nota_fiscal COLLATE "default" AS ordem_serie,
               g.descricao_cliente COLLATE "default" AS ordem_cliente, g.empresa COLLATE "default" AS ordem_empresa,
               g.unidade COLLATE "default" AS ordem_unidade, g.codigo_indice AS ordem_indice,
               g.*, s.*
          FROM g
          JOIN somas s
            ON s.data_faturamento_agente = g.data_faturamento
           AND s.sem_representante = (g.codigo_representante IS NULL)
           AND s.representante = coalesce(g.codigo_representante, 0)
           AND s.por_peso = coalesce(g.unidade = 'KG', false)
         ORDER BY ordem_data, ordem_representante, ordem_codigo_representante, ordem_tabela, ordem_produto,
                  ordem_codigo_produto, ordem_nota, ordem_serie, ordem_cliente, ordem_empresa, ordem_unidade, ordem_indice
       ) t
 ORDER BY t.ordem_data, t.ordem_representante, t.ordem_codigo_representante, t.ordem_tabela, t.ordem_produto,
          t.ordem_codigo_produto, t.ordem_nota, t.ordem_serie, t.ordem_cliente, t.ordem_empresa, t.ordem_unidade, t.ordem_indice
