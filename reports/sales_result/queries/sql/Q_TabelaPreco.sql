-- Q_TabelaPreco: a price table of the price-table list by its number; a
-- cancelled table is not found.
SELECT t.descricao AS "descricao",
       t.numero_tabela AS "Numero_Tabela",
       t.sequencial_tabela_preco AS "sequencial_tabela_preco"
  FROM korva_ven.tabela_preco t
 WHERE t.cancelado = 0
   AND t.numero_tabela = :numero_tabela::varchar
 ORDER BY t.descricao, t.numero_tabela, t.sequencial_tabela_preco
