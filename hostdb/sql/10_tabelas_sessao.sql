-- Session-private tables, as Oracle global temporary tables behave: rows are
-- seen only by the database session that wrote them and vanish with it.
-- Each one is a view over a TEMP table of the current session, named
-- sessao_<view>; INSTEAD OF triggers write there. The TEMP table is made on
-- the first write, so a session that only reads sees no rows and leaves
-- nothing behind.

-- Reads the rows of this session's TEMP table (none when it was never
-- written). Called once per statement: a sub-select over the view becomes a
-- single Function Scan that the planner hashes. Parallel restricted because
-- TEMP tables are out of reach of parallel workers.
CREATE OR REPLACE FUNCTION korva.linhas_sessao(modelo anyelement, tabela text)
RETURNS SETOF anyelement
LANGUAGE plpgsql STABLE PARALLEL RESTRICTED ROWS 20
AS $$
BEGIN
    IF to_regclass('pg_temp.' || quote_ident(tabela)) IS NOT NULL THEN
        RETURN QUERY EXECUTE format('SELECT * FROM pg_temp.%I', tabela);
    END IF;
END
$$;

-- INSTEAD OF trigger of the views: TG_ARGV[0] is the TEMP table, TG_ARGV[1]
-- its row type.
CREATE OR REPLACE FUNCTION korva.grava_linha_sessao()
RETURNS trigger
LANGUAGE plpgsql
AS $$
DECLARE
    tabela constant text := TG_ARGV[0];
BEGIN
    IF to_regclass('pg_temp.' || quote_ident(tabela)) IS NULL THEN
        EXECUTE format('CREATE TEMP TABLE %I OF %s', tabela, TG_ARGV[1]::regtype);
        -- The module's own connection switches from its login to korva_user:
        -- the rows stay reachable whichever of the two made the table.
        EXECUTE format('GRANT ALL ON TABLE pg_temp.%I TO korva_user', tabela);
    END IF;
    IF TG_OP IN ('UPDATE', 'DELETE') THEN
        -- Rows carry no identity: each call removes one row equal to OLD (the
        -- view hands one OLD per stored row, duplicates included).
        EXECUTE format('DELETE FROM pg_temp.%1$I WHERE ctid = '
                       '(SELECT t.ctid FROM pg_temp.%1$I t WHERE t = $1 LIMIT 1)', tabela)
            USING OLD;
    END IF;
    IF TG_OP = 'DELETE' THEN
        RETURN OLD;
    END IF;
    EXECUTE format('INSERT INTO pg_temp.%I SELECT ($1).*', tabela) USING NEW;
    RETURN NEW;
END
$$;

DO $$
BEGIN
    IF to_regtype('korva.t_clausula_in') IS NULL THEN
        CREATE TYPE korva.t_clausula_in AS (
            chave    integer,
            numero   numeric,
            data     timestamp(0),
            caracter varchar(4000)
        );
    END IF;
    IF to_regtype('korva.t_korva_session') IS NULL THEN
        CREATE TYPE korva.t_korva_session AS (
            name    varchar(100),
            c_value varchar(4000),
            n_value numeric
        );
    END IF;
END
$$;

-- Key lists (keys 2 companies, 3 price-table numbers, 4 price tables,
-- 5 product lines), one value per row in exactly one value column.
CREATE OR REPLACE VIEW korva.clausula_in AS
    SELECT * FROM korva.linhas_sessao(NULL::korva.t_clausula_in, 'sessao_clausula_in');
CREATE OR REPLACE TRIGGER grava_sessao
    INSTEAD OF INSERT OR UPDATE OR DELETE ON korva.clausula_in
    FOR EACH ROW EXECUTE FUNCTION korva.grava_linha_sessao('sessao_clausula_in', 'korva.t_clausula_in');

-- Connection parameters the host leaves for the module ("*BDE*" + name).
CREATE OR REPLACE VIEW korva.korva_session AS
    SELECT * FROM korva.linhas_sessao(NULL::korva.t_korva_session, 'sessao_korva_session');
CREATE OR REPLACE TRIGGER grava_sessao
    INSTEAD OF INSERT OR UPDATE OR DELETE ON korva.korva_session
    FOR EACH ROW EXECUTE FUNCTION korva.grava_linha_sessao('sessao_korva_session', 'korva.t_korva_session');
