-- Day key of a returns list over the whole period: none, so that its rows,
-- totals and captions cover the period.
NULL::timestamp
