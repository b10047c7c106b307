-- The chosen client's company name.
CASE WHEN :codigo_cliente = 0 THEN '<Todos>'
     ELSE (SELECT k.razao_social::text FROM korva_fin.cliente k WHERE k.codigo_cliente = :codigo_cliente)
END
