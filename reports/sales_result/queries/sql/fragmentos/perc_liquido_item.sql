-- Result of a summarised row, to the cent, as a percentage of its gross sale.
CASE WHEN {{divisor}} = 0 OR round(t.venda_bruta, t.casas_a) = 0 THEN 0
     ELSE round(t.venda_liquida - t.custo_total, 2) / round(t.venda_bruta, t.casas_a) * 100
END
