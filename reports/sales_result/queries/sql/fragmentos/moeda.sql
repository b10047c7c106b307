-- Currency block: the currencies the statement reads and the factor that
-- carries an amount of each into the report currency. "Filtrar Moeda"
-- (filtra_moeda 1) keeps only the chosen currency, at factor 1; "Converter
-- Para" keeps every currency, at the quote of data_cotacao or at the rate
-- valor_cotacao (the other one is NULL). cifra_conversao is the chosen
-- currency's symbol on every row (NULL when it is not on file). One row per
-- currency; the grouping keeps the block apart, so that each currency's
-- factor is computed once, and lets the server's workers read it.
SELECT i.codigo_indice,
       m.cifra AS cifra_conversao,
       CASE WHEN :filtra_moeda = 0
            THEN korva_fin.conversao_moedas2(i.codigo_indice, :codigo_moeda,
                                             :data_cotacao::timestamp, :valor_cotacao::numeric)
            ELSE 1
       END AS indice_conversao
  FROM korva_fin.indice i
  LEFT JOIN korva_fin.indice m ON m.codigo_indice = :codigo_moeda
 WHERE :filtra_moeda <> 1 OR i.codigo_indice = :codigo_moeda
GROUP BY i.codigo_indice, m.cifra
