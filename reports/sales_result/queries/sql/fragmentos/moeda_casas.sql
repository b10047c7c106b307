-- Currency whose precisions A, C and P apply. Under "Converter Para"
-- (filtra_moeda 0) every amount is already in the target currency, so all
-- rows take its precisions; under "Filtrar Moeda" the item's own currency,
-- which is the chosen one.
CASE WHEN :filtra_moeda = 0 THEN :codigo_moeda ELSE codigo_indice END
