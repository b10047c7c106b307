-- Q_RelatorioSinteticoCliente: the by-client ("Sintético por Cliente") sales
-- result statement. One row per client and product (and invoice currency,
-- and price table when listed) with its sales values, net sale, cost and
-- result, the client's totals and the whole report's. Items without client
-- are left out.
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
       {{peso_medio:_geral}} AS "PESO_MEDIO_GERAL",
       {{peso_medio:_cliente}} AS "PESO_MEDIO_CLIENTE",
       t.preco AS "PRECO",
       {{preco_medio:_geral}} AS "PRECO_GERAL",
       {{preco_medio:_cliente}} AS "PRECO_CLIENTE",
       round(t.venda_bruta, t.casas_a) AS "VENDA_BRUTA",
       round(t.venda_bruta_geral, t.casas_a) AS "VENDA_BRUTA_GERAL",
       round(t.venda_bruta_cliente, t.casas_a) AS "VENDA_BRUTA_CLIENTE",
       t.despesa_fixa AS "DESPESA_FIXA",
       t.despesa_fixa_geral AS "DESPESA_FIXA_GERAL",
       t.despesa_fixa_cliente AS "DESPESA_FIXA_CLIENTE",
       t.frete AS "FRETE",
       t.frete_geral AS "FRETE_GERAL",
       t.frete_cliente AS "FRETE_CLIENTE",
       CASE WHEN t.comissao = 0 THEN 0 ELSE round(t.comissao, t.casas_c) END AS "COMISSAO",
       round(t.comissao_geral, t.casas_c) AS "COMISSAO_GERAL",
       round(t.comissao_cliente, t.casas_c) AS "COMISSAO_CLIENTE",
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
       {{venda_liquida_unitaria:_geral}} AS "venda_liquida_geral",
       {{total_venda_liquida}} AS "total_venda_liquida",
       {{total_venda_liquida:_geral}} AS "total_venda_liquida_geral",
       {{total_venda_liquida:_cliente}} AS "total_venda_liquida_cliente",
       {{custo_geral:_geral}} AS "CUSTO_GERAL_AGENTE",
       {{custo_geral:_geral}} AS "CUSTO_GERAL",
       CASE WHEN t.custo_cliente = 0 OR {{divisor:_cliente}} = 0 THEN 0
            ELSE t.custo_cliente / {{divisor:_cliente}}
       END AS "CUSTO_CLIENTE",
       t.custo_total_geral AS "CUSTO_TOTAL_GERAL",
       t.custo_total_cliente AS "CUSTO_TOTAL_CLIENTE",
       {{porcentagem_custo}} AS "PORCENTAGEM_CUSTO",
       CASE WHEN t.custo_total_cliente = 0 THEN 0
            ELSE (round(t.venda_bruta_cliente, t.casas_a) - t.custo_total_cliente) / t.custo_total_cliente * 100
       END AS "PORCENTAGEM_CUSTO_CLIENTE",
       {{perc_liquida:_geral}} AS "perc_liquida",
       {{perc_liquida:_cliente}} AS "perc_liquida_cliente",
       {{apuracao}} AS "APURACAO",
       {{apuracao_janela:_geral}} AS "APURACAO_GERAL",
       {{apuracao_janela:_cliente}} AS "APURACAO_CLIENTE",
       {{perc_margem:_geral}} AS "perc_margem",
       {{perc_margem:_cliente}} AS "perc_margem_cliente",
       {{resultado_liquido}} AS "RESULTADO_LIQUIDO",
       :utiliza_quebra_motivo AS "utiliza_quebra_motivo",
       {{legendas_cadastro}},
       {{perc_liquido_item}} AS "PERC_LIQUIDO_ITEM",
       {{perc_apuracao:_cliente}} AS "PERC_LIQUIDO_CLIENTE",
       {{perc_apuracao:_geral}} AS "PERC_LIQUIDO_GERAL"
  FROM (
        -- Sums over the client's rows and over the whole report; the payment
        -- term also over the rows of one client and product.
        SELECT g.*,
               {{janela_venda:cliente}},
               {{janela_venda:geral}},
               round(sum(g.prazo_soma) OVER prazo / nullif(sum(g.prazo_conta) OVER prazo, 0)) AS prazo_medio
          FROM (
                -- One row per client and product.
                SELECT descricao_cliente, codigo_produto, descricao_produto, cifra_conversao, unidade,
                       codigo_pais_empresa, moeda_nacional, codigo_indice, numero_tabela,
                       {{casas_a}} AS casas_a,
                       {{casas_c}} AS casas_c,
                       {{casas_p}} AS casas_p,
                       {{grupo_venda}}
                  FROM ({{itens_venda:filtro_cliente}}) itens
                 GROUP BY descricao_cliente, codigo_produto, descricao_produto, cifra_conversao, unidade,
                          codigo_pais_empresa, moeda_nacional, codigo_indice, numero_tabela
               ) g
        WINDOW cliente AS (PARTITION BY g.descricao_cliente),
               geral AS (),
               prazo AS (PARTITION BY g.descricao_cliente, g.codigo_produto, g.descricao_produto, g.unidade)
       ) t
 ORDER BY t.descricao_cliente, "CODIGO_PRODUTO", t.numero_tabela, t.descricao_produto, t.codigo_indice,
          t.cifra_conversao, t.unidade
