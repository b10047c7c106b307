-- Captions of the agent, order, product, cost warehouse and product-line filters.
{{legenda_representante}} AS "p_codigo_representante",
{{legenda_pedido}} AS "p_sequencial_pedido",
{{legenda_produto}} AS "p_codigo_produto",
{{legenda_almoxarifado}} AS "p_codigo_almoxarifado",
{{legenda_linha}} AS "p_linha"
