-- The filter captions closing the returns lists.
{{legendas_filtros}},
{{legenda_cliente_razao}} AS "p_codigo_cliente",
:p_data_inicial::timestamp AS "P_DATA_INICIAL",
:p_data_final::timestamp AS "P_DATA_FINAL",
:vendas::varchar AS "p_vendas",
:transferencia::varchar AS "p_transferencia",
{{legendas_cadastro}}
