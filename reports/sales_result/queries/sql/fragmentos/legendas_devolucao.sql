-- The filter captions closing the returns lists; the period is the row's
-- day in a list made day by day (dia_faturamento).
{{legendas_filtros}},
{{legenda_cliente_razao}} AS "p_codigo_cliente",
coalesce(t.dia_faturamento, :p_data_inicial::timestamp) AS "P_DATA_INICIAL",
coalesce(t.dia_faturamento, :p_data_final::timestamp) AS "P_DATA_FINAL",
:vendas::varchar AS "p_vendas",
:transferencia::varchar AS "p_transferencia",
{{legendas_cadastro}}
