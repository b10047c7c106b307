-- Mark-up of a window's gross sale (suffix {{:}}) over its cost; 0 when the
-- window has no cost.
CASE WHEN t.custo_total{{:}} = 0 THEN 0
     ELSE (round(t.venda_bruta{{:}}, t.casas_a) - t.custo_total{{:}}) / t.custo_total{{:}} * 100
END
