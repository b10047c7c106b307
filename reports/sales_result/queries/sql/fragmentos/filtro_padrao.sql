-- Filters every item source applies: cost warehouse (one not on file leaves
-- no item), companies (key list 2), agent, product, period (the final day up
-- to 23:59:59.136), head office, product lines (key list 5) and price tables
-- (key list 4). A list applies only when its flag is 1; 0 in a code and NULL
-- in the head office mean all. The warehouse and the lists are read once per
-- statement, as values handed to every worker: a sub-select per item on the
-- session's key lists would keep the server on one core.
EXISTS (SELECT 1 FROM korva_mat.almoxarifado al WHERE al.codigo_almoxarifado = :codigo_almoxarifado)
AND EXISTS (SELECT 1 FROM korva.config_korva k)
AND ((:empresa = 1 AND rvf.codigo_empresa = ANY ({{lista_chave:2}}))
     OR :empresa = 0)
AND (coalesce(rvf.codigo_representante, 0) = :p_codigo_representante OR :p_codigo_representante = 0)
AND (rvf.codigo_produto::numeric = :codigo_produto OR :codigo_produto = 0)
AND rvf.data_faturamento >= date_trunc('day', :p_data_inicial::timestamp)
AND rvf.data_faturamento <= date_trunc('day', :p_data_final::timestamp) + interval '86399.136 seconds'
AND (coalesce(rvf.cgc_matriz_cliente, 'x') = :cliente_matriz::varchar OR :cliente_matriz::varchar IS NULL)
AND ((:sequencial_linha = 1 AND rvf.sequencial_linha = ANY ({{lista_chave:5}}))
     OR :sequencial_linha = 0)
AND ((:tabelapreco = 1 AND rvf.sequencial_tabela_preco = ANY ({{lista_chave:4}}))
     OR :tabelapreco = 0)
