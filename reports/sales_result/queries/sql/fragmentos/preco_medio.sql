-- Average gross price per divisor unit of the sums with suffix {{:}}, at
-- price precision; 0 without divisor.
CASE WHEN {{divisor:{{:}}}} = 0 THEN 0 ELSE round(t.venda_bruta{{:}} / {{divisor:{{:}}}}, t.casas_p) END
