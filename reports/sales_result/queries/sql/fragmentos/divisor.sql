-- Divisor: a row is measured by weight when its unit is 'KG', else by units.
-- {{:}} is the suffix of the sums to choose from (_agente, _data, _geral...).
CASE WHEN unidade = 'KG' THEN peso{{:}} ELSE quantidade{{:}} END
