-- Mark-up of the whole report's gross sale over its cost, on rows with a cost.
CASE WHEN t.custo_total = 0 OR t.custo_total_geral = 0 THEN 0
     ELSE (round(t.venda_bruta_geral, t.casas_a) - t.custo_total_geral) / t.custo_total_geral * 100
END
