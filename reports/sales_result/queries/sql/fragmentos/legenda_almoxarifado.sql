CASE WHEN :codigo_almoxarifado = 0 THEN '<Todos>'
     ELSE (SELECT concat(a.codigo_almoxarifado, ' - ', a.nome)
             FROM korva_mat.almoxarifado a
            WHERE a.codigo_almoxarifado = :codigo_almoxarifado)
END
