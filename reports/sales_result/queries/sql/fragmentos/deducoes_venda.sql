-- Deductions of a sale: commission, ICMS, PIS/COFINS, ICMS-ST/IPI, discount
-- and accessory expenses.
comissao + icms + pis_cofins + stipi + desconto + despesas_acessorias
