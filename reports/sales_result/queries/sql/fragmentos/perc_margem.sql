-- Margin of a window (suffix {{:}}) as a percentage of its gross sale.
CASE WHEN round(t.venda_bruta{{:}}, t.casas_a) = 0 THEN 0
     ELSE (t.venda_liquida2{{:}} - t.custo_total{{:}}) / round(t.venda_bruta{{:}}, t.casas_a) * 100
END
