-- Amount precision A: whole numbers for an item in the national currency of
-- country 5860, else cents. Reads codigo_pais_empresa, moeda_nacional and the
-- item's codigo_indice.
CASE WHEN codigo_pais_empresa = 5860 AND moeda_nacional = codigo_indice THEN 0 ELSE 2 END
