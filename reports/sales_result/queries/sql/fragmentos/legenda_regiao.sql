CASE WHEN :sequencial_regiao_venda = 0 THEN '<Todas>'
     ELSE (SELECT concat(:sequencial_regiao_venda, ' - ', r.nome)
             FROM korva_fin.regiao_venda r
            WHERE r.sequencial_regiao_venda = :sequencial_regiao_venda)
END
