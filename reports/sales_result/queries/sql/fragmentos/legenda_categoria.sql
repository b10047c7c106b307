CASE WHEN :categoria_saida = 0 THEN '<Todas>'
     ELSE (SELECT concat(:categoria_saida, ' - ', k.descricao)
             FROM korva_ven.categoria_pedido k
            WHERE k.sequencial_categoria_pedido = :categoria_saida)
END
