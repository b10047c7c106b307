-- Result of a row: its net sale to the cent less its cost.
round(round(t.venda_liquida, 2) - t.custo_total, t.casas_a)
