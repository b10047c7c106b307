-- Configuration of the current company and the companies a login may see.

-- At most one row: the current company's settings, else those of row 0.
CREATE OR REPLACE VIEW korva.config_korva AS
SELECT c.codigo_pais_empresa,
       c.moeda_nacional,
       c.nomenclatura_registro_exterior
  FROM korva.config_empresa c
 WHERE c.codigo_empresa IN (pkg_korva.get_empresa(), 0)
 ORDER BY c.codigo_empresa DESC
 LIMIT 1;

-- Companies of the login user. session_user, as Oracle's USER: the module's
-- connection runs SET ROLE korva_user, which must not change the answer.
CREATE OR REPLACE VIEW korva.empresas_permitidas AS
SELECT u.codigo_empresa
  FROM korva.usuario_empresa u
 WHERE u.username = session_user::text;

-- 1 when the login user may see the company, else 0.
CREATE OR REPLACE FUNCTION korva.permissao_empresa(codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
    SELECT CASE WHEN EXISTS (SELECT 1
                               FROM korva.empresas_permitidas p
                              WHERE p.codigo_empresa = permissao_empresa.codigo_empresa)
                THEN 1 ELSE 0 END;
$$;
