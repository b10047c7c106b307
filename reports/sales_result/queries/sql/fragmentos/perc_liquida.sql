-- Net sales of a window (suffix {{:}}), each to the cent, as a percentage of
-- the whole report's gross sale; 0 without one, and 0 when the window has no
-- divisor (quantity, or weight for rows in 'KG').
CASE WHEN {{divisor:{{:}}}} = 0 OR round(t.venda_bruta_geral, t.casas_a) = 0 THEN 0
     ELSE t.venda_liquida2{{:}} / round(t.venda_bruta_geral, t.casas_a) * 100
END
