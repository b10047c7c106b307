-- Q_ResumoFaturamento: invoicing summary per product line (and currency
-- symbol, and price table when listed) of the by-product statement: sales,
-- returns plus bonus sales, and sales net of them.
SELECT
       {{colunas_resumo:_itens}}
  FROM ({{resumo_linha}}) r
 ORDER BY r.descricao_linha, r.sequencial_linha, r.cifra_conversao, r.numero_tabela
