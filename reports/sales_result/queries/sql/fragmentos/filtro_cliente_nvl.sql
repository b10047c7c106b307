-- Client filter; an item without client counts as client 0.
(coalesce(rvf.codigo_cliente, 0) = :codigo_cliente OR :codigo_cliente = 0)
