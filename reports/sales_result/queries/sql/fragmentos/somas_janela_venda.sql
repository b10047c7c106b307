-- Sums of the sales group rows g over one window (the query groups g by the
-- window's keys). Commissions are summed at three decimals (comissao2 at two);
-- net sales as they are and to the cent (venda_liquida2); the payment term as
-- the average over the window's items; the per-unit deductions and freight
-- as averages over its group rows.
sum(g.quantidade) AS quantidade,
sum(g.peso) AS peso,
sum(g.custo) AS custo,
sum(g.custo_total) AS custo_total,
sum(g.venda_bruta) AS venda_bruta,
sum(g.despesa_fixa) AS despesa_fixa,
sum(g.frete) AS frete,
sum(round(g.comissao, 3)) AS comissao,
sum(round(g.comissao, 2)) AS comissao2,
sum(g.icms) AS icms,
sum(g.stipi) AS stipi,
sum(g.pis_cofins) AS pis_cofins,
sum(g.desconto) AS desconto,
sum(g.despesas_acessorias) AS despesas_acessorias,
sum(g.venda_liquida) AS venda_liquida,
sum(round(g.venda_liquida, 2)) AS venda_liquida2,
round(sum(g.prazo_soma) / nullif(sum(g.prazo_conta), 0)) AS prazo_medio,
avg(g.frete) AS frete_medio,
avg(g.comissao_unitaria) AS comissao_unitaria,
avg(g.icms_unitario) AS icms_unitario,
avg(g.pis_cofins_unitario) AS pis_cofins_unitario,
avg(g.desconto_unitario) AS desconto_unitario
