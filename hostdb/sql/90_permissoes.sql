-- What the role korva_user (the module's connection after SET ROLE) may do:
-- read the objects the host offers the module, and nothing else: the
-- invoicing view (not the invoice tables under it), the configuration and
-- permitted-company views (not their tables), the master tables, the stored
-- functions (not the quote and cost tables they read), the packages; write
-- the session-private tables and make its own TEMP tables. Everything is
-- revoked first, so that a database loaded with wider grants takes these;
-- korva_privado stays owner-only.
REVOKE ALL ON ALL TABLES IN SCHEMA korva, korva_fis, korva_ven, korva_mat, korva_fin, korva_rh,
                                   pkg_korva, pkg_erro, pkg_inconsistencia_contabil FROM korva_user, PUBLIC;
REVOKE ALL ON ALL ROUTINES IN SCHEMA korva, korva_fis, korva_ven, korva_mat, korva_fin, korva_rh,
                                     pkg_korva, pkg_erro, pkg_inconsistencia_contabil FROM korva_user, PUBLIC;

GRANT USAGE ON SCHEMA korva, korva_fis, korva_ven, korva_mat, korva_fin, korva_rh,
                      pkg_korva, pkg_erro, pkg_inconsistencia_contabil TO korva_user;
GRANT SELECT ON public.dual TO PUBLIC;

GRANT SELECT ON korva_ven.v_relacao_faturamento,
                korva.config_korva,
                korva.empresas_permitidas,
                korva_fis.empresa,
                korva_fin.cliente,
                korva_ven.entidade,
                korva_fin.representante,
                korva_fin.regiao_venda,
                korva_fin.tipo_cliente,
                korva_fin.indice,
                korva_mat.almoxarifado,
                korva_ven.produto,
                korva_ven.linha,
                korva_ven.pedido,
                korva_ven.item_pedido,
                korva_ven.categoria_pedido,
                korva_ven.tabela_preco,
                korva_ven.motivo_devolucao_venda,
                korva_fin.titulo_receber,
                korva_fin.relacionamento_titulo_receber,
                korva_rh.funcionario TO korva_user;

GRANT SELECT, INSERT, UPDATE, DELETE ON korva.clausula_in, korva.korva_session,
                                        korva_fis.inconsistencia_contabilizacao,
                                        pkg_inconsistencia_contabil.inconsistencia_pendente TO korva_user;

GRANT EXECUTE ON ALL ROUTINES IN SCHEMA pkg_korva, pkg_erro, pkg_inconsistencia_contabil TO korva_user;
GRANT EXECUTE ON FUNCTION korva_fin.conversao_moedas2(numeric, numeric, timestamp, numeric),
                          korva_fin.valor_indice(numeric, timestamp),
                          korva_fin.valor_indice(numeric, text),
                          korva_mat.custo_medio_composto(numeric, timestamp, numeric, numeric, numeric),
                          korva.permissao_empresa(numeric),
                          -- the session-private tables' views read and write through these
                          korva.linhas_sessao(anyelement, text),
                          korva.grava_linha_sessao(),
                          -- a login enables the role with its password through these
                          korva.confere_senha_papel(name, text) TO korva_user;
GRANT EXECUTE ON PROCEDURE korva.set_nls_parameters(),
                           korva.habilitar_papel_korva_user(text) TO korva_user;

DO $$
BEGIN
    EXECUTE format('GRANT CONNECT, TEMPORARY ON DATABASE %I TO korva_user', current_database());
END
$$;
