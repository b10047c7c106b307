-- Key list {{:}} as one array of its NUMERO values: the session's rows of
-- korva.clausula_in, read once per statement.
ARRAY(SELECT ci.numero FROM korva.clausula_in ci WHERE ci.chave = {{:}})
