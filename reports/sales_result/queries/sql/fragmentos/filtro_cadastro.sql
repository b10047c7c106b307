-- Filters on the client's register and the order category: sales region,
-- customer type (its sequence) and order category; 0 means all.
(coalesce(rvf.sequencial_regiao_venda, 0) = :sequencial_regiao_venda OR :sequencial_regiao_venda = 0)
AND (coalesce(rvf.sequencial_tipo_cliente, 0) = :sequencial_tipo_cliente OR :sequencial_tipo_cliente = 0)
AND (coalesce(rvf.categoria_saida, 0) = :categoria_saida OR :categoria_saida = 0)
