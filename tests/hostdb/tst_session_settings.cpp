// Per-session settings: current company, configuration row, the password
// role korva_user and the companies each login may see.
#include "tests/hostdb/hostdb_test.h"

#include <unistd.h>

using korva::test::Connection;
using korva::test::expectFailure;
using korva::test::hostDatabase;
using Rows = std::vector<std::vector<std::string>>;

// Checks what a login session carries with it: the current company, the configuration that follows
// from it, the enabled role and the companies it may see. The tests open their own connections to
// one shared database, so session settings vanish with the connection, while rows they write stay
// until deleted. Where a setting could leak from one session to another, a second connection looks
// on. The role tests switch by calling korva.habilitar_papel_korva_user, and what a connection may
// do changes from that call on.
TEST(SessionSettings, currentCompanyIsOnePerSessionAndDefaultsToOne)
{
    Connection a(hostDatabase().conninfo());
    Connection b(hostDatabase().conninfo());
    EXPECT_EQ(a.scalar("select pkg_korva.get_empresa() empresa from dual"), "1");

    a.rows("CALL pkg_korva.set_empresa($1)", {"3"}); // untyped, as the module binds it
    EXPECT_EQ(a.scalar("SELECT pkg_korva.get_empresa()"), "3");
    EXPECT_EQ(b.scalar("SELECT pkg_korva.get_empresa()"), "1");

    // Kept across transactions, also after a rolled-back change.
    a.exec("BEGIN; CALL pkg_korva.set_empresa(2); ROLLBACK;");
    // The rollback takes back the 2 and restores the 3 set before, not the default 1.
    EXPECT_EQ(a.scalar("SELECT pkg_korva.get_empresa()"), "3");
}

TEST(SessionSettings, configurationFollowsTheCurrentCompany)
{
    Connection c(hostDatabase().conninfo());
    const struct {
        const char* empresa;
        Rows config;
    } cases[] = {
        {"1", {{"1058", "1", "CNPJ"}}}, // no row of its own: the general row 0
        {"3", {{"5860", "3", "RUC"}}},
        {"2", {{"1058", "1", "CNPJ"}}},
    };
    // One connection serves all cases in turn, so going from company 3 to 2 also shows that the
    // values of 3 are given up again.
    for (const auto& k : cases) {
        c.rows("CALL pkg_korva.set_empresa($1)", {std::string(k.empresa)});
        // The whole result is compared, so a company with its own row must not get the general row
        // beside it.
        EXPECT_EQ(c.rows("SELECT codigo_pais_empresa, moeda_nacional, nomenclatura_registro_exterior "
                         "FROM korva.config_korva"),
                  k.config)
            << "company " << k.empresa;
    }
}

// The CALL has to come first: the rest of the test runs under the role it enables and would
// otherwise only prove the rights of the login.
TEST(SessionSettings, rightRolePasswordEnablesKorvaUserForTheSession)
{
    Connection c(hostDatabase().conninfo());
    c.exec("INSERT INTO korva.clausula_in (chave, numero) VALUES (2, 1)"); // made before the switch
    c.rows("CALL korva.habilitar_papel_korva_user($1)", {korva::test::rolePassword()});
    // Only current_user changes. session_user remains the login, on which the permitted companies
    // depend.
    EXPECT_EQ(c.rows("SELECT current_user, session_user"), (Rows{{"korva_user", "korva"}}));

    // What the module does under the role: the host's interface.
    const char* allowed[] = {
        "SELECT count(*) FROM korva_ven.v_relacao_faturamento",
        "SELECT korva_fin.valor_indice(1, '01/03/2026'), korva_fin.valor_indice(1, localtimestamp(0)), "
        "pkg_erro.mensagem_erro('x') FROM dual",
        "DELETE FROM korva.clausula_in WHERE chave = 2",
        "INSERT INTO korva.clausula_in (chave, numero) VALUES (2, 3)",
        "INSERT INTO korva.korva_session (name, c_value, n_value) VALUES ('*BDE*A', 'b', 1)",
        "SELECT korva_mat.custo_medio_composto(10, localtimestamp(0), 1, 1, 0), "
        "korva_fin.conversao_moedas2(2, 1, NULL, NULL), korva.permissao_empresa(1) FROM dual",
        "SELECT codigo_pais_empresa FROM korva.config_korva",
        "CALL pkg_inconsistencia_contabil.zera_inconsistencia()",
        "DELETE FROM korva_fis.inconsistencia_contabilizacao",
        "CREATE TEMP TABLE scratch (x integer)",
        "SELECT visualizar_regioes FROM korva_rh.funcionario",
    };
    // The order counts: the DELETE removes the row with numero 1 that the login inserted, and the
    // INSERT after it puts 3 under the same key.
    for (const char* sql : allowed)
        EXPECT_NO_THROW(c.exec(sql)) << sql;
    // PostgreSQL lets count(*) through when the role may read at least one column, so a table
    // granted by single columns passes here too.
    for (const char* table : {"korva_fis.empresa",
                              "korva_fin.cliente",
                              "korva_ven.entidade",
                              "korva_fin.representante",
                              "korva_fin.regiao_venda",
                              "korva_fin.tipo_cliente",
                              "korva_fin.indice",
                              "korva_mat.almoxarifado",
                              "korva_ven.produto",
                              "korva_ven.linha",
                              "korva_ven.pedido",
                              "korva_ven.item_pedido",
                              "korva_ven.categoria_pedido",
                              "korva_ven.tabela_preco",
                              "korva_ven.motivo_devolucao_venda",
                              "korva_fin.titulo_receber",
                              "korva_fin.relacionamento_titulo_receber",
                              "korva.empresas_permitidas",
                              "korva.korva_session",
                              "korva_rh.funcionario"})
        EXPECT_NO_THROW(c.exec(std::string("SELECT count(*) FROM ") + table)) << table;
    // A 1 here would mean that the role's DELETE had left the login's row in place.
    EXPECT_EQ(c.scalar("SELECT numero FROM korva.clausula_in WHERE chave = 2"), "3");
    EXPECT_NE(expectFailure(c, "SELECT * FROM korva_privado.senha_papel").find("permission denied"), std::string::npos);
    // Nothing beyond it: the tables under the view and under the functions,
    // and the columns the host's view does not have.
    const char* refused[] = {
        "DELETE FROM korva_ven.nota_saida",
        "SELECT count(*) FROM korva_ven.nota_saida",
        "SELECT count(*) FROM korva_ven.item_nota_saida",
        "SELECT count(*) FROM korva_mat.custo_medio_produto",
        "SELECT count(*) FROM korva_fin.cotacao_indice",
        "SELECT count(*) FROM korva.config_empresa",
        "SELECT count(*) FROM korva.usuario_empresa",
    };
    // A view reads its tables with the rights of its owner by default, so the role can query
    // v_relacao_faturamento and still be refused the tables beneath it.
    for (const char* sql : refused)
        EXPECT_NE(expectFailure(c, sql).find("permission denied"), std::string::npos) << sql;
    // The expected error is "does not exist", not a refusal: these columns must be absent from the
    // view, not merely closed to the role.
    for (const char* column : {"nota_complemento", "numero_item", "cgc_cliente"})
        EXPECT_NE(expectFailure(c, std::string("SELECT ") + column + " FROM korva_ven.v_relacao_faturamento")
                      .find("does not exist"),
                  std::string::npos)
            << column;
}

TEST(SessionSettings, wrongRolePasswordIsRefusedAndChangesNothing)
{
    Connection c(hostDatabase().conninfo());
    const std::string right = korva::test::rolePassword();
    // The three attempts are the right password with one character too many, an empty text and
    // NULL. NULL needs its own case because comparing with it gives NULL, so a check that raises
    // only when the two differ would let it through.
    for (const std::optional<std::string>& wrong :
         {std::optional<std::string>(right + "X"), std::optional<std::string>(""), std::optional<std::string>()}) {
        const std::string msg = expectFailure(c, "CALL korva.habilitar_papel_korva_user($1)", {wrong});
        EXPECT_NE(msg.find("KORVA-01979"), std::string::npos) << msg;
        // The first attempt contains the right password, so an error that merely repeated its
        // argument would be caught as well.
        EXPECT_EQ(msg.find(right), std::string::npos) << "the password shows in the error";
        EXPECT_EQ(c.scalar("SELECT current_user"), "korva");
    }
}

// Companies per login: Oracle's USER is the login, so the answer follows
// session_user whatever role is enabled.
TEST(SessionSettings, permittedCompaniesFollowTheLogin)
{
    // Creating a role takes more rights than the login korva is given here. In a libpq string a
    // later keyword overrides an earlier one, so user= can simply be appended.
    const std::string admin = korva::test::serverConninfo() + " dbname=postgres user=postgres";
    // Roles belong to the whole server and not to one database, so the process id keeps runs at
    // the same time from sharing a login.
    const std::string login = "korva_t_" + std::to_string(::getpid());
    Connection(admin).exec("DROP ROLE IF EXISTS " + login + "; CREATE ROLE " + login + " LOGIN IN ROLE korva_user");
    // Drops the role however the test ends. It is declared before the connections of this test, so
    // it is destroyed after them.
    struct DropRole {
        std::string admin, login;
        ~DropRole()
        {
            // A destructor that lets an exception out ends the program, so a failed DROP is
            // swallowed.
            try {
                Connection(admin).exec("DROP ROLE IF EXISTS " + login);
            } catch (...) {
            }
        }
    } dropRole{admin, login};

    // The variable hides the namespace of the same name only for plain use; before :: the compiler
    // looks for namespaces and types alone, so korva::test still works below.
    Connection korva(hostDatabase().conninfo());
    // Has to precede the role switch, since korva_user is refused this table.
    korva.rows("INSERT INTO korva.usuario_empresa (username, codigo_empresa) VALUES ($1, 3)", {login});
    {
        // This login is a member of korva_user from its creation and needs no CALL to read the
        // view.
        Connection other(hostDatabase().conninfo() + " user=" + login);
        korva.rows("CALL korva.habilitar_papel_korva_user($1)", {korva::test::rolePassword()});
        const char* list = "SELECT codigo_empresa FROM korva.empresas_permitidas ORDER BY 1";
        const char* flags = "SELECT korva.permissao_empresa(1), korva.permissao_empresa(2), "
                            "korva.permissao_empresa(3), korva.permissao_empresa(99)";
        // The role is enabled here, yet the companies are those of the login korva. An answer
        // based on current_user would look for korva_user instead.
        EXPECT_EQ(korva.rows(list), (Rows{{"1"}, {"2"}}));
        // A company that does not exist, 99, gives 0 like a forbidden one, not NULL or an error.
        EXPECT_EQ(korva.rows(flags), (Rows{{"1", "1", "0", "0"}}));
        EXPECT_EQ(other.rows(list), (Rows{{"3"}}));
        EXPECT_EQ(other.rows(flags), (Rows{{"0", "0", "1", "0"}}));
    }
    // A new connection, because the one above still runs as korva_user and could not delete here.
    // Without this the row would stay in the database the other tests share.
    Connection(hostDatabase().conninfo()).rows("DELETE FROM korva.usuario_empresa WHERE username = $1", {login});
}
