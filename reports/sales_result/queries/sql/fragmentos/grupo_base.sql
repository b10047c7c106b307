-- Sums of a group of items (level 3) from their level-2 values (custo_total,
-- venda_bruta and the deductions), with the group's unit cost and average
-- price. venda_liquida nets the items with the deductions column named by the
-- argument.
sum(quantidade) AS quantidade,
sum(peso) AS peso,
sum(custo_total) AS custo_total,
CASE WHEN sum(custo_total) = 0 OR sum({{divisor}}) = 0 THEN 0
     ELSE round(sum(custo_total) / sum({{divisor}}), 4)
END AS custo,
round(CASE WHEN sum(venda_bruta) = 0 OR sum({{divisor}}) = 0 THEN 0
           ELSE round(sum(venda_bruta) / sum({{divisor}}), {{casas_p}})
      END, {{casas_p}}) AS preco,
sum(venda_bruta) AS venda_bruta,
sum(despesa_fixa) AS despesa_fixa,
sum(frete) AS frete,
sum(comissao) AS comissao,
sum(icms) AS icms,
sum(stipi) AS stipi,
sum(pis_cofins) AS pis_cofins,
sum(desconto) AS desconto,
sum(despesas_acessorias) AS despesas_acessorias,
round(round(sum({{venda_liquida_item:{{:}}}}), 3), {{casas_a}}) AS venda_liquida
