CASE WHEN :sequencial_tipo_cliente = 0 THEN '<Todos>'
     ELSE (SELECT concat(t.codigo_tipo_cliente, ' - ', t.descricao)
             FROM korva_fin.tipo_cliente t
            WHERE t.sequencial_tipo_cliente = :sequencial_tipo_cliente)
END
