-- The database login (Oracle's USER), trimmed.
btrim(session_user)
