-- Q_DevolucoesPorData: the returns and bonus sales of every day of the
-- period at once, for the detailed layout's date footers. Rows come by day;
-- the rows of a day, their totals and their captions (P_DATA_INICIAL and
-- P_DATA_FINAL are the day) equal those of Q_Devolucoes opened for that day
-- alone. A day is its items from 00:00:00 to 23:59:59, as in a list of that
-- day: invoice dates carry whole seconds.
{{lista_devolucoes:cada_dia}}
