-- Net sales (suffix {{:}} for a window) to three decimals, then to precision A.
round(round(t.venda_liquida{{:}}, 3), t.casas_a)
