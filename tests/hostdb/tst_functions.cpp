// Stored functions of the host database over the hand-made fixture:
// quotes, conversion factors, average costs, error texts, inconsistencies.
#include "tests/hostdb/hostdb_test.h"

using korva::test::Connection;
using korva::test::expectFailure;
using korva::test::hostDatabase;
using Opt = std::optional<std::string>;

namespace {

// Numeric equality at the server (exact decimals), NULL equal to NULL.
void expectNumeric(const Connection& c, const std::string& expr, const Opt& expected)
{
    // IS NOT DISTINCT FROM yields true or false even when a side is NULL, where = would yield
    // NULL. As numeric, 5.1 and 5.10 are equal, so the number of decimals a function returns does
    // not matter. The expression is pasted into the statement and must be valid SQL; only the
    // expected value is a parameter.
    const auto same = c.scalar("SELECT (" + expr + ") IS NOT DISTINCT FROM $1::numeric", {expected});
    // gtest evaluates the streamed part only when the check fails, so the second query, which
    // fetches the actual value, costs nothing on success.
    EXPECT_EQ(same, "t") << expr << " gave " << c.scalar("SELECT (" + expr + ")::text").value_or("NULL")
                         << ", expected " << expected.value_or("NULL");
}

} // namespace

// Text dates are read day first: '04/03/2026' is 4 March, which has no quote and falls back to the
// 5.10 of 3 March. With no quote on or before the day the answer is NULL, neither zero nor an
// error, and the same holds for an unknown currency and an empty date.
TEST(Functions, currencyQuoteIsTheLatestOnOrBeforeTheDay)
{
    Connection c(hostDatabase().conninfo());
    const struct {
        const char* call;
        Opt quote;
    } cases[] = {
        {"korva_fin.valor_indice(2, '02/03/2026')", "5.00"},          // that day
        {"korva_fin.valor_indice(2, '04/03/2026')", "5.10"},          // no quote: the day before
        {"korva_fin.valor_indice(2, '06/03/2026 10:00:00')", "5.20"}, // time ignored
        {"korva_fin.valor_indice(2, '31/12/2030')", "5.20"},
        {"korva_fin.valor_indice(2, '01/03/2026')", std::nullopt}, // before the first quote
        {"korva_fin.valor_indice(9, '02/03/2026')", std::nullopt}, // unknown currency
        {"korva_fin.valor_indice(2, '')", std::nullopt},
        {"korva_fin.valor_indice(3, timestamp '2026-03-04 23:59:59')", "0.0008"},
        {"korva_fin.valor_indice(1, '15/03/2026')", "1"},
    };
    for (const auto& k : cases)
        expectNumeric(c, k.call, k.quote);
    // As the currency filter runs it, through a one-row lookup on DUAL.
    EXPECT_EQ(c.scalar("SELECT korva_fin.valor_indice(2,'03/03/2026') FROM DUAL WHERE 1 = $1", {"1"}), "5.10");
}

// The factor is the quote of the source divided by the quote of the target, each the latest on or
// before the date, or the latest of all when the date is NULL. Currency 1 counts as 1, so from 1
// to 2 on 3 March gives 1 / 5.10. A typed rate replaces the target's quote: from 2 to 1 with 2
// typed and no date is 5.20 / 2 = 2.6. Equal currencies give 1 whatever the other arguments are.
TEST(Functions, conversionFactorFollowsTheDocumentedRule)
{
    Connection c(hostDatabase().conninfo());
    const struct {
        const char* args; // de, para, data, valor
        // An SQL expression, not a finished number: the loop has the server work it out first, so
        // that a quotient such as 1 / 5.10 is rounded by the same numeric rules as in the
        // function. nullopt expects NULL.
        Opt factor;
    } cases[] = {
        {"2, 2, NULL, NULL", "1"},
        {"3, 3, '2026-01-01', 7", "1"},
        {"2, 1, '2026-03-03 12:00', NULL", "5.10"},
        {"1, 2, '2026-03-03', NULL", "1 / 5.10"},
        {"3, 2, '2026-03-04', NULL", "0.0008 / 5.10"}, // both from earlier days
        {"2, 3, '2026-03-05 18:00', NULL", "5.10 / 0.0010"},
        {"1, 2, '2026-03-03', 4", "0.25"}, // typed rate is the target's quote
        {"2, 1, NULL, 2", "5.20 / 2"},     // no date: latest quote of the source
        {"2, 1, '2026-03-03', 2", "5.10 / 2"},
        {"2, 1, NULL, NULL", "5.20"},
        {"2, 1, '2026-03-01', NULL", std::nullopt}, // no quote yet
        {"9, 1, '2026-03-03', NULL", std::nullopt},
    };
    for (const auto& k : cases)
        expectNumeric(c, std::string("korva_fin.conversao_moedas2(") + k.args + ")",
                      k.factor ? c.scalar(std::string("SELECT ") + *k.factor) : std::nullopt);
    // Bound as the report binds it: a NULL date sent untyped.
    EXPECT_EQ(c.scalar("SELECT korva_fin.conversao_moedas2(2, 1, $1, $2) = 2.6", {std::nullopt, "2"}), "t");
    // A typed zero is taken as a rate and divides; it does not count as "no rate", for which the
    // NULL, NULL case above expects the latest quote, 5.20.
    EXPECT_NE(expectFailure(c, "SELECT korva_fin.conversao_moedas2(2, 1, NULL, 0)").find("division by zero"),
              std::string::npos);
}

// Costs are kept apart by company and warehouse, with no falling back from one to another: company
// 3 gets NULL although companies 1 and 2 have a cost for product 10. The 10.5 of 1 March holds
// through the last second of 14 March and has given way to 11.0 by 08:00 on the 15th. A NULL
// weight is accepted and leaves the 10.5 as it was.
TEST(Functions, averageCostIsTheLatestOnOrBeforeTheDate)
{
    Connection c(hostDatabase().conninfo());
    const struct {
        const char* args; // product, date, company, warehouse, weight
        Opt cost;
    } cases[] = {
        {"10, '2026-02-28 23:59:59', 1, 1, 5", std::nullopt},
        {"10, '2026-03-01 00:00:00', 1, 1, 5", "10.5"},
        {"10, '2026-03-14 23:59:59', 1, 1, NULL", "10.5"},
        {"10, '2026-03-15 08:00:00', 1, 1, 5", "11.0"},
        {"10, '2027-01-01', 1, 1, 5", "11.0"},
        {"10, '2026-03-20', 2, 1, 5", "20.0"}, // another company
        {"10, '2026-03-20', 1, 2, 5", "99.0"}, // another warehouse
        {"10, '2026-03-20', 3, 1, 5", std::nullopt},
        {"11, '2026-03-20', 1, 1, 5", std::nullopt},
    };
    for (const auto& k : cases)
        expectNumeric(c, std::string("korva_mat.custo_medio_composto(") + k.args + ")", k.cost);
}

// A server text is reduced to one sentence for the user. A text with a KORVA code keeps its own
// wording without the prefix, the code and the CONTEXT line; known server errors get a fixed
// Portuguese sentence; an unknown one loses "ERROR:" and the lines after the first. Both foreign
// key cases contain "violates foreign key constraint", so the start of the message has to tell a
// missing parent from a record still in use.
TEST(Functions, errorTextsForTheUser)
{
    Connection c(hostDatabase().conninfo());
    const struct {
        Opt raw;
        Opt shown;
    } cases[] = {
        {std::nullopt, std::nullopt},
        {"  \n", std::nullopt},
        {"ERROR:  KORVA-20001: Empresa sem permissão\nCONTEXT:  PL/pgSQL function x", "Empresa sem permissão"},
        {"ERROR:  division by zero", "Divisão por zero no cálculo. Verifique os valores informados."},
        {"ERROR:  duplicate key value violates unique constraint \"linha_pkey\"\nDETAIL:  Key (x)=(1) already exists.",
         "Registro já cadastrado."},
        {"ERROR:  insert or update on table \"produto\" violates foreign key constraint \"produto_fk\"",
         "Registro relacionado não encontrado."},
        {"ERROR:  update or delete on table \"linha\" violates foreign key constraint \"f\" on table \"produto\"\n"
         "DETAIL:  Key (sequencial_linha)=(1) is still referenced from table \"produto\".",
         "O registro não pode ser excluído: há outros registros ligados a ele."},
        {"ERROR:  permission denied for table senha_papel", "Usuário sem permissão para esta operação."},
        {"ERROR:  invalid input syntax for type numeric: \"1,5\"", "Valor informado inválido."},
        {"server closed the connection unexpectedly\n\tThis probably means the server terminated abnormally",
         "A conexão com o banco de dados foi perdida. Feche a janela e entre novamente no sistema."},
        {"ERROR:  relation \"korva.nada\" does not exist\nLINE 1: select * from korva.nada",
         "relation \"korva.nada\" does not exist"},
        {"Tipo de dado inválido!", "Tipo de dado inválido!"},
    };
    // Optionals are compared here, so NULL and an empty text differ: the blank input must come
    // back as NULL.
    for (const auto& k : cases)
        EXPECT_EQ(c.scalar("select pkg_erro.mensagem_erro($1) mensagem from dual", {k.raw}), k.shown)
            << k.raw.value_or("NULL");

    // Real server messages, as libpq hands them over.
    const std::string wrongRole = expectFailure(c, "CALL korva.habilitar_papel_korva_user('x')");
    // The samples above are typed by hand; here the text comes from a failure on this server, so a
    // difference in its real wording or line layout would show. The failed CALL stood outside a
    // transaction block, so the same connection can go on.
    EXPECT_EQ(c.scalar("select pkg_erro.mensagem_erro($1) mensagem from dual", {wrongRole}),
              "Senha inválida para o papel KORVA_USER.");
    const std::string byZero = expectFailure(c, "SELECT 1 / 0");
    EXPECT_EQ(c.scalar("select pkg_erro.mensagem_erro($1)", {byZero}),
              "Divisão por zero no cálculo. Verifique os valores informados.");
}

// The calls go in order: registra_inconsistencia notes a problem, verifica_contabilizacao raises
// while one is noted, grava_inconsistencia makes the notes readable in the table, and
// zera_inconsistencia with a DELETE clears everything. All of it belongs to one session, which is
// why a second connection is open.
TEST(Functions, accountingInconsistenciesAreRecordedListedAndCleared)
{
    Connection c(hostDatabase().conninfo());
    Connection other(hostDatabase().conninfo());
    const char* list = "select i.*,\n       substr(i.descricao_erro, 1, 250) descricao\n"
                       "  from korva_fis.inconsistencia_contabilizacao i\norder by i.data,\n         i.especie\n ";
    // With nothing registered the check has to pass, otherwise the failure expected below would
    // prove nothing.
    EXPECT_NO_THROW(c.exec("SELECT pkg_inconsistencia_contabil.verifica_contabilizacao()"));

    // The later date is registered first, so only the ORDER BY of the list can put invoice 78
    // before 77. The 300 characters exceed the 250 of the substr, which lets the full and the cut
    // text be told apart.
    c.exec("CALL pkg_inconsistencia_contabil.registra_inconsistencia(1, '2026-03-02', 77, 'NF SAÍDA', '1001', "
           "'Conta contábil não informada para o produto 100010');"
           "CALL pkg_inconsistencia_contabil.registra_inconsistencia(1, '2026-03-01', 78, 'NF SAÍDA', '1002', "
           "repeat('x', 300));");
    // The check raises without using up the notes: both are still there for grava_inconsistencia.
    const std::string posting = expectFailure(c, "SELECT pkg_inconsistencia_contabil.verifica_contabilizacao()");
    EXPECT_NE(posting.find("CTB_ONLINE"), std::string::npos) << posting;

    c.exec("CALL pkg_inconsistencia_contabil.grava_inconsistencia()");
    const auto rows = c.rows(list);
    ASSERT_EQ(rows.size(), 2u);
    // Comparing the whole row also fixes the number and order of the columns behind i.*: a column
    // added to the table would shift the cut description, which comes last.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "2026-03-01 00:00:00", "78", "NF SAÍDA", "1002",
                                                 std::string(300, 'x'), std::string(250, 'x')}));
    EXPECT_EQ(rows[1][4], "1001");
    // No transaction is open on the first connection, so the rows are not merely uncommitted: the
    // other session has to see an empty list of its own.
    EXPECT_TRUE(other.rows(list).empty()) << "another session sees the list";

    c.exec(
        "CALL pkg_inconsistencia_contabil.zera_inconsistencia(); DELETE FROM korva_fis.inconsistencia_contabilizacao;");
    EXPECT_TRUE(c.rows(list).empty());
    EXPECT_NO_THROW(c.exec("SELECT pkg_inconsistencia_contabil.verifica_contabilizacao()"));
}
