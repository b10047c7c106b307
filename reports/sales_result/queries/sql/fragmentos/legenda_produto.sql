CASE WHEN :codigo_produto = 0 THEN '<Todos>'
     ELSE (SELECT concat(p.codigo_produto, ' - ', p.descricao)
             FROM korva_ven.produto p
            WHERE p.codigo_produto::numeric = :codigo_produto
            ORDER BY p.codigo_produto
            LIMIT 1)
END
