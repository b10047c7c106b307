-- Q_ComparativoAnterior: the same sales for the period compared with, opened
-- with that period's dates and the run's other filters.
{{comparativo}}
