-- Day key of a returns list made day by day: the item's day, so that each
-- day's rows, totals and captions are those of a list of that day alone.
dia_faturamento
