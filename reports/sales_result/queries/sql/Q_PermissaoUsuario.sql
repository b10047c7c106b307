-- Q_PermissaoUsuario: whether the login's employee may see every region.
SELECT f.visualizar_regioes AS "VISUALIZAR_REGIOES"
  FROM korva_rh.funcionario f
 WHERE f.username = session_user
