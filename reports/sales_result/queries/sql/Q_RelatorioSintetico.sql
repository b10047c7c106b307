-- Q_RelatorioSintetico: the by-product ("Sintético") sales result statement.
-- One row per product (and invoice currency, and price table when listed)
-- with its sales values, net sale, cost and result, and the whole report's
-- totals. Items without client are left out.
WITH g AS (
        -- One row per product.
        SELECT codigo_produto, descricao_produto, cifra_conversao, unidade,
               codigo_pais_empresa, moeda_nacional, codigo_indice, numero_tabela,
               {{casas_a}} AS casas_a,
               {{casas_c}} AS casas_c,
               {{casas_p}} AS casas_p,
               {{grupo_venda}},
               {{venda_liquida3}}
          FROM (
                -- The items with their level-2 values, computed by the
                -- server's workers (OFFSET 0 keeps the level whole: the cost
                -- function runs once per item), and their invoice's payment
                -- term, joined once after them.
                SELECT v.*, pz.prazo
                  FROM (SELECT i.*,
                               {{custo_total}} AS custo_total,
                               {{venda_bruta}} AS venda_bruta,
                               {{deducoes_venda}} AS deducoes_venda
                          FROM ({{vendas}}
                                   AND {{filtro_cliente}}) i
                        OFFSET 0) v
                  LEFT JOIN ({{prazo_nota_faixa}}) pz ON pz.sequencial_nota_saida = v.sequencial_nota_saida
               ) itens
         GROUP BY codigo_produto, descricao_produto, cifra_conversao, unidade,
                  codigo_pais_empresa, moeda_nacional, codigo_indice, numero_tabela,
                  -- Through the level above, the server cannot tell how few
                  -- products there are (it takes one group for every few
                  -- items) and would sort all the items before summing them;
                  -- this constant key, of a type that can be hashed but not
                  -- sorted, has it sum them in a hash table as they arrive
                  -- (which would spill to disk if it outgrew its memory).
                  '0'::xid
     )
SELECT
       :p_data_inicial::timestamp AS "P_DATA_INICIAL",
       :p_data_final::timestamp AS "P_DATA_FINAL",
       t.codigo_produto::numeric AS "CODIGO_PRODUTO",
       t.descricao_produto AS "DESCRICAO_PRODUTO",
       t.cifra_conversao AS "CIFRA_CONVERSAO",
       t.unidade AS "UNIDADE",
       t.custo AS "CUSTO",
       t.custo_total AS "CUSTO_TOTAL",
       t.quantidade AS "QUANTIDADE",
       t.quantidade_geral AS "QUANTIDADE_GERAL",
       t.peso AS "PESO",
       t.peso_geral AS "PESO_GERAL",
       {{peso_medio}} AS "PESO_MEDIO",
       {{peso_medio:_geral}} AS "PESO_MEDIO_GERAL",
       t.preco AS "PRECO",
       {{preco_medio:_geral}} AS "PRECO_GERAL",
       round(t.venda_bruta, t.casas_a) AS "VENDA_BRUTA",
       round(t.venda_bruta_geral, t.casas_a) AS "VENDA_BRUTA_GERAL",
       t.despesa_fixa AS "DESPESA_FIXA",
       t.despesa_fixa_geral AS "DESPESA_FIXA_GERAL",
       t.frete AS "FRETE",
       t.frete_geral AS "FRETE_GERAL",
       CASE WHEN t.comissao = 0 THEN 0 ELSE round(t.comissao, t.casas_c) END AS "COMISSAO",
       round(t.comissao_geral, t.casas_c) AS "COMISSAO_GERAL",
       round(t.icms, t.casas_a) AS "ICMS",
       t.icms_geral AS "ICMS_GERAL",
       t.stipi AS "STIPI",
       t.stipi_geral AS "STIPI_GERAL",
       t.pis_cofins AS "PIS_COFINS",
       t.pis_cofins_geral AS "PIS_COFINS_GERAL",
       t.desconto AS "desconto",
       t.desconto_geral AS "desconto_GERAL",
       round(t.despesas_acessorias, t.casas_a) AS "despesas_acessorias",
       t.despesas_acessorias_geral AS "desp_acessorias_GERAL",
       t.venda_liquida AS "VENDA_LIQUIDA",
       t.venda_liquida3 AS "venda_liquida3",
       t.prazo_medio AS "prazo_medio",
       t.prazo_medio_geral AS "prazo_medio_geral",
       {{colunas_moeda}},
       {{legenda_usuario}} AS "USUARIO",
       {{legendas_filtros}},
       {{legenda_cliente}} AS "p_codigo_cliente",
       {{venda_liquida_unitaria}} AS "venda_liquida1",
       {{venda_liquida_unitaria:_geral}} AS "venda_liquida_geral",
       {{total_venda_liquida}} AS "total_venda_liquida",
       round(round(t.venda_liquida3_geral, 3), t.casas_a) AS "total_venda_liquida_geral",
       {{custo_geral:_geral}} AS "CUSTO_GERAL_AGENTE",
       {{custo_geral:_geral}} AS "CUSTO_GERAL",
       t.custo_total_geral AS "CUSTO_TOTAL_GERAL",
       {{porcentagem_custo:_geral}} AS "PORCENTAGEM_CUSTO",
       {{perc_liquida:_geral}} AS "perc_liquida",
       {{apuracao}} AS "APURACAO",
       {{apuracao_janela:_geral}} AS "APURACAO_GERAL",
       {{perc_margem:_geral}} AS "perc_margem",
       {{resultado_liquido}} AS "RESULTADO_LIQUIDO",
       :utiliza_quebra_motivo AS "utiliza_quebra_motivo",
       {{legendas_cadastro}},
       {{perc_liquido_item}} AS "PERC_LIQUIDO_ITEM",
       {{perc_apuracao:_geral}} AS "PERC_APURACAO_GERAL"
  FROM (
        -- Each product with the whole report's sums; the payment term over
        -- the rows of one product.
        SELECT g.*,
               {{janela_venda:geral}},
               geral.venda_liquida3 AS venda_liquida3_geral,
               round(sum(g.prazo_soma) OVER prazo / nullif(sum(g.prazo_conta) OVER prazo, 0)) AS prazo_medio
          FROM g
         CROSS JOIN (SELECT {{somas_janela_venda}},
                            sum(g.venda_liquida3) AS venda_liquida3
                       FROM g) geral
        WINDOW prazo AS (PARTITION BY g.codigo_produto, g.descricao_produto, g.unidade)
       ) t
 ORDER BY "CODIGO_PRODUTO", t.codigo_produto, t.numero_tabela, t.descricao_produto, t.unidade, t.codigo_indice,
          t.cifra_conversao
