-- Client filter without a default: an item without client never enters.
rvf.codigo_cliente = CASE WHEN :codigo_cliente = 0 THEN rvf.codigo_cliente ELSE :codigo_cliente END
