-- Returned quantity of a return item; none under a reason that breaks by
-- weight (quebra_peso), which counts only the weight.
CASE WHEN coalesce(md.quebra_peso, 0) <> 0 THEN 0 ELSE coalesce(rvf.quantidade_devolvida, 0) END
