-- Schemas of the host database, the packages as schemas of their own, and
-- the one-row DUAL of the Oracle dialect.
SET client_min_messages = warning;

CREATE SCHEMA IF NOT EXISTS korva;
CREATE SCHEMA IF NOT EXISTS korva_fis;
CREATE SCHEMA IF NOT EXISTS korva_ven;
CREATE SCHEMA IF NOT EXISTS korva_mat;
CREATE SCHEMA IF NOT EXISTS korva_fin;
CREATE SCHEMA IF NOT EXISTS korva_rh;
CREATE SCHEMA IF NOT EXISTS pkg_korva;
CREATE SCHEMA IF NOT EXISTS pkg_erro;
CREATE SCHEMA IF NOT EXISTS pkg_inconsistencia_contabil;
-- Owner-only objects (the role password hash); never granted.
CREATE SCHEMA IF NOT EXISTS korva_privado;
REVOKE ALL ON SCHEMA korva_privado FROM PUBLIC;

CREATE TABLE IF NOT EXISTS public.dual (
    dummy varchar(1) PRIMARY KEY CHECK (dummy = 'X')
);
INSERT INTO public.dual VALUES ('X') ON CONFLICT DO NOTHING;

-- dd/mm/yyyy text (key lists, quote dates) must read day first on every
-- connection, also on those that never call korva.set_nls_parameters().
-- The report statements are wide expressions over many rows: compiling them
-- (JIT) takes seconds and saves nothing, so the database does without it.
DO $$
BEGIN
    EXECUTE format('ALTER DATABASE %I SET datestyle = %L', current_database(), 'ISO, DMY');
    EXECUTE format('ALTER DATABASE %I SET jit = off', current_database());
END $$;
SET datestyle = 'ISO, DMY';
