-- The chosen client as code and company name.
CASE WHEN :codigo_cliente = 0 THEN '<Todos>'
     ELSE (SELECT concat(k.codigo_cliente, ' - ', k.razao_social)
             FROM korva_fin.cliente k
            WHERE k.codigo_cliente = :codigo_cliente)
END
