-- Q_Devolucoes: returns and bonus sales of the detailed statement. One row
-- per type, reason (when split by reason), product (and invoice currency, and
-- price table when listed) with the totals of the whole list. A repeated
-- column name shows a second form of a total; readers by name get the first.
{{lista_devolucoes:periodo_inteiro}}
