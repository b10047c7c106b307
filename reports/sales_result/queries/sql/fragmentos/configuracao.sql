-- Configuration block: country and national currency of the current company.
SELECT k.codigo_pais_empresa, k.moeda_nacional FROM korva.config_korva k
