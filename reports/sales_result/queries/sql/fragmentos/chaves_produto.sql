-- The keys of a by-product group of the summarised statements.
codigo_produto, descricao_produto, cifra_conversao, unidade, codigo_pais_empresa, moeda_nacional, codigo_indice,
numero_tabela
