-- Commission precision C: as A, with three decimals instead of two.
CASE WHEN codigo_pais_empresa = 5860 AND moeda_nacional = {{moeda_casas}} THEN 0 ELSE 3 END
