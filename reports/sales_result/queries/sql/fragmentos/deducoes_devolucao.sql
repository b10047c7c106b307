-- Deductions of a return: commission, ICMS, PIS/COFINS and accessory
-- expenses (ICMS-ST/IPI and discount stay in). A NULL commission makes them NULL.
comissao + icms + pis_cofins + despesas_acessorias
