-- Result of a window (suffix {{:}}): its net sales, each to the cent, less its cost.
round(t.venda_liquida2{{:}} - t.custo_total{{:}}, t.casas_a)
