-- Order filter without a default: an item without order never enters.
rvf.sequencial_pedido = CASE WHEN :sequencial_pedido = 0 THEN rvf.sequencial_pedido ELSE :sequencial_pedido END
