-- Price precision P: as A, but three decimals for currency index 2 in country 5860.
CASE WHEN codigo_pais_empresa = 5860 AND moeda_nacional = {{moeda_casas}} THEN 0
     WHEN codigo_pais_empresa = 5860 AND {{moeda_casas}} = 2 THEN 3
     ELSE 2
END
