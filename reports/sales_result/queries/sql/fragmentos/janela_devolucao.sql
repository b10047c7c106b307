-- Sums of the returns group rows g over the whole list, or over the row's
-- day in a list made day by day (window geral): the plain sums, and those of
-- the columns as the row shows them (amounts at precision A, commission at C).
sum(g.quantidade) OVER geral AS quantidade_geral,
sum(g.peso) OVER geral AS peso_geral,
avg(g.peso_medio) OVER geral AS peso_medio_geral,
sum(g.custo_total) OVER geral AS custo_total_geral,
sum(g.venda_bruta) OVER geral AS venda_bruta_geral,
sum(round(g.venda_bruta, g.casas_a)) OVER geral AS venda_bruta_linhas_geral,
sum(g.frete) OVER geral AS frete_geral,
sum(round(g.comissao, 3)) OVER geral AS comissao_geral,
sum(g.comissao_linha) OVER geral AS comissao_linhas_geral,
sum(g.icms) OVER geral AS icms_geral,
sum(round(g.icms, g.casas_a)) OVER geral AS icms_linhas_geral,
sum(g.stipi) OVER geral AS stipi_geral,
sum(g.pis_cofins) OVER geral AS pis_cofins_geral,
sum(g.despesas_acessorias) OVER geral AS despesas_acessorias_geral,
sum(round(g.despesas_acessorias, g.casas_a)) OVER geral AS despesas_acessorias_linhas_geral,
sum(g.venda_liquida) OVER geral AS venda_liquida_geral,
sum(g.venda_liquida3) OVER geral AS venda_liquida3_geral
