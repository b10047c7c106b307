-- Q_Relatorio: the detailed ("Analítico") sales result statement. One row per
-- invoice, product and client (and invoice currency, and price table when
-- listed) with its sales values, net sale, cost and result, and the totals
-- of its agent on its date, of its date and of the whole report.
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
       CASE WHEN t.peso = 0 OR t.quantidade = 0 OR t.peso_geral = 0 OR t.quantidade_geral = 0
                 OR t.quantidade_agente = 0 THEN 0
            ELSE round(t.peso_agente / t.quantidade_agente, 2)
       END AS "PESO_MEDIO_GERAL_AGENTE",
       CASE WHEN t.quantidade_data = 0 OR t.peso_geral = 0 OR t.quantidade_geral = 0 THEN 0
            ELSE round(t.peso_data / t.quantidade_data, 2)
       END AS "PESO_MEDIO_GERAL_DATA",
       {{peso_medio:_geral}} AS "PESO_MEDIO_GERAL",
       t.preco AS "PRECO",
       CASE WHEN t.venda_bruta_geral = 0 OR {{divisor:_geral}} = 0 OR {{divisor:_agente}} = 0 THEN 0
            ELSE round(t.venda_bruta_agente / {{divisor:_agente}}, t.casas_p)
       END AS "PRECO_GERAL_AGENTE",
       {{preco_medio:_data}} AS "PRECO_GERAL_DATA",
       {{preco_medio:_geral}} AS "PRECO_GERAL",
       round(t.venda_bruta, t.casas_a) AS "VENDA_BRUTA",
       round(t.venda_bruta_agente, t.casas_a) AS "VENDA_BRUTA_GERAL_AGENTE",
       round(t.venda_bruta_data, t.casas_a) AS "VENDA_BRUTA_GERAL_DATA",
       round(t.venda_bruta_geral, t.casas_a) AS "VENDA_BRUTA_GERAL",
       t.despesa_fixa AS "DESPESA_FIXA",
       t.despesa_fixa_geral AS "DESPESA_FIXA_GERAL",
       t.frete AS "FRETE",
       t.frete_agente AS "FRETE_GERAL_AGENTE",
       t.frete_data AS "FRETE_GERAL_DATA",
       t.frete_geral AS "FRETE_GERAL",
       CASE WHEN t.comissao = 0 THEN 0 ELSE round(round(t.comissao, 3), t.casas_c) END AS "COMISSAO",
       CASE WHEN t.comissao = 0 THEN 0 ELSE round(round(t.comissao2_agente, 2), t.casas_c) END AS "COMISSAO_GERAL_AGENTE",
       CASE WHEN t.comissao = 0 THEN 0 ELSE round(round(t.comissao_data, 3), t.casas_c) END AS "COMISSAO_GERAL_DATA",
       round(round(t.comissao_geral, 3), t.casas_c) AS "COMISSAO_GERAL",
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
       CASE WHEN {{divisor:_agente}} = 0 OR t.venda_bruta_geral = 0 THEN 0
            ELSE round(t.venda_bruta_agente / {{divisor:_agente}}, 2)
                 - round(t.frete_medio_agente, 2)
                 - round(t.comissao_unitaria_agente, 2)
                 - round(t.icms_unitario_agente, 2)
                 - round(t.pis_cofins_unitario_agente, 2)
                 - round(t.desconto_unitario_agente, 2)
       END AS "VENDA_GERAL_AGENTE",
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
       round(t.venda_liquida_agente, t.casas_a) AS "venda_liquida_agente",
       CASE WHEN t.venda_liquida_data = 0 OR {{divisor:_data}} = 0 THEN 0
            ELSE round(t.venda_liquida_data / {{divisor:_data}}, t.casas_a)
       END AS "venda_liquida_data",
       CASE WHEN {{divisor:_geral}} = 0 THEN 0
            ELSE round(t.venda_liquida_geral / {{divisor:_geral}}, 3)
       END AS "venda_liquida_geral",
       {{total_venda_liquida}} AS "total_venda_liquida",
       {{total_venda_liquida:_agente}} AS "total_venda_liquida_agente",
       {{total_venda_liquida:_data}} AS "total_venda_liquida_data",
       {{total_venda_liquida:_geral}} AS "total_venda_liquida_geral",
       CASE WHEN round(t.venda_bruta_agente, t.casas_a) = 0 THEN 0
            ELSE round(t.venda_liquida_agente, 2) / round(t.venda_bruta_agente, t.casas_a) * 100
       END AS "perc_total_venda_liq_agente",
       CASE WHEN t.custo_agente = 0 OR {{divisor:_agente}} = 0 THEN 0
            ELSE t.custo_agente / {{divisor:_agente}}
       END AS "CUSTO_GERAL_AGENTE",
       CASE WHEN t.custo_data = 0 OR {{divisor:_data}} = 0 THEN 0
            ELSE t.custo_data / {{divisor:_data}}
       END AS "CUSTO_GERAL_DATA",
       {{custo_geral:_geral}} AS "CUSTO_GERAL",
       t.custo_total_agente AS "CUSTO_TOTAL_GERAL_AGENTE",
       t.custo_total_data AS "CUSTO_TOTAL_GERAL_DATA",
       t.custo_total_geral AS "CUSTO_TOTAL_GERAL",
       CASE WHEN t.custo_total = 0 THEN 0
            ELSE (round(t.venda_bruta_agente, t.casas_a) - t.custo_total_agente)
                 / CASE WHEN t.custo_total_agente = 0 THEN 1 ELSE t.custo_total_agente END * 100
       END AS "PORCENTAGEM_CUSTO_AGENTE",
       {{porcentagem_custo}} AS "PORCENTAGEM_CUSTO",
       {{perc_liquida:_geral}} AS "perc_liquida",
       {{apuracao}} AS "APURACAO",
       {{apuracao_janela:_agente}} AS "APURACAO_GERAL_AGENTE",
       CASE WHEN t.custo_total = 0 OR {{divisor}} = 0 OR round(t.venda_bruta_agente, t.casas_a) = 0 THEN 0
            ELSE (t.venda_liquida2_agente - t.custo_total_agente) / round(t.venda_bruta_agente, t.casas_a) * 100
       END AS "PERCENTUAL",
       {{apuracao_janela:_data}} AS "APURACAO_GERAL_DATA",
       {{apuracao_janela:_geral}} AS "APURACAO_GERAL",
       {{perc_margem:_geral}} AS "perc_margem",
       {{resultado_liquido}} AS "RESULTADO_LIQUIDO",
       :utiliza_quebra_motivo AS "utiliza_quebra_motivo",
       {{legendas_cadastro}},
       CASE WHEN round(t.venda_bruta, t.casas_a) = 0 THEN 0
            ELSE {{resultado_liquido}} / round(t.venda_bruta, t.casas_a) * 100
       END AS "PERC_LIQUIDO_ITEM",
       {{perc_apuracao:_agente}} AS "PERC_GERAL_AGENTE",
       {{perc_apuracao:_data}} AS "PERC_GERAL_DATA"
  FROM (
        -- Sums over the windows of a group row: its agent on its date, its
        -- date, the whole report; the payment term also over the rows of the
        -- same company, date, agent, product, unit and client.
        SELECT g.*,
               {{janela_venda:agente}},
               {{janela_venda:data}},
               {{janela_venda:geral}},
               sum(round(g.comissao, 2)) OVER agente AS comissao2_agente,
               avg(g.frete) OVER agente AS frete_medio_agente,
               avg(g.comissao_unitaria) OVER agente AS comissao_unitaria_agente,
               avg(g.icms_unitario) OVER agente AS icms_unitario_agente,
               avg(g.pis_cofins_unitario) OVER agente AS pis_cofins_unitario_agente,
               avg(g.desconto_unitario) OVER agente AS desconto_unitario_agente,
               round(sum(g.prazo_soma) OVER prazo / nullif(sum(g.prazo_conta) OVER prazo, 0)) AS prazo_medio
          FROM (
                -- Level 3: one row per invoice, product and client.
                SELECT empresa, data_faturamento, codigo_representante, nome_representante,
                       codigo_produto, descricao_produto, cifra_conversao, unidade, descricao_cliente,
                       numero_nota_fiscal, serie_nota_fiscal,
                       codigo_pais_empresa, moeda_nacional, codigo_indice, numero_tabela,
                       {{casas_a}} AS casas_a,
                       {{casas_c}} AS casas_c,
                       {{casas_p}} AS casas_p,
                       {{grupo_venda}}
                  FROM ({{itens_venda:filtro_cliente_nvl}}) itens
                 GROUP BY empresa, data_faturamento, codigo_representante, nome_representante,
                          codigo_produto, descricao_produto, cifra_conversao, unidade, descricao_cliente,
                          numero_nota_fiscal, serie_nota_fiscal,
                          codigo_pais_empresa, moeda_nacional, codigo_indice, numero_tabela
               ) g
        WINDOW agente AS (PARTITION BY g.data_faturamento, g.codigo_representante),
               data AS (PARTITION BY g.data_faturamento),
               geral AS (),
               prazo AS (PARTITION BY g.data_faturamento, g.codigo_representante, g.empresa, g.nome_representante,
                                      g.codigo_produto, g.descricao_produto, g.unidade, g.descricao_cliente)
       ) t
 ORDER BY t.data_faturamento, t.nome_representante, t.numero_tabela, t.descricao_produto,
          t.codigo_representante, t.codigo_produto, t.numero_nota_fiscal, t.serie_nota_fiscal,
          t.descricao_cliente, t.empresa, t.codigo_indice
