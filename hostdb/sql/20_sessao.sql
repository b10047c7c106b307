-- Per-session settings: the current company and the date style.

-- Current company of the session; kept in a custom setting so that it is
-- per session, survives commits and reaches parallel workers.
CREATE OR REPLACE PROCEDURE pkg_korva.set_empresa(codigo_empresa numeric)
LANGUAGE sql
AS $$
    SELECT set_config('korva.empresa', coalesce(codigo_empresa::text, ''), false);
$$;

-- The session's current company; 1 when never set.
CREATE OR REPLACE FUNCTION pkg_korva.get_empresa()
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
    SELECT coalesce(nullif(current_setting('korva.empresa', true), '')::numeric, 1);
$$;

-- Date text as the module writes it: dd/mm/yyyy, read day first.
CREATE OR REPLACE PROCEDURE korva.set_nls_parameters()
LANGUAGE sql
AS $$
    SELECT set_config('datestyle', 'ISO, DMY', false);
    SELECT set_config('intervalstyle', 'postgres', false);
$$;
