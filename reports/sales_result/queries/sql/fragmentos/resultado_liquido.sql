-- Net result of a row: the result less the fixed expense (always 0).
round(round(t.venda_liquida, 2) - t.custo_total - t.despesa_fixa, t.casas_a)
