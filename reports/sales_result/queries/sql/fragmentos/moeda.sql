-- Currency block: the currencies the statement reads and the factor that
-- carries an amount of each into the report currency. "Filtrar Moeda"
-- (filtra_moeda 1) keeps only the chosen currency, at factor 1; "Converter
-- Para" keeps every currency, at the quote of data_cotacao or at the rate
-- valor_cotacao (the other one is NULL).
SELECT i.codigo_indice,
       max(CASE WHEN i.codigo_indice = :codigo_moeda THEN i.cifra END) OVER () AS cifra_conversao,
       CASE WHEN :filtra_moeda = 0
            THEN korva_fin.conversao_moedas2(i.codigo_indice, :codigo_moeda,
                                             :data_cotacao::timestamp, :valor_cotacao::numeric)
            ELSE 1
       END AS indice_conversao
  FROM korva_fin.indice i
 WHERE :filtra_moeda <> 1 OR i.codigo_indice = :codigo_moeda
