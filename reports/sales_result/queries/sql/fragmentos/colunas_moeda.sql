-- Configuration, invoice currency and price table of a statement row.
t.codigo_pais_empresa AS "codigo_pais_empresa",
t.moeda_nacional AS "moeda_nacional",
t.codigo_indice AS "codigo_indice",
t.numero_tabela AS "numero_tabela"
