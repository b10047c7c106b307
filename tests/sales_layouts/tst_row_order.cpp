// Every row in one place: an agent prints one block a date, however its name
// sorts against another's, and a statement prints the same pages whatever
// plan the server picks (fixtures: tests/queries/fixtures/setembro.sql on
// the June and July sales).
#include "tests/sales_layouts/layout_test.h"

#include "reports/sales_result/queries/query_binding.h"
#include "reports/sales_result/queries/query_texts.h"
#include "reports/sales_result/run/report_types.h"

using namespace korva;
using namespace korva::test;

namespace {

// Parallel plans wherever the server can make one, tiny tables included.
const char* const kParallelPlans = "SET force_parallel_mode = on; SET parallel_setup_cost = 0; "
                                   "SET parallel_tuple_cost = 0; SET min_parallel_table_scan_size = 0;";
const char* const kSerialPlans = "RESET force_parallel_mode; RESET parallel_setup_cost; "
                                 "RESET parallel_tuple_cost; RESET min_parallel_table_scan_size;";

// The texts of each page, in drawing order; the server's time on the
// reconciliation page is each print's own.
std::vector<QStringList> pageTexts(const report::Document& document)
{
    std::vector<QStringList> pages(std::size_t(document.pageCount()));
    bool serverTime = false;
    for (const Spot& s : spots(document)) {
        if (!serverTime)
            pages.at(std::size_t(s.page - 1)) << s.text;
        serverTime = s.text == u"Hora do servidor:";
    }
    return pages;
}

} // namespace

TEST_F(LayoutTest, AgentsOfOneNamePrintOneBlockEach)
{
    // 904 sells ALCATRA and PICANHA, 905 LINGUICA, both "FABIO VENDAS".
    period("15/09/2026", "15/09/2026");
    const auto doc = printDetailed();
    EXPECT_EQ(spotsOf(*doc, QStringLiteral("Total Agente:")).size(), 2u);
    EXPECT_EQ(spotsOf(*doc, QStringLiteral("000904")).size(), 1u);
    EXPECT_EQ(spotsOf(*doc, QStringLiteral("000905")).size(), 1u);
    EXPECT_EQ(notInOrder(*doc, {"000904", "FABIO VENDAS", "ALCATRA", "PICANHA", "Total Agente:", "000905",
                                "FABIO VENDAS", "LINGUICA", "Total Agente:", "Total Data:"}),
              QStringList());
    // Each block's total is its own agent's: 2 units, then 4.
    EXPECT_EQ(lineOf(*doc, QStringLiteral("Total Agente:"), 0).value(0), QStringLiteral("2"));
    EXPECT_EQ(lineOf(*doc, QStringLiteral("Total Agente:"), 1).value(0), QStringLiteral("4"));
}

TEST_F(LayoutTest, ParallelPlansPrintTheSamePages)
{
    // The server does make parallel plans for the statement when told to
    // (and knows how small the tables are).
    layoutDatabase().exec("ANALYZE");
    Query plan(db_);
    QStringList explain = sqlOf(QStringLiteral("Q_Relatorio"));
    explain.prepend(QStringLiteral("EXPLAIN"));
    plan.setSql(explain);
    conn_.exec(kParallelPlans);
    period("01/06/2026", "30/09/2026");
    AbrirConsulta(plan, print_.filters);
    QString plans;
    for (std::size_t r = 0; r < plan.recordCount(); ++r) {
        const std::string_view line = plan.rows().value(r, 0);
        plans += QString::fromUtf8(line.data(), qsizetype(line.size())) + u'\n';
    }
    EXPECT_TRUE(plans.contains(QStringLiteral("Gather"))) << plans.toStdString();
    conn_.exec(kSerialPlans);

    for (const ReportTypeEntry& type : reportTypes()) {
        SCOPED_TRACE(layoutName(type.layout).toStdString());
        const auto serial = pageTexts(*print(layoutName(type.layout), type.sales.query));
        conn_.exec(kParallelPlans);
        const auto parallel = pageTexts(*print(layoutName(type.layout), type.sales.query));
        conn_.exec(kSerialPlans);
        ASSERT_GT(serial.size(), 0u);
        ASSERT_EQ(parallel.size(), serial.size());
        for (std::size_t p = 0; p < serial.size(); ++p)
            EXPECT_EQ(parallel[p], serial[p]) << "page " << p + 1;
    }
}
