-- Sums of a group of returns and bonus items (level 3): the common sums,
-- netted with the return deductions, the items' sales nets and the group's
-- average weight.
{{grupo_base:deducoes_devolucao}},
{{venda_liquida3}},
CASE WHEN sum(peso) = 0 OR sum(quantidade) = 0 THEN 0 ELSE round(sum(peso) / sum(quantidade), 2) END AS peso_medio
