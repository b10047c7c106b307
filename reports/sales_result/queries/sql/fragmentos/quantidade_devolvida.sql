-- Returned quantity of a return item.
coalesce(rvf.quantidade_devolvida, 0)
