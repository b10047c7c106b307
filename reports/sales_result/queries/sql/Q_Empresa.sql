-- Q_Empresa: a company of the company list, only when the login may see it;
-- its caption is the code (" 01", "100") in parentheses followed by the
-- name. The parameter is the list line as typed: a line that is no number
-- fails.
SELECT e.codigo_empresa AS "codigo_empresa",
       concat('(', {{codigo_empresa_impresso:e}}, ') ', e.razao_social) AS "razao_social",
       e.uf AS "uf"
  FROM korva_fis.empresa e
 WHERE e.codigo_empresa IN (SELECT p.codigo_empresa FROM korva.empresas_permitidas p)
   AND e.codigo_empresa = :codigo_empresa::numeric
 ORDER BY "razao_social"
