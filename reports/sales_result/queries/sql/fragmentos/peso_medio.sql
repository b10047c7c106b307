-- Average weight per unit of the sums with suffix {{:}}, 0 without units.
CASE WHEN t.quantidade{{:}} = 0 THEN 0 ELSE round(t.peso{{:}} / t.quantidade{{:}}, 2) END
