// The statement run without its window, on the report queries' fixture:
// each report type's queries and layout, the returns-only fallback, the
// steps a progress window shows, the key lists and their notices.
#include "tests/queries/report_query_test.h"

#include "reports/sales_result/run/statement_run.h"

#include <QStringList>

namespace korva::test {

namespace {

// Each test gets a new fixture object, so queries, state and the two lists start empty. Within a
// test they carry over from one run() to the next, which lets a test see what a later run replaces
// and what it leaves.
class StatementRunTest : public ReportQueryTest {
protected:
    // A request that passes every check: warehouse 1, the real, one period.
    static StatementRequest request(const char* de, const char* ate, int tipo)
    {
        StatementRequest r;
        r.dataInicial = DateEntry::of(QDate::fromString(QLatin1String(de), QStringLiteral("dd/MM/yyyy")));
        r.dataFinal = DateEntry::of(QDate::fromString(QLatin1String(ate), QStringLiteral("dd/MM/yyyy")));
        r.almoxarifado = 1;
        r.filtrarMoeda = 1;
        r.empresas = QStringLiteral("1");
        // "0" in a list means no filter: with it the second test expects vFiltraLinhaProduto to be
        // 0 and no keys stored.
        r.linhasProduto = QStringLiteral("0");
        r.tabelasPreco = QStringLiteral("0");
        r.tipoRelatorio = tipo;
        return r;
    }

    bool run(const StatementRequest& r)
    {
        // Only the lists the feedback fills are cleared, so each expectation sees one run. The
        // state is passed on as the last run left it; resetting it is up to runStatement.
        notices.clear();
        steps.clear();
        const RunFeedback feedback{[this](const RunNotice& n) { notices << n.text; }, [this](const QString& s) { steps << s; }};
        return runStatement(queries, r, state, feedback);
    }

    // Reads the stored keys back from the table itself. The ORDER BY makes the result comparable
    // with a fixed list, whatever order the keys were inserted in.
    QStringList keyList(int key)
    {
        QStringList values;
        for (const auto& row : conn_.rows("SELECT numero FROM korva.clausula_in WHERE chave = $1 ORDER BY numero",
                                          {std::to_string(key)}))
            values << QString::fromStdString(row.at(0));
        return values;
    }

    StatementQueries queries{db_};
    RunState state;
    QStringList notices;
    QStringList steps;
};

// All cases share one state and one set of queries, so each also shows that nothing of the case
// before it leaks in. The refused days come last, after runs that did set a job.
TEST_F(StatementRunTest, eachReportTypeOpensItsQueriesAndFallsBackToItsReturns)
{
    const struct {
        const char* caso;
        const char* dia;
        int tipo;
        const char* layout;  // nullptr: refused
        // The order counts: the first query holds the sales and, in a returns-only case, the last
        // one holds the returns. The row count check at the end of the loop relies on this.
        QStringList queries;
        QStringList steps;
    } cases[] = {
        {"analítico com vendas e as devoluções de cada data", "03/03/2026", 0, "PPR_ResultadoVenda",
         {"Q_Relatorio", "Q_DevolucoesPorData"},
         {"Conferindo filtros...", "Consultando vendas...", "Consultando devoluções..."}},
        {"sintético com vendas e o resumo", "03/03/2026", 1, "PPR_ResultadoVendaSintetico",
         {"Q_RelatorioSintetico", "Q_ResumoFaturamento"},
         {"Conferindo filtros...", "Consultando vendas...", "Consultando resumo do faturamento..."}},
        {"por cliente com vendas", "03/03/2026", 2, "PPR_ResultadoVendaSinteticoCliente",
         {"Q_RelatorioSinteticoCliente"}, {"Conferindo filtros...", "Consultando vendas..."}},
        {"somente resumo", "03/03/2026", 3, "PPR_ResultadoVendaResumo", {"Q_RelatorioSomenteResumo"},
         {"Conferindo filtros...", "Consultando resumo do faturamento..."}},
        {"analítico só com devoluções", "16/03/2026", 0, "ppReportDevAnalitico", {"Q_Relatorio", "Q_Devolucoes"},
         {"Conferindo filtros...", "Consultando vendas...", "Consultando devoluções..."}},
        {"sintético só com devoluções", "16/03/2026", 1, "ppReportDevSintetico",
         {"Q_RelatorioSintetico", "Q_DevolucaoSintetico"},
         {"Conferindo filtros...", "Consultando vendas...", "Consultando devoluções..."}},
        {"por cliente só com devoluções", "16/03/2026", 2, "ppReportDevSinteticoCliente",
         {"Q_RelatorioSinteticoCliente", "Q_DevolucaoSinteticoCliente"},
         {"Conferindo filtros...", "Consultando vendas...", "Consultando devoluções..."}},
        {"analítico sem nada", "20/03/2026", 0, nullptr, {}, {}},
        {"por cliente sem nada", "20/03/2026", 2, nullptr, {}, {}},
        // The summary has no returns-only layout: an empty summary is refused.
        {"somente resumo sem nada", "20/03/2026", 3, nullptr, {}, {}},
    };
    for (const auto& c : cases) {
        // The same day is both start and end, so the day alone decides whether there are sales,
        // only returns or nothing.
        const bool found = run(request(c.dia, c.dia, c.tipo));
        EXPECT_EQ(found, c.layout != nullptr) << c.caso;
        if (!c.layout) {
            EXPECT_EQ(notices, QStringList{"Não há dados para a Impressão do Relatório!"}) << c.caso;
            // The case before the first refused one left a job behind, so an empty job here means
            // the run cleared it.
            EXPECT_FALSE(state.job) << c.caso;
            continue;
        }
        EXPECT_TRUE(notices.isEmpty()) << c.caso << ": " << notices.join(u'|').toStdString();
        // The lines below dereference the job, so a missing one has to end the test here rather
        // than be noted and passed over.
        ASSERT_TRUE(state.job) << c.caso;
        EXPECT_EQ(state.job->layout, QLatin1String(c.layout)) << c.caso;
        EXPECT_EQ(state.job->queries, c.queries) << c.caso;
        // The expected flag is derived from the layout's name: ppReportDevSintetico gives true,
        // PPR_ResultadoVendaSintetico gives false.
        EXPECT_EQ(state.job->returnsOnly, QLatin1String(c.layout).startsWith(QLatin1String("ppReportDev"))) << c.caso;
        EXPECT_EQ(steps, c.steps) << c.caso;
        for (const QString& q : c.queries)
            EXPECT_TRUE(queries.byName(q).active()) << c.caso << ": " << q.toStdString();
        // The query whose rows decided: the sales, else the returns.
        EXPECT_GT(queries.byName(state.job->returnsOnly ? c.queries.last() : c.queries.first()).recordCount(), 0u)
            << c.caso;
    }
}

TEST_F(StatementRunTest, keyListsFlagsAndCaptionsStayAfterTheRun)
{
    StatementRequest r = request("01/03/2026", "31/03/2026", 0);
    // Blank lines, spaces around a number and a carriage return are all dropped: this text yields
    // just companies 1 and 3.
    r.empresas = QStringLiteral("1\n\n 3 \r\n");
    r.linhasProduto = QStringLiteral("10\n99\n20");
    r.tabelasPreco = QStringLiteral("001\n002");
    ASSERT_TRUE(run(r));
    // An unknown product line is reported and skipped, and the run goes on with 10 and 20. An
    // unknown price table, further down, refuses the run.
    EXPECT_EQ(notices, QStringList{"Campo Inválido: 99"});
    EXPECT_EQ(keyList(2), (QStringList{"1", "3"}));
    // The keys stored are not the text typed: 10 and 20, like 001 and 002, end up as 1 and 2.
    EXPECT_EQ(keyList(5), (QStringList{"1", "2"}));
    EXPECT_EQ(keyList(4), (QStringList{"1", "2"}));
    EXPECT_EQ(state.listas.EmpresasCabecalho, QStringLiteral("1 - 3"));
    EXPECT_EQ(state.listas.LinhaProdutoCabecalho, QStringLiteral("10, 20"));
    EXPECT_EQ(state.listas.TabelaPrecoCabecalho, QStringLiteral("001 - 002"));
    EXPECT_EQ(state.filtros.Empresa, 1);
    EXPECT_EQ(state.filtros.vFiltraLinhaProduto, 1);
    EXPECT_EQ(state.filtros.TabelaPreco, 1);

    // A refused run keeps what it did before the refusal: the companies
    // rebuilt, the price tables not reached.
    r.empresas = QStringLiteral("2");
    r.linhasProduto = QStringLiteral("0");
    r.tabelasPreco = QStringLiteral("003");
    EXPECT_FALSE(run(r));
    EXPECT_EQ(notices, QStringList{"Tabela de Preço ( 003 ) não cadastrada!"});
    EXPECT_EQ(keyList(2), QStringList{"2"});
    EXPECT_EQ(keyList(5), QStringList());
    // A single company is captioned with its number and name, where several gave only their
    // numbers joined by " - ".
    EXPECT_EQ(state.listas.EmpresasCabecalho, QStringLiteral("( 02) BETA ALIMENTOS LTDA"));
    EXPECT_EQ(state.filtros.vFiltraLinhaProduto, 0);
    // The first run had set a job; the refusal must not leave it there to be printed.
    EXPECT_FALSE(state.job);
}

TEST_F(StatementRunTest, theRequestBecomesTheQueriesFilters)
{
    StatementRequest r = request("13/03/2026", "13/03/2026", 0);
    // Puts the request in conversion mode, so converterPara is taken over and filtrarMoeda is not.
    r.moeda = 1;
    r.filtrarMoeda = 3;  // the inactive mode's code is not taken
    r.converterPara = 1;
    r.converterParaModo = 0;
    r.dataCotacao = DateEntry::of(QDate(2026, 3, 13));
    // This value must not be used with converterParaModo 0: 110 dollars at 9 would give 990.00,
    // while the stored quote of 5.00 gives the 550.00 expected below.
    r.valorCotacao = 9;
    r.empresas = QString();
    ASSERT_TRUE(run(r)) << notices.join(u'|').toStdString();
    EXPECT_EQ(state.filtros.filtrarMoeda, 0);
    EXPECT_EQ(state.filtros.converterPara, 1);
    EXPECT_EQ(state.filtros.dataCotacao, QDate(2026, 3, 13));
    EXPECT_EQ(state.listas.EmpresasCabecalho, QStringLiteral("<Todas>"));
    EXPECT_EQ(state.filtros.Empresa, 0);
    // Company 2 on the 13th: 110 dollars (freight included) at 5.00, and 300 reais.
    EXPECT_EQ(coluna(queries.byName(QStringLiteral("Q_Relatorio")), "VENDA_BRUTA"),
              (std::vector<std::string>{"550.00", "300.00"}));
}

} // namespace

} // namespace korva::test
