-- Net sales of a window (suffix {{:}}), each to the cent, as a percentage of
-- the whole report's gross sale; 0 without one. The statements show it only
-- on rows with a divisor.
CASE WHEN round(t.venda_bruta_geral, t.casas_a) = 0 THEN 0
     ELSE t.venda_liquida2{{:}} / round(t.venda_bruta_geral, t.casas_a) * 100
END
