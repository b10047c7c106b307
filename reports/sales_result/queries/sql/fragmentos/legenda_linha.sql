-- The bound value is the product-line flag (0 or 1), not a line: with a list
-- in force this names the line whose sequence is 1. No layout shows it.
CASE WHEN :sequencial_linha = 0 THEN '<Todas>'
     ELSE (SELECT concat(l.codigo_linha, ' - ', l.descricao)
             FROM korva_ven.linha l
            WHERE l.sequencial_linha = :sequencial_linha)
END
