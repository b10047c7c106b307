-- Key list {{:}} bound by the program as an array, in place of lista_chave
-- on a session that writes no rows (a hot standby).
:lista_chave_{{:}}::numeric[]
