-- Sums of the sales group rows g over the window named by the argument
-- (geral, agente, data, cliente), each column suffixed with its name.
-- Commissions are summed at three decimals; net sales as they are and to
-- the cent (venda_liquida2_).
sum(g.quantidade) OVER {{:}} AS quantidade_{{:}},
sum(g.peso) OVER {{:}} AS peso_{{:}},
sum(g.custo) OVER {{:}} AS custo_{{:}},
sum(g.custo_total) OVER {{:}} AS custo_total_{{:}},
sum(g.venda_bruta) OVER {{:}} AS venda_bruta_{{:}},
sum(g.despesa_fixa) OVER {{:}} AS despesa_fixa_{{:}},
sum(g.frete) OVER {{:}} AS frete_{{:}},
sum(round(g.comissao, 3)) OVER {{:}} AS comissao_{{:}},
sum(g.icms) OVER {{:}} AS icms_{{:}},
sum(g.stipi) OVER {{:}} AS stipi_{{:}},
sum(g.pis_cofins) OVER {{:}} AS pis_cofins_{{:}},
sum(g.desconto) OVER {{:}} AS desconto_{{:}},
sum(g.despesas_acessorias) OVER {{:}} AS despesas_acessorias_{{:}},
sum(g.venda_liquida) OVER {{:}} AS venda_liquida_{{:}},
sum(round(g.venda_liquida, 2)) OVER {{:}} AS venda_liquida2_{{:}},
round(sum(g.prazo_soma) OVER {{:}} / nullif(sum(g.prazo_conta) OVER {{:}}, 0)) AS prazo_medio_{{:}}
