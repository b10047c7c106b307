-- Gross sale of an item: product value, freight, ICMS-ST/IPI and accessory
-- expenses, in the report currency.
venda_bruta_temp + frete + stipi + coalesce(despesas_acessorias, 0)
