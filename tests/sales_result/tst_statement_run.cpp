// The statement run without its window, on the report queries' fixture:
// each report type's queries and the layout its print is handed, the
// returns-only fallback, the steps a progress window shows, the key lists
// and their notices; the same runs on the hot standby, where the key lists
// are bound arrays.
#include "tests/queries/report_query_test.h"

#include "data/session.h"
#include "tests/support/qt_print.h"
#include "reports/sales_result/output/statement_output.h"
#include "reports/sales_result/run/statement_run.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace korva::test {

namespace {

// One StatementQueries and one RunState serve all runs of a test, so a second run starts from what
// the first left behind. The tests use this to see what a run resets and what it keeps. GoogleTest
// builds a new fixture object for each test, so none of it passes between tests.
class StatementRunTest : public ReportQueryTest {
protected:
    // A request that passes every check: warehouse 1, the real, one period.
    static StatementRequest request(const char* de, const char* ate, int tipo)
    {
        StatementRequest r;
        // The day and month need two digits: a text that doesn't match dd/MM/yyyy gives an invalid
        // QDate rather than an error here.
        r.dataInicial = DateEntry::of(QDate::fromString(QLatin1String(de), QStringLiteral("dd/MM/yyyy")));
        r.dataFinal = DateEntry::of(QDate::fromString(QLatin1String(ate), QStringLiteral("dd/MM/yyyy")));
        r.almoxarifado = 1;
        r.filtrarMoeda = 1;
        r.empresas = QStringLiteral("1");
        // "0" asks for no filter on this list; the run then leaves its flag at 0 and its rows
        // empty. For the companies an empty text does that instead.
        r.linhasProduto = QStringLiteral("0");
        r.tabelasPreco = QStringLiteral("0");
        r.tipoRelatorio = tipo;
        return r;
    }

    // Runs the request on the fixture's own queries and state and returns whether there is
    // something to print. Texts are cleared first, so a test compares the messages of the last run
    // alone; the state is deliberately not cleared.
    bool run(const StatementRequest& r)
    {
        notices.clear();
        steps.clear();
        const RunFeedback feedback{[this](const RunNotice& n) { notices << n.text; },
                                   [this](const QString& s) { steps << s; }};
        return runStatement(queries, r, state, feedback);
    }

    // Reads the rows a run left in the key list table, through the fixture's own connection. The
    // tests use key 2 for companies, 5 for product lines and 4 for price tables.
    QStringList keyList(int key)
    {
        QStringList values;
        for (const auto& row :
             conn_.rows("SELECT numero FROM korva.clausula_in WHERE chave = $1 ORDER BY numero", {std::to_string(key)}))
            values << QString::fromStdString(row.at(0));
        return values;
    }

    // Built without naming a key list source, unlike the queries the standby test makes for
    // itself. The key list test finds this object's runs leaving rows in the table.
    StatementQueries queries{db_};
    RunState state;
    QStringList notices;
    QStringList steps;
};

TEST_F(StatementRunTest, eachReportTypeOpensItsQueriesAndFallsBackToItsReturns)
{
    // The day picks the outcome: the 3rd has sales, the 16th returns alone, the 20th neither.
    // Crossed with the report type this gives the normal layout, the returns-only one or a
    // refusal.
    const struct {
        const char* caso;
        const char* dia;
        int tipo;
        const char* layout; // nullptr: refused
        // Order matters: the sales query comes first and, in a returns-only run, the returns query
        // last. The row count check at the end of the loop picks its query by that position.
        QStringList queries;
        QStringList steps;
    } cases[] = {
        {.caso = "analítico com vendas e as devoluções de cada data",
         .dia = "03/03/2026",
         .tipo = 0,
         .layout = "PPR_ResultadoVenda",
         .queries = {"Q_Relatorio", "Q_DevolucoesPorData"},
         .steps = {"Conferindo filtros...", "Consultando vendas...", "Consultando devoluções..."}},
        {.caso = "sintético com vendas e o resumo",
         .dia = "03/03/2026",
         .tipo = 1,
         .layout = "PPR_ResultadoVendaSintetico",
         .queries = {"Q_RelatorioSintetico", "Q_ResumoFaturamento"},
         .steps = {"Conferindo filtros...", "Consultando vendas...", "Consultando resumo do faturamento..."}},
        {.caso = "por cliente com vendas",
         .dia = "03/03/2026",
         .tipo = 2,
         .layout = "PPR_ResultadoVendaSinteticoCliente",
         .queries = {"Q_RelatorioSinteticoCliente"},
         .steps = {"Conferindo filtros...", "Consultando vendas..."}},
        {.caso = "somente resumo",
         .dia = "03/03/2026",
         .tipo = 3,
         .layout = "PPR_ResultadoVendaResumo",
         .queries = {"Q_RelatorioSomenteResumo"},
         .steps = {"Conferindo filtros...", "Consultando resumo do faturamento..."}},
        {.caso = "analítico só com devoluções",
         .dia = "16/03/2026",
         .tipo = 0,
         .layout = "ppReportDevAnalitico",
         .queries = {"Q_Relatorio", "Q_Devolucoes"},
         .steps = {"Conferindo filtros...", "Consultando vendas...", "Consultando devoluções..."}},
        {.caso = "sintético só com devoluções",
         .dia = "16/03/2026",
         .tipo = 1,
         .layout = "ppReportDevSintetico",
         .queries = {"Q_RelatorioSintetico", "Q_DevolucaoSintetico"},
         .steps = {"Conferindo filtros...", "Consultando vendas...", "Consultando devoluções..."}},
        {.caso = "por cliente só com devoluções",
         .dia = "16/03/2026",
         .tipo = 2,
         .layout = "ppReportDevSinteticoCliente",
         .queries = {"Q_RelatorioSinteticoCliente", "Q_DevolucaoSinteticoCliente"},
         .steps = {"Conferindo filtros...", "Consultando vendas...", "Consultando devoluções..."}},
        {.caso = "analítico sem nada", .dia = "20/03/2026", .tipo = 0, .layout = nullptr, .queries = {}, .steps = {}},
        {.caso = "por cliente sem nada", .dia = "20/03/2026", .tipo = 2, .layout = nullptr, .queries = {}, .steps = {}},
        // The summary has no returns-only layout: an empty summary is refused.
        {.caso = "somente resumo sem nada",
         .dia = "20/03/2026",
         .tipo = 3,
         .layout = nullptr,
         .queries = {},
         .steps = {}},
    };
    // The layouts a run's print is handed, made as the window makes them.
    StatementPrint print;
    // The same layouts serve every case, so one left over from the previous case would show as a
    // wrong name.
    RunLayouts layouts(queries, print);
    for (const auto& c : cases) {
        // The same day is both ends of the period, which keeps each case to that day's rows.
        const bool found = run(request(c.dia, c.dia, c.tipo));
        EXPECT_EQ(found, c.layout != nullptr) << c.caso;
        if (!c.layout) {
            // Comparing the whole list also demands that the refusal gives exactly one message.
            EXPECT_EQ(notices, QStringList{"Não há dados para a Impressão do Relatório!"}) << c.caso;
            // The state still held the job of an earlier case when this run began, so an empty job
            // shows that a refusal drops it and nothing stale can be printed.
            EXPECT_FALSE(state.job) << c.caso;
            // Steps and queries aren't compared for a refused run; the empty lists in those cases
            // claim nothing about them.
            continue;
        }
        EXPECT_TRUE(notices.isEmpty()) << c.caso << ": " << notices.join(u'|').toStdString();
        // The job is dereferenced from here on, so a missing one ends the test, with the cases
        // after it not run.
        ASSERT_TRUE(state.job) << c.caso;
        // The layout is checked twice: here as the run's decision, below as the object actually
        // handed to the print.
        EXPECT_EQ(layoutName(state.job->layout), QLatin1String(c.layout)) << c.caso;
        const StatementLayout* printed = readyToPrint(layouts, print, state, {});
        ASSERT_NE(printed, nullptr) << c.caso;
        EXPECT_EQ(printed->name(), QLatin1String(c.layout)) << c.caso;
        EXPECT_EQ(state.job->queries, c.queries) << c.caso;
        // The expected flag comes from the name's prefix: ppReportDevAnalitico gives true,
        // PPR_ResultadoVenda false.
        EXPECT_EQ(state.job->returnsOnly, QLatin1String(c.layout).startsWith(QLatin1String("ppReportDev"))) << c.caso;
        EXPECT_EQ(steps, c.steps) << c.caso;
        // The queries must still be open once the run has returned, because the print reads their
        // rows afterwards.
        for (const QString& q : c.queries)
            EXPECT_TRUE(queries.byName(q).active()) << c.caso << ": " << q.toStdString();
        // The query whose rows decided: the sales, else the returns.
        EXPECT_GT(queries.byName(state.job->returnsOnly ? c.queries.last() : c.queries.first()).recordCount(), 0u)
            << c.caso;
    }
}

// Two runs share the state: the first fills all three lists, the second is refused halfway, and
// what remains after each is compared with the table.
TEST_F(StatementRunTest, keyListsFlagsAndCaptionsStayAfterTheRun)
{
    StatementRequest r = request("01/03/2026", "31/03/2026", 0);
    // The blank line, the spaces and the carriage return must all vanish, leaving the entries 1
    // and 3.
    r.empresas = QStringLiteral("1\n\n 3 \r\n");
    // 99 is not a registered product line. It is reported and dropped while the run goes on with
    // 10 and 20; an unknown price table, in the second run, refuses the whole run.
    r.linhasProduto = QStringLiteral("10\n99\n20");
    r.tabelasPreco = QStringLiteral("001\n002");
    ASSERT_TRUE(run(r));
    EXPECT_EQ(notices, QStringList{"Campo Inválido: 99"});
    EXPECT_EQ(keyList(2), (QStringList{"1", "3"}));
    // The list holds keys, not the codes typed: 10 and 20 became 1 and 2. The caption further down
    // keeps the codes.
    EXPECT_EQ(keyList(5), (QStringList{"1", "2"}));
    EXPECT_EQ(keyList(4), (QStringList{"1", "2"}));
    // The values the run keeps for binding are the table's rows.
    EXPECT_EQ(state.filters.keyLists.empresas, (QStringList{"1", "3"}));
    EXPECT_EQ(state.filters.keyLists.linhasProduto, (QStringList{"1", "2"}));
    EXPECT_EQ(state.filters.keyLists.tabelasPreco, (QStringList{"1", "2"}));
    EXPECT_EQ(state.keyLists.EmpresasCabecalho, QStringLiteral("1 - 3"));
    // Product lines are joined with a comma, companies and price tables with a dash.
    EXPECT_EQ(state.keyLists.LinhaProdutoCabecalho, QStringLiteral("10, 20"));
    EXPECT_EQ(state.keyLists.TabelaPrecoCabecalho, QStringLiteral("001 - 002"));
    EXPECT_EQ(state.filters.Empresa, 1);
    EXPECT_EQ(state.filters.vFiltraLinhaProduto, 1);
    EXPECT_EQ(state.filters.TabelaPreco, 1);

    // A refused run keeps what it did before the refusal: the companies
    // rebuilt, the price tables not reached.
    r.empresas = QStringLiteral("2");
    // Switching the filter off has to remove the rows 1 and 2 that the first run wrote for it.
    r.linhasProduto = QStringLiteral("0");
    r.tabelasPreco = QStringLiteral("003");
    EXPECT_FALSE(run(r));
    EXPECT_EQ(notices, QStringList{"Tabela de Preço ( 003 ) não cadastrada!"});
    // The new company replaces 1 and 3 rather than joining them.
    EXPECT_EQ(keyList(2), QStringList{"2"});
    EXPECT_EQ(keyList(5), QStringList());
    // A single company is captioned with its padded code and name, where several were listed by
    // code alone.
    EXPECT_EQ(state.keyLists.EmpresasCabecalho, QStringLiteral("( 02) BETA ALIMENTOS LTDA"));
    EXPECT_EQ(state.filters.vFiltraLinhaProduto, 0);
    EXPECT_FALSE(state.job);
}

TEST_F(StatementRunTest, theRequestBecomesTheQueriesFilters)
{
    StatementRequest r = request("13/03/2026", "13/03/2026", 0);
    r.moeda = 1;
    // The base request's 1 is overwritten with a value that would stand out if it reached the
    // filters; 0 is expected there.
    r.filtrarMoeda = 3; // the inactive mode's code is not taken
    r.converterPara = 1;
    r.converterParaModo = 0;
    r.dataCotacao = DateEntry::of(QDate(2026, 3, 13));
    // An entered rate that must not be used in this mode: 110 dollars at 9 would give 990.00,
    // while the sales below expect 550.00.
    r.valorCotacao = 9;
    r.empresas = QString();
    ASSERT_TRUE(run(r)) << notices.join(u'|').toStdString();
    EXPECT_EQ(state.filters.filtrarMoeda, 0);
    EXPECT_EQ(state.filters.converterPara, 1);
    EXPECT_EQ(state.filters.dataCotacao, QDate(2026, 3, 13));
    EXPECT_EQ(state.keyLists.EmpresasCabecalho, QStringLiteral("<Todas>"));
    EXPECT_EQ(state.filters.Empresa, 0);
    // Company 2 on the 13th: 110 dollars (freight included) at 5.00, and 300 reais.
    EXPECT_EQ(coluna(queries.byName(QStringLiteral("Q_Relatorio")), "VENDA_BRUTA"),
              (std::vector<std::string>{"550.00", "300.00"}));
}

// Every row of a query, every column as the server wrote it.
std::vector<std::vector<std::string>> everyRow(const Query& q)
{
    // The cells are copied into strings of their own, so the result stays valid after the query is
    // closed or destroyed. Nulls get a marker, which keeps them apart from empty texts.
    std::vector<std::vector<std::string>> rows;
    for (std::size_t r = 0; r < q.recordCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < q.fieldCount(); ++c)
            row.emplace_back(q.rows().isNull(r, c) ? "<null>" : std::string(q.rows().value(r, c)));
        rows.push_back(std::move(row));
    }
    return rows;
}

// What one run decided and read, to compare a run on the standby with one
// on the primary.
struct RunSeen {
    bool found = false;
    QStringList notices;
    KeyListFlags keyLists;
    std::optional<PrintJob> job;
    // In the order of the job's query names, so the first entry belongs to the sales query and, in
    // a returns-only run, the last to the returns.
    std::vector<std::vector<std::vector<std::string>>> rows; // of each query of the job
};

// Moves the fixture's session from the primary to the standby within a test. The inherited queries
// are left aside: the comparison builds its own for each run, with the key list source that fits
// the server.
class StandbyRunTest : public StatementRunTest {
protected:
    // Runs on the queries given and copies out what the comparison needs, so the caller may
    // discard them afterwards. The steps callback stays empty because steps aren't compared.
    RunSeen runOn(StatementQueries& on, const StatementRequest& r)
    {
        RunSeen seen;
        // A state of its own keeps captions, flags or a job of one case from reaching the next.
        RunState fresh;
        const RunFeedback feedback{[&seen](const RunNotice& n) { seen.notices << n.text; }, {}};
        seen.found = runStatement(on, r, fresh, feedback);
        // Copied for refused runs too, since their flags and captions must also agree between the
        // servers.
        seen.keyLists = fresh.keyLists;
        seen.job = fresh.job;
        if (fresh.job)
            for (const QString& q : fresh.job->queries)
                seen.rows.push_back(everyRow(on.byName(q)));
        return seen;
    }

    // The fixture's database switched to the standby's copy of it.
    void useStandby()
    {
        // The fixture owns this connection because the session gets just a raw pointer to it; it
        // must stay alive while the session is in use.
        standby_ = std::make_unique<Connection>(onStandby(salesDatabase()));
        db_.detach();
        db_.attach(standby_->get());
    }

    std::unique_ptr<Connection> standby_;
};

TEST_F(StandbyRunTest, theSessionIsPreparedOnTheStandbyWithoutWriting)
{
    // The same call is made before and after the switch, so the differing answers come from the
    // server the session is attached to.
    EXPECT_EQ(keyListSourceFor(db_), KeyListSource::Table);
    useStandby();
    EXPECT_EQ(keyListSourceFor(db_), KeyListSource::BoundArrays);
    // The role, the date style and the company are session settings.
    prepareSession(db_, {QString::fromStdString(rolePassword()), 3});
    // One text checks all three settings. 05/03/2026 reads as 2026-03-05 only with the day first;
    // a month-first session would give 2026-05-03.
    EXPECT_EQ(standby_->scalar("SELECT current_user::text || ' ' || pkg_korva.get_empresa() || ' ' || "
                               "to_char('05/03/2026'::date, 'YYYY-MM-DD')"),
              "korva_user 3 2026-03-05");
    // The standby refuses a key list row, so the run must not write one.
    EXPECT_THROW(standby_->exec("DELETE FROM korva.clausula_in WHERE chave = 2"), std::runtime_error);
}

// Results are taken from the primary for all cases, then the same requests are repeated on the
// standby and compared case by case. Refused requests are included, as their messages must agree
// too.
TEST_F(StandbyRunTest, eachRunGivesOnTheStandbyWhatItGivesOnThePrimary)
{
    const struct {
        const char* caso;
        const char* de;
        const char* ate;
        int tipo;
        const char* empresas;
        const char* linhas;
        const char* tabelas;
    } cases[] = {
        {.caso = "analítico, três listas e uma linha fora do cadastro",
         .de = "01/03/2026",
         .ate = "31/03/2026",
         .tipo = 0,
         .empresas = "1\n3",
         .linhas = "10\n99\n20",
         .tabelas = "001\n002"},
        {.caso = "analítico, todas as empresas",
         .de = "01/03/2026",
         .ate = "31/03/2026",
         .tipo = 0,
         .empresas = "",
         .linhas = "0",
         .tabelas = "0"},
        {.caso = "sintético, uma tabela de preço",
         .de = "01/03/2026",
         .ate = "31/03/2026",
         .tipo = 1,
         .empresas = "1\n2",
         .linhas = "0",
         .tabelas = "002"},
        {.caso = "por cliente, uma linha",
         .de = "01/03/2026",
         .ate = "31/03/2026",
         .tipo = 2,
         .empresas = "1",
         .linhas = "20",
         .tabelas = "0"},
        {.caso = "somente resumo, duas empresas",
         .de = "01/03/2026",
         .ate = "31/03/2026",
         .tipo = 3,
         .empresas = "1\n2",
         .linhas = "0",
         .tabelas = "0"},
        {.caso = "analítico só com devoluções",
         .de = "16/03/2026",
         .ate = "16/03/2026",
         .tipo = 0,
         .empresas = "1",
         .linhas = "0",
         .tabelas = "0"},
        {.caso = "por cliente só com devoluções",
         .de = "16/03/2026",
         .ate = "16/03/2026",
         .tipo = 2,
         .empresas = "1",
         .linhas = "10\n20",
         .tabelas = "0"},
        {.caso = "empresas de 100 em diante, maio",
         .de = "01/05/2026",
         .ate = "31/05/2026",
         .tipo = 0,
         .empresas = "100\n250",
         .linhas = "0",
         .tabelas = "0"},
        {.caso = "tabela fora do cadastro: recusado",
         .de = "01/03/2026",
         .ate = "31/03/2026",
         .tipo = 0,
         .empresas = "1",
         .linhas = "0",
         .tabelas = "003"},
        {.caso = "sem vendas nem devoluções: recusado",
         .de = "20/03/2026",
         .ate = "20/03/2026",
         .tipo = 1,
         .empresas = "1",
         .linhas = "0",
         .tabelas = "0"},
    };
    // A generic lambda, because the type of the cases has no name to write in a parameter.
    const auto requestOf = [](const auto& c) {
        StatementRequest r = request(c.de, c.ate, c.tipo);
        r.empresas = QString::fromUtf8(c.empresas);
        r.linhasProduto = QString::fromUtf8(c.linhas);
        r.tabelasPreco = QString::fromUtf8(c.tabelas);
        return r;
    };
    std::vector<RunSeen> primary;
    // All primary runs come before the switch, since useStandby moves the session and nothing here
    // moves it back.
    for (const auto& c : cases) {
        // New queries for each case, so none is still open from the case before.
        StatementQueries onPrimary(db_);
        primary.push_back(runOn(onPrimary, requestOf(c)));
    }
    useStandby();
    // The company is a session setting, so the standby's new connection doesn't take it over from
    // the primary's.
    setCurrentCompany(db_, 1);
    // Goes by index because each case is paired with the primary's result at the same position.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.caso);
        // The source is asked for after the switch. Queries set to use the table would have the
        // run write key list rows, which the standby refuses.
        StatementQueries onStandby(db_, keyListSourceFor(db_));
        const RunSeen seen = runOn(onStandby, requestOf(c));
        const RunSeen& expected = primary[i];
        EXPECT_EQ(seen.found, expected.found);
        EXPECT_EQ(seen.notices, expected.notices);
        EXPECT_EQ(seen.keyLists.Empresa, expected.keyLists.Empresa);
        EXPECT_EQ(seen.keyLists.vFiltraLinhaProduto, expected.keyLists.vFiltraLinhaProduto);
        EXPECT_EQ(seen.keyLists.TabelaPreco, expected.keyLists.TabelaPreco);
        EXPECT_EQ(seen.keyLists.EmpresasCabecalho, expected.keyLists.EmpresasCabecalho);
        EXPECT_EQ(seen.keyLists.LinhaProdutoCabecalho, expected.keyLists.LinhaProdutoCabecalho);
        EXPECT_EQ(seen.keyLists.TabelaPrecoCabecalho, expected.keyLists.TabelaPrecoCabecalho);
        // These are the values themselves: on the standby they are what gets bound, in place of
        // the table's rows.
        EXPECT_EQ(seen.keyLists.values.empresas, expected.keyLists.values.empresas);
        EXPECT_EQ(seen.keyLists.values.linhasProduto, expected.keyLists.values.linhasProduto);
        EXPECT_EQ(seen.keyLists.values.tabelasPreco, expected.keyLists.values.tabelasPreco);
        // Compares just whether each run has a job; the contents follow once both are known to
        // exist.
        EXPECT_EQ(bool(seen.job), bool(expected.job));
        // Refused cases end here. If one side alone lacks a job, the line above has already
        // reported it, and going on would dereference an empty optional.
        if (!seen.job || !expected.job)
            continue;
        EXPECT_EQ(seen.job->layout, expected.job->layout);
        EXPECT_EQ(seen.job->queries, expected.job->queries);
        // The query whose rows decided has some: the comparison compares rows.
        EXPECT_FALSE((expected.job->returnsOnly ? expected.rows.back() : expected.rows.front()).empty());
        // Compares the server's text cell by cell and in sequence, so a different row order or
        // number format fails as well as a different value.
        EXPECT_EQ(seen.rows, expected.rows);
    }
}

} // namespace

} // namespace korva::test
