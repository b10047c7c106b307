-- Q_RelatorioSinteticoCliente: the by-client ("Sintético por Cliente") sales
-- result statement. One row per client and product (and invoice currency,
-- and price table when listed) with its sales values, net sale, cost and
-- result, the client's totals and the whole report's. Items without client
-- are left out.
WITH g AS (
        -- One row per client and product, grouped in the order of the
        -- payment term's rows (same client, product and unit), whose average
        -- then needs no sort; the text keys sorted in the C collation, as in
        -- Q_Relatorio (the statement's order below uses the database's).
        SELECT g.*,
               round(sum(g.prazo_soma) OVER prazo / nullif(sum(g.prazo_conta) OVER prazo, 0)) AS prazo_medio
          FROM (SELECT descricao_cliente COLLATE "C" AS descricao_cliente, codigo_produto COLLATE "C" AS codigo_produto,
                       descricao_produto COLLATE "C" AS descricao_produto, unidade COLLATE "C" AS unidade,
                       cifra_conversao, codigo_pais_empresa, moeda_nacional, codigo_indice, numero_tabela,
                       {{casas_a}} AS casas_a,
                       {{casas_c}} AS casas_c,
                       {{casas_p}} AS casas_p,
                       {{grupo_venda}}
                  FROM ({{itens_venda:filtro_cliente}}) itens
                 GROUP BY descricao_cliente COLLATE "C", codigo_produto COLLATE "C", descricao_produto COLLATE "C",
                          unidade COLLATE "C", cifra_conversao, codigo_pais_empresa, moeda_nacional, codigo_indice,
                          numero_tabela
               ) g
        WINDOW prazo AS (PARTITION BY g.descricao_cliente, g.codigo_produto, g.descricao_produto, g.unidade)
     ),
     janelas AS (
        -- Sums of the rows per client (nivel 0) and over the whole report
        -- (nivel 1). The precisions are those of every row.
        SELECT g.descricao_cliente,
               grouping(g.descricao_cliente) AS nivel,
               min(g.casas_a) AS casas_a,
               min(g.casas_c) AS casas_c,
               min(g.casas_p) AS casas_p,
               {{somas_janela_venda}}
          FROM g
         GROUP BY GROUPING SETS ((g.descricao_cliente), ())
     ),
     geral AS MATERIALIZED (
        -- The whole report's row, kept apart: read once per client. Exactly
        -- one, which the LIMIT tells the server (see Q_Relatorio).
        SELECT * FROM janelas WHERE nivel = 1 LIMIT 1
     ),
     somas AS MATERIALIZED (
        -- Every figure that depends only on the sums of a client and of the
        -- whole report, computed once per client; twice, as a row's divisor
        -- is its weight when its unit is 'KG' (por_peso) and its quantity
        -- otherwise.
        SELECT t.descricao_cliente_somas, t.por_peso,
               t.custo_total_cliente,
               t.quantidade_geral,
               t.quantidade_cliente,
               t.peso_geral,
               t.peso_cliente,
               {{peso_medio:_geral}} AS peso_medio_geral,
               {{peso_medio:_cliente}} AS peso_medio_cliente,
               {{preco_medio:_geral}} AS preco_geral,
               {{preco_medio:_cliente}} AS preco_cliente,
               round(t.venda_bruta_geral, t.casas_a) AS venda_bruta_geral_a,
               round(t.venda_bruta_cliente, t.casas_a) AS venda_bruta_cliente_a,
               t.despesa_fixa_geral,
               t.despesa_fixa_cliente,
               t.frete_geral,
               t.frete_cliente,
               round(t.comissao_geral, t.casas_c) AS comissao_geral_c,
               round(t.comissao_cliente, t.casas_c) AS comissao_cliente_c,
               t.icms_geral,
               t.icms_cliente,
               t.stipi_geral,
               t.stipi_cliente,
               t.pis_cofins_geral,
               t.pis_cofins_cliente,
               t.desconto_geral,
               t.desconto_cliente,
               t.despesas_acessorias_geral,
               t.despesas_acessorias_cliente,
               t.prazo_medio_cliente,
               t.prazo_medio_geral,
               {{venda_liquida_unitaria:_geral}} AS venda_liquida_unitaria_geral,
               {{total_venda_liquida:_geral}} AS total_venda_liquida_geral,
               {{total_venda_liquida:_cliente}} AS total_venda_liquida_cliente,
               {{custo_geral:_geral}} AS custo_geral,
               CASE WHEN t.custo_cliente = 0 OR {{divisor:_cliente}} = 0 THEN 0
                    ELSE t.custo_cliente / {{divisor:_cliente}}
               END AS custo_unitario_cliente,
               t.custo_total_geral,
               {{porcentagem_custo:_geral}} AS porcentagem_custo,
               {{porcentagem_custo:_cliente}} AS porcentagem_custo_cliente,
               {{perc_liquida:_geral}} AS perc_liquida,
               {{perc_liquida:_cliente}} AS perc_liquida_cliente,
               {{apuracao_janela:_geral}} AS apuracao_geral,
               {{apuracao_janela:_cliente}} AS apuracao_cliente,
               {{perc_margem:_geral}} AS perc_margem,
               {{perc_margem:_cliente}} AS perc_margem_cliente,
               {{perc_apuracao:_cliente}} AS perc_apuracao_cliente,
               {{perc_apuracao:_geral}} AS perc_apuracao_geral
          FROM (SELECT cliente.descricao_cliente AS descricao_cliente_somas,
                       u.por_peso,
                       u.unidade,
                       cliente.casas_a,
                       cliente.casas_c,
                       cliente.casas_p,
                       {{janela_venda:cliente}},
                       {{janela_venda:geral}}
                  FROM janelas cliente
                 CROSS JOIN geral
                 CROSS JOIN (VALUES (true, 'KG'), (false, '')) u (por_peso, unidade)
                 WHERE cliente.nivel = 0
               ) t
     )
SELECT
       :p_data_inicial::timestamp AS "P_DATA_INICIAL",
       :p_data_final::timestamp AS "P_DATA_FINAL",
       t.descricao_cliente AS "descricao_cliente",
       t.codigo_produto::numeric AS "CODIGO_PRODUTO",
       t.descricao_produto AS "DESCRICAO_PRODUTO",
       t.cifra_conversao AS "CIFRA_CONVERSAO",
       t.unidade AS "UNIDADE",
       t.custo AS "CUSTO",
       t.custo_total AS "CUSTO_TOTAL",
       t.custo_total_cliente AS "CUSTO_TOTAL_CLIENTE",
       t.quantidade AS "QUANTIDADE",
       t.quantidade_geral AS "QUANTIDADE_GERAL",
       t.quantidade_cliente AS "QUANTIDADE_CLIENTE",
       t.peso AS "PESO",
       t.peso_geral AS "PESO_GERAL",
       t.peso_cliente AS "PESO_CLIENTE",
       {{peso_medio}} AS "PESO_MEDIO",
       t.peso_medio_geral AS "PESO_MEDIO_GERAL",
       t.peso_medio_cliente AS "PESO_MEDIO_CLIENTE",
       t.preco AS "PRECO",
       t.preco_geral AS "PRECO_GERAL",
       t.preco_cliente AS "PRECO_CLIENTE",
       round(t.venda_bruta, t.casas_a) AS "VENDA_BRUTA",
       t.venda_bruta_geral_a AS "VENDA_BRUTA_GERAL",
       t.venda_bruta_cliente_a AS "VENDA_BRUTA_CLIENTE",
       t.despesa_fixa AS "DESPESA_FIXA",
       t.despesa_fixa_geral AS "DESPESA_FIXA_GERAL",
       t.despesa_fixa_cliente AS "DESPESA_FIXA_CLIENTE",
       t.frete AS "FRETE",
       t.frete_geral AS "FRETE_GERAL",
       t.frete_cliente AS "FRETE_CLIENTE",
       CASE WHEN t.comissao = 0 THEN 0 ELSE round(t.comissao, t.casas_c) END AS "COMISSAO",
       t.comissao_geral_c AS "COMISSAO_GERAL",
       t.comissao_cliente_c AS "COMISSAO_CLIENTE",
       round(t.icms, t.casas_a) AS "ICMS",
       t.icms_geral AS "ICMS_GERAL",
       t.icms_cliente AS "ICMS_CLIENTE",
       t.stipi AS "STIPI",
       t.stipi_geral AS "STIPI_GERAL",
       t.stipi_cliente AS "STIPI_CLIENTE",
       t.pis_cofins AS "PIS_COFINS",
       t.pis_cofins_geral AS "PIS_COFINS_GERAL",
       t.pis_cofins_cliente AS "PIS_COFINS_CLIENTE",
       t.desconto AS "desconto",
       t.desconto_geral AS "desconto_GERAL",
       t.desconto_cliente AS "desconto_CLIENTE",
       round(t.despesas_acessorias, t.casas_a) AS "despesas_acessorias",
       t.despesas_acessorias_geral AS "despesas_acessorias_GERAL",
       t.despesas_acessorias_cliente AS "despesas_acessorias_CLIENTE",
       t.venda_liquida AS "VENDA_LIQUIDA",
       t.prazo_medio AS "prazo_medio",
       t.prazo_medio_cliente AS "prazo_medio_geral_cliente",
       t.prazo_medio_geral AS "prazo_medio_geral",
       {{colunas_moeda}},
       {{legenda_usuario}} AS "USUARIO",
       {{legendas_filtros}},
       {{legenda_cliente}} AS "p_codigo_cliente",
       {{venda_liquida_unitaria}} AS "venda_liquida1",
       t.venda_liquida_unitaria_geral AS "venda_liquida_geral",
       {{total_venda_liquida}} AS "total_venda_liquida",
       t.total_venda_liquida_geral AS "total_venda_liquida_geral",
       t.total_venda_liquida_cliente AS "total_venda_liquida_cliente",
       t.custo_geral AS "CUSTO_GERAL_AGENTE",
       t.custo_geral AS "CUSTO_GERAL",
       t.custo_unitario_cliente AS "CUSTO_CLIENTE",
       t.custo_total_geral AS "CUSTO_TOTAL_GERAL",
       t.custo_total_cliente AS "CUSTO_TOTAL_CLIENTE",
       t.porcentagem_custo AS "PORCENTAGEM_CUSTO",
       t.porcentagem_custo_cliente AS "PORCENTAGEM_CUSTO_CLIENTE",
       t.perc_liquida AS "perc_liquida",
       t.perc_liquida_cliente AS "perc_liquida_cliente",
       {{apuracao}} AS "APURACAO",
       t.apuracao_geral AS "APURACAO_GERAL",
       t.apuracao_cliente AS "APURACAO_CLIENTE",
       t.perc_margem AS "perc_margem",
       t.perc_margem_cliente AS "perc_margem_cliente",
       {{resultado_liquido}} AS "RESULTADO_LIQUIDO",
       :utiliza_quebra_motivo AS "utiliza_quebra_motivo",
       {{legendas_cadastro}},
       {{perc_liquido_item}} AS "PERC_LIQUIDO_ITEM",
       t.perc_apuracao_cliente AS "PERC_LIQUIDO_CLIENTE",
       t.perc_apuracao_geral AS "PERC_LIQUIDO_GERAL"
  FROM (
        -- Each row with the figures of its client and of the whole report,
        -- sorted here with the sort keys first (see Q_Relatorio).
        SELECT g.descricao_cliente COLLATE "default" AS ordem_cliente, g.codigo_produto::numeric AS ordem_codigo_numerico,
               g.codigo_produto COLLATE "default" AS ordem_codigo_produto, g.numero_tabela AS ordem_tabela,
               g.descricao_produto COLLATE "default" AS ordem_produto, g.unidade COLLATE "default" AS ordem_unidade,
               g.codigo_indice AS ordem_indice, g.cifra_conversao AS ordem_cifra,
               g.*, s.*
          FROM g
          JOIN somas s
            ON s.descricao_cliente_somas = g.descricao_cliente
           AND s.por_peso = coalesce(g.unidade = 'KG', false)
         ORDER BY ordem_cliente, ordem_codigo_numerico, ordem_codigo_produto, ordem_tabela, ordem_produto,
                  ordem_unidade, ordem_indice, ordem_cifra
       ) t
 ORDER BY t.ordem_cliente, t.ordem_codigo_numerico, t.ordem_codigo_produto, t.ordem_tabela, t.ordem_produto,
          t.ordem_unidade, t.ordem_indice, t.ordem_cifra
