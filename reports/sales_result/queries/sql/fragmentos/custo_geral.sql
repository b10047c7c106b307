-- Cost of a window (suffix {{:}}) per divisor unit.
CASE WHEN {{divisor:{{:}}}} = 0 THEN 0 ELSE t.custo_total{{:}} / {{divisor:{{:}}}} END
