-- Net sale of an item. The rule is per unit: with d the divisor, g the gross
-- sale, F the freight and s the deductions (the column named by {{:}}), it is
-- ((g / d) - F / d - s / d) x d, the g and s terms 0 when g (or s) is 0, and
-- 0 when d is 0. Multiplied out here, so no division rounds it: an item with
-- a gross sale nets g - F - s; one without nets -F.
CASE WHEN {{divisor}} = 0 THEN 0
     ELSE venda_bruta - frete - CASE WHEN venda_bruta = 0 OR {{:}} = 0 THEN 0 ELSE {{:}} END
END
