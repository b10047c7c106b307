-- Net sale (suffix {{:}} for a window) per divisor unit, to three decimals
-- and then to precision A; 0 without net sale or divisor.
CASE WHEN t.venda_liquida{{:}} = 0 OR {{divisor:{{:}}}} = 0 THEN 0
     ELSE round(round(t.venda_liquida{{:}} / {{divisor:{{:}}}}, 3), t.casas_a)
END
