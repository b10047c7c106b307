-- Q_Comparativo: the period's sales per product line, agent and client, for
-- the pages "Comparativo" and "Margem por Linha de Produto".
{{comparativo}}
