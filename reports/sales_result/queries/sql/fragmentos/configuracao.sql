-- Configuration block: country and national currency of the current company.
-- Each value is read once per statement and handed to the server's workers as
-- it is (a sub-select with a row limit in the join would keep the items on one
-- core); filtro_padrao leaves no item when the company has no configuration.
SELECT (SELECT k.codigo_pais_empresa FROM korva.config_korva k) AS codigo_pais_empresa,
       (SELECT k.moeda_nacional FROM korva.config_korva k) AS moeda_nacional
