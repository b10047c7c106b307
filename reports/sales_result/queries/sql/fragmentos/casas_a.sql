-- Amount precision A: whole numbers for amounts in the national currency of
-- country 5860, else cents. Reads codigo_pais_empresa, moeda_nacional and,
-- through moeda_casas, the item's codigo_indice.
CASE WHEN codigo_pais_empresa = 5860 AND moeda_nacional = {{moeda_casas}} THEN 0 ELSE 2 END
