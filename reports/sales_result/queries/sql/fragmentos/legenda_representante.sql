CASE WHEN :p_codigo_representante = 0 THEN '<Todos>' ELSE :p_codigo_representante::text END
