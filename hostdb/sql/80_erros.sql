-- Error texts for the exception dialog and the accounting-inconsistency list.

-- A short display text for a raw error text: an application error
-- 'KORVA-nnnnn: message' gives its message; a few well-known server errors
-- give a Portuguese sentence; anything else its first line without the
-- 'ERROR:' prefix. NULL (or blank) in, NULL out.
CREATE OR REPLACE FUNCTION pkg_erro.mensagem_erro(texto text)
RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$
    SELECT CASE
        WHEN t IS NULL THEN NULL
        WHEN t ~ 'KORVA-[0-9]{5}:' THEN
            btrim(substring(t FROM 'KORVA-[0-9]{5}:[ \t]*([^\r\n]*)'))
        WHEN t ~* '(server closed the connection|terminating connection|no connection to the server'
                   '|connection to server .* failed|could not connect to server|connection not open'
                   '|lost synchronization with server|conexão com o servidor)' THEN
            'A conexão com o banco de dados foi perdida. Feche a janela e entre novamente no sistema.'
        WHEN t ~* '(division by zero|divisão por zero)' THEN
            'Divisão por zero no cálculo. Verifique os valores informados.'
        WHEN t ~* '(duplicate key value violates unique constraint|viola a restrição de unicidade)' THEN
            'Registro já cadastrado.'
        WHEN t ~* '(is still referenced from table|ainda é referenciad)' THEN
            'O registro não pode ser excluído: há outros registros ligados a ele.'
        WHEN t ~* '(violates foreign key constraint|viola restrição de chave estrangeira)' THEN
            'Registro relacionado não encontrado.'
        WHEN t ~* '(permission denied|permissão negada)' THEN
            'Usuário sem permissão para esta operação.'
        WHEN t ~* '(invalid input syntax|sintaxe de entrada é inválida)' THEN
            'Valor informado inválido.'
        ELSE
            btrim(regexp_replace(split_part(t, E'\n', 1), '^[ \t]*ERROR:[ \t]*', ''), E' \t\r')
    END
    FROM (SELECT nullif(btrim(texto, E' \t\r\n'), '') AS t) raw;
$$;

DO $$
BEGIN
    IF to_regtype('korva_fis.t_inconsistencia_contabilizacao') IS NULL THEN
        CREATE TYPE korva_fis.t_inconsistencia_contabilizacao AS (
            codigo_empresa numeric(3),
            data           timestamp(0),
            chave          numeric,
            especie        varchar(60),
            documento      varchar(60),
            descricao_erro varchar(4000)
        );
    END IF;
END
$$;

-- Inconsistencies found by the accounting integration, listed by the module
-- and then cleared; session-private.
CREATE OR REPLACE VIEW korva_fis.inconsistencia_contabilizacao AS
    SELECT * FROM korva.linhas_sessao(NULL::korva_fis.t_inconsistencia_contabilizacao,
                                      'sessao_inconsistencia_contabilizacao');
CREATE OR REPLACE TRIGGER grava_sessao
    INSTEAD OF INSERT OR UPDATE OR DELETE ON korva_fis.inconsistencia_contabilizacao
    FOR EACH ROW EXECUTE FUNCTION korva.grava_linha_sessao('sessao_inconsistencia_contabilizacao',
                                                          'korva_fis.t_inconsistencia_contabilizacao');

-- Pending list the accounting integration fills while it posts; session-private.
CREATE OR REPLACE VIEW pkg_inconsistencia_contabil.inconsistencia_pendente AS
    SELECT * FROM korva.linhas_sessao(NULL::korva_fis.t_inconsistencia_contabilizacao,
                                      'sessao_inconsistencia_pendente');
CREATE OR REPLACE TRIGGER grava_sessao
    INSTEAD OF INSERT OR UPDATE OR DELETE ON pkg_inconsistencia_contabil.inconsistencia_pendente
    FOR EACH ROW EXECUTE FUNCTION korva.grava_linha_sessao('sessao_inconsistencia_pendente',
                                                          'korva_fis.t_inconsistencia_contabilizacao');

-- Adds one inconsistency to the pending list (the accounting integration's
-- entry point; also used by tests and the demo).
CREATE OR REPLACE PROCEDURE pkg_inconsistencia_contabil.registra_inconsistencia(
    codigo_empresa numeric, data timestamp, chave numeric, especie text, documento text, descricao_erro text)
LANGUAGE sql
AS $$
    INSERT INTO pkg_inconsistencia_contabil.inconsistencia_pendente
           (codigo_empresa, data, chave, especie, documento, descricao_erro)
    VALUES (codigo_empresa, data, chave, especie, documento, descricao_erro);
$$;

-- Online posting check: raises the accounting error (marker CTB_ONLINE) when
-- the pending list holds inconsistencies, so the module takes its accounting
-- road; does nothing otherwise.
CREATE OR REPLACE FUNCTION pkg_inconsistencia_contabil.verifica_contabilizacao()
RETURNS void
LANGUAGE plpgsql
AS $$
DECLARE
    pendentes bigint;
BEGIN
    SELECT count(*) INTO pendentes FROM pkg_inconsistencia_contabil.inconsistencia_pendente;
    IF pendentes > 0 THEN
        RAISE EXCEPTION 'KORVA-20900: CTB_ONLINE - % inconsistência(s) na contabilização on-line.', pendentes;
    END IF;
END
$$;

-- Copies the pending list into korva_fis.inconsistencia_contabilizacao.
CREATE OR REPLACE PROCEDURE pkg_inconsistencia_contabil.grava_inconsistencia()
LANGUAGE sql
AS $$
    INSERT INTO korva_fis.inconsistencia_contabilizacao
    SELECT * FROM pkg_inconsistencia_contabil.inconsistencia_pendente;
$$;

-- Clears the pending list.
CREATE OR REPLACE PROCEDURE pkg_inconsistencia_contabil.zera_inconsistencia()
LANGUAGE sql
AS $$
    DELETE FROM pkg_inconsistencia_contabil.inconsistencia_pendente;
$$;
