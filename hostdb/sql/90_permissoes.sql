-- What the role korva_user (the module's connection after SET ROLE) may do:
-- read every host table, call every routine, write the session-private
-- tables and make its own TEMP tables. korva_privado stays owner-only.
GRANT USAGE ON SCHEMA korva, korva_fis, korva_ven, korva_mat, korva_fin, korva_rh,
                      pkg_korva, pkg_erro, pkg_inconsistencia_contabil TO korva_user;
GRANT SELECT ON ALL TABLES IN SCHEMA korva, korva_fis, korva_ven, korva_mat, korva_fin, korva_rh,
                                     pkg_korva, pkg_erro, pkg_inconsistencia_contabil TO korva_user;
GRANT SELECT ON public.dual TO PUBLIC;
GRANT EXECUTE ON ALL ROUTINES IN SCHEMA korva, korva_fis, korva_ven, korva_mat, korva_fin, korva_rh,
                                        pkg_korva, pkg_erro, pkg_inconsistencia_contabil TO korva_user;
GRANT INSERT, UPDATE, DELETE ON korva.clausula_in, korva.korva_session,
                                korva_fis.inconsistencia_contabilizacao,
                                pkg_inconsistencia_contabil.inconsistencia_pendente TO korva_user;
DO $$
BEGIN
    EXECUTE format('GRANT CONNECT, TEMPORARY ON DATABASE %I TO korva_user', current_database());
END
$$;
