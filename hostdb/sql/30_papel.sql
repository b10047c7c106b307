-- The role korva_user is enabled by its password, as an Oracle password
-- role. Only a salted SHA-256 hash is stored, in a table that only the owner
-- reads; hostdb/load computes it from the settings (psql variables salt and
-- hash) so that the password itself never reaches the server while loading.

CREATE TABLE IF NOT EXISTS korva_privado.senha_papel (
    papel name PRIMARY KEY,
    sal   text NOT NULL,
    hash  text NOT NULL  -- hex of sha256(sal || password), both as UTF-8
);
REVOKE ALL ON korva_privado.senha_papel FROM PUBLIC;

INSERT INTO korva_privado.senha_papel (papel, sal, hash)
VALUES ('korva_user', :'salt', :'hash')
ON CONFLICT (papel) DO UPDATE SET sal = EXCLUDED.sal, hash = EXCLUDED.hash;

-- True when the password matches the stored hash of the role. Runs as the
-- owner, the only one allowed to read the hashes; answers nothing else.
CREATE OR REPLACE FUNCTION korva.confere_senha_papel(papel name, senha text)
RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
    SELECT coalesce((SELECT s.hash = encode(sha256(convert_to(s.sal || senha, 'UTF8')), 'hex')
                       FROM korva_privado.senha_papel s
                      WHERE s.papel = confere_senha_papel.papel), false);
$$;

-- Enables korva_user for the rest of the session (SET ROLE) when the
-- password is right; a wrong one raises and changes nothing. Runs as the
-- caller: SET ROLE is refused inside security-definer code, and the caller's
-- login must itself be a member of korva_user.
CREATE OR REPLACE PROCEDURE korva.habilitar_papel_korva_user(senha text)
LANGUAGE plpgsql
AS $$
BEGIN
    IF NOT korva.confere_senha_papel('korva_user', senha) THEN
        RAISE EXCEPTION 'KORVA-01979: Senha inválida para o papel KORVA_USER.'
            USING ERRCODE = 'invalid_password';
    END IF;
    SET ROLE korva_user;
END
$$;
