-- Order filter; an item without order counts as order 0.
(coalesce(rvf.sequencial_pedido, 0) = :sequencial_pedido OR :sequencial_pedido = 0)
