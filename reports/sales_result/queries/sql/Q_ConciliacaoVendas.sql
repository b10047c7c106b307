-- Q_ConciliacaoVendas: the sales items of the period summed per day and per
-- "has a client" (items without one are in the detailed statement only),
-- unrounded, for the reconciliation page: the sums the statements round in
-- their own ways, and the exceptions with their count, gross sale and
-- first invoice numbers. One pass over the items of the detailed statement.
SELECT v.data_faturamento AS "DIA",
       CASE WHEN v.codigo_cliente IS NULL THEN 1 ELSE 0 END AS "SEM_CLIENTE",
       count(*) AS "ITENS",
       max({{casas_a}}) AS "CASAS_A",
       sum(v.venda_bruta) AS "VENDA_BRUTA",
       sum(round(v.venda_bruta, {{casas_a}}) - v.venda_bruta) AS "VENDA_BRUTA_ARRED_ITEM",
       sum(v.venda_bruta) FILTER (WHERE NOT EXISTS (SELECT 1 FROM korva_ven.linha l
                                                     WHERE l.sequencial_linha = v.sequencial_linha))
           AS "VENDA_BRUTA_SEM_LINHA",
       sum(v.frete) AS "FRETE",
       sum(v.comissao) AS "COMISSAO",
       sum(v.icms) AS "ICMS",
       sum(v.pis_cofins) AS "PIS_COFINS",
       sum(v.stipi) AS "STIPI",
       sum(v.desconto) AS "DESCONTO",
       sum(v.despesas_acessorias) AS "DESPESAS_ACESSORIAS",
       sum({{venda_liquida_item:deducoes_venda}}) AS "VENDA_LIQUIDA",
       count(*) FILTER (WHERE v.custo = 0) AS "SEM_CUSTO_ITENS",
       sum(v.venda_bruta) FILTER (WHERE v.custo = 0) AS "SEM_CUSTO_VALOR",
       array_to_string((array_agg(DISTINCT v.numero_nota_fiscal) FILTER (WHERE v.custo = 0))[1 : 5], ' ')
           AS "SEM_CUSTO_NOTAS",
       count(*) FILTER (WHERE v.codigo_indice <> v.moeda_nacional) AS "MOEDA_ESTRANGEIRA_ITENS",
       sum(v.venda_bruta) FILTER (WHERE v.codigo_indice <> v.moeda_nacional) AS "MOEDA_ESTRANGEIRA_VALOR",
       array_to_string((array_agg(DISTINCT v.numero_nota_fiscal)
                            FILTER (WHERE v.codigo_indice <> v.moeda_nacional))[1 : 5], ' ') AS "MOEDA_ESTRANGEIRA_NOTAS",
       count(*) FILTER (WHERE v.indice_conversao IS NULL) AS "SEM_COTACAO_ITENS",
       array_to_string((array_agg(DISTINCT v.numero_nota_fiscal) FILTER (WHERE v.indice_conversao IS NULL))[1 : 5], ' ')
           AS "SEM_COTACAO_NOTAS",
       array_to_string((array_agg(DISTINCT v.numero_nota_fiscal))[1 : 5], ' ') AS "NOTAS"
  -- The items of the detailed statement with their level-2 values; no
  -- payment terms, which no sum here needs.
  FROM (SELECT i.*,
               {{venda_bruta}} AS venda_bruta,
               {{deducoes_venda}} AS deducoes_venda
          FROM ({{vendas}}
                   AND {{filtro_cliente_nvl}}
                OFFSET 0) i
       ) v
 GROUP BY v.data_faturamento, CASE WHEN v.codigo_cliente IS NULL THEN 1 ELSE 0 END
 ORDER BY 1, 2
