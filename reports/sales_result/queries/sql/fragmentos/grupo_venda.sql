-- Sums of a group of sales items (level 3): the common sums, the payment
-- term's sum and count, and the per-unit deductions of the group.
{{grupo_base:deducoes_venda}},
sum(prazo) AS prazo_soma,
count(prazo) AS prazo_conta,
CASE WHEN sum({{divisor}}) = 0 THEN 0 ELSE round(sum(comissao) / sum({{divisor}}), 2) END AS comissao_unitaria,
CASE WHEN sum({{divisor}}) = 0 THEN 0 ELSE round(sum(icms) / sum({{divisor}}), 2) END AS icms_unitario,
CASE WHEN sum({{divisor}}) = 0 THEN 0 ELSE round(sum(pis_cofins) / sum({{divisor}}), 2) END AS pis_cofins_unitario,
CASE WHEN sum({{divisor}}) = 0 THEN 0 ELSE round(sum(desconto) / sum({{divisor}}), 2) END AS desconto_unitario
