CASE WHEN :sequencial_pedido = 0 THEN '<Todos>' ELSE :sequencial_pedido::text END
