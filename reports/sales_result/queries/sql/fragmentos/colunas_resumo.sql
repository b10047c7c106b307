-- Columns of the invoicing summary from its rows r (resumo_linha); the
-- argument picks the form of the net sales (_itens or _produtos). The
-- average gross price per kilogram is 0 without a positive net weight.
r.sequencial_linha AS "SEQUENCIAL_LINHA",
r.descricao_linha AS "DESCRICAO_LINHA",
r.cifra_conversao AS "CIFRA_CONVERSAO",
r.quantidade_fat - r.quantidade_dev AS "QUANTIDADE_LIQUIDA",
r.peso_fat - r.peso_dev AS "PESO_LIQUIDO",
r.venda_bruta_fat - r.venda_bruta_dev AS "TOTAL_VENDA_BRUTA",
r.venda_fat{{:}} - r.venda_dev{{:}} AS "TOTAL_VENDA_LIQUIDA",
r.quantidade_fat AS "QUANTIDADE_FAT",
r.peso_fat AS "PESO_FAT",
r.venda_bruta_fat AS "TOTAL_VENDA_BRUTA_FAT",
r.venda_fat{{:}} AS "TOTAL_VENDA_FAT",
r.quantidade_dev AS "QUANTIDADE_DEV",
r.peso_dev AS "PESO_DEV",
r.venda_bruta_dev AS "TOTAL_VENDA_BRUTA_DEV",
r.venda_dev{{:}} AS "TOTAL_VENDA_DEV",
r.numero_tabela AS "NUMERO_TABELA",
:utiliza_quebra_motivo AS "UTILIZA_QUEBRA_MOTIVO",
CASE WHEN r.peso_fat - r.peso_dev <= 0 THEN 0
     ELSE (r.venda_bruta_fat - r.venda_bruta_dev) / (r.peso_fat - r.peso_dev)
END AS "TOTAL_MEDIO_BRUTO",
CASE WHEN sum(r.peso_fat - r.peso_dev) OVER () <= 0 THEN 0
     ELSE sum(r.venda_bruta_fat - r.venda_bruta_dev) OVER () / sum(r.peso_fat - r.peso_dev) OVER ()
END AS "TOTAL_MEDIO_BRUTO_GERAL"
