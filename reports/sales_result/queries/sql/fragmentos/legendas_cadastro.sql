-- Captions of the sales region, customer type and order category filters.
{{legenda_regiao}} AS "p_regiao_venda",
{{legenda_tipo_cliente}} AS "p_tipo_cliente",
{{legenda_categoria}} AS "p_categoria_pedido"
