-- Values every item source gives (level 1), amounts multiplied by the
-- currency block's factor; the unit cost is 0 when the product has none.
rvf.codigo_produto,
rvf.descricao_produto,
c.cifra_conversao,
rvf.codigo_unidade_medida AS unidade,
c.indice_conversao * rvf.valor_produto_item AS venda_bruta_temp,
c.indice_conversao * coalesce(rvf.valor_frete, 0) AS frete,
0 AS despesa_fixa,
c.indice_conversao * coalesce(rvf.valor_icms, 0) AS icms,
c.indice_conversao * (coalesce(rvf.icms_st, 0) + coalesce(rvf.valor_ipi, 0)) AS stipi,
c.indice_conversao * (coalesce(rvf.valor_pis, 0) + coalesce(rvf.valor_cofins, 0)) AS pis_cofins,
c.indice_conversao * coalesce(rvf.despesas_acessorias, 0) AS despesas_acessorias,
c.indice_conversao * coalesce({{custo_medio}}, 0) AS custo,
conf.codigo_pais_empresa,
conf.moeda_nacional,
codigo_indice,
CASE WHEN :lista_tabela_preco = 1 THEN rvf.numero_tabela END AS numero_tabela,
rvf.sequencial_linha
