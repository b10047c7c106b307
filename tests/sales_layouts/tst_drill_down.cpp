// From a printed total line to the rows behind it, on the June fixture
// (02/06 to 04/06): five sales items (6001 with PICANHA 1.114,00 and
// COSTELA 457,50 by agent 1, 6002 LINGUICA 96,00 by agent 2 on 02/06; 6003
// LINGUICA 80,00 on 03/06; 6004 ALCATRA 617,25 on 04/06) and the returns and
// bonus sales of 02/06 (500,00, 105,00 and 40,00) and 03/06 (12,00). Each
// line lists exactly the rows whose sum it prints, net lines the returns
// with a minus sign, and the sums match what the line prints.
#include "tests/sales_layouts/layout_test.h"

#include "reports/sales_result/layouts/statement_layout.h"

using namespace korva;
using namespace korva::test;

namespace {

struct LineCase {
    const char* reason;
    const char* caption; // a text printed on the line
    std::size_t occurrence;
    std::size_t items;
    std::size_t deducted; // items with a minus sign
    const char* gross;    // the signed sum of the items' gross sales
    // Where the sum differs from what the line prints ("figure sum-less-printed",
    // figures numbered as Figure): the quantity of a return under a reason
    // that breaks by weight (7002) counts in Q_Total, not in the lists; a
    // net line's margin is its net sale less its cost (1.212,16 - 620,625
    // on 02/06), the items' margins are each rounded (COSTELA's 174,225 to
    // 174,23), 0,01 more.
    const char* differences = "";
};

class DrillDownTest : public LayoutTest {
protected:
    // The rows behind the line printing the n-th `caption`, as the preview
    // asks the layout for them.
    std::optional<DrillDown> behind(const QString& layout, const report::Document& doc, const QString& caption,
                                    std::size_t n)
    {
        const Spot spot = spotOf(doc, caption, n);
        if (spot.page == 0)
            return std::nullopt;
        const double y = spot.rect.center().y();
        const report::LineRows* line = doc.page(spot.page - 1)->lineRowsAt(y);
        if (!line)
            return std::nullopt;
        return layouts_->find(layout)->drillDown(*line, y);
    }

    void check(const QString& layout, const report::Document& doc, const LineCase& c)
    {
        SCOPED_TRACE(c.reason);
        const auto drill = behind(layout, doc, QString::fromUtf8(c.caption), c.occurrence);
        ASSERT_TRUE(drill);
        EXPECT_EQ(drill->items.size(), c.items);
        EXPECT_EQ(std::size_t(std::count_if(drill->items.begin(), drill->items.end(),
                                            [](const DrillItem& i) { return i.sign < 0; })),
                  c.deducted);
        const Figures sums = signedSums(drill->items);
        EXPECT_EQ(sums[std::size_t(Figure::VendaBruta)].rounded(2).toString(), QString::fromLatin1(c.gross));
        QStringList found;
        for (const FigureDifference& d : differences(*drill))
            found << QStringLiteral("%1 %2").arg(int(d.figure)).arg(d.difference.toString());
        EXPECT_EQ(found.join(QStringLiteral("; ")), QString::fromLatin1(c.differences)) << drill->caption.toStdString();
    }
};

} // namespace

TEST_F(DrillDownTest, EveryTotalOfTheDetailedStatementListsTheRowsItSums)
{
    period("02/06/2026", "04/06/2026");
    const auto doc = printDetailed();
    const LineCase cases[] = {
        {"agent 1 on 02/06: both items of 6001", "Total Agente:", 0, 2, 0, "1571.50"},
        {"agent 2 on 02/06", "Total Agente:", 1, 1, 0, "96.00"},
        {"the date 02/06", "Total Data:", 0, 3, 0, "1667.50"},
        {"the date 03/06", "Total Data:", 1, 1, 0, "80.00"},
        {"02/06's returns and bonus sale", "Total Devoluções/Bonificações:", 0, 3, 0, "645.00"},
        {"02/06's net: its sales less its returns", "Total Líquido:", 0, 6, 3, "1022.50", "5 0.01"},
        {"04/06's net, no returns", "Total Líquido:", 2, 1, 0, "617.25"},
        {"the period's sales", "Total Vendas Período:", 0, 5, 0, "2364.75"},
        {"the period's returns", "Total Dev./Bonificações Período:", 0, 4, 0, "657.00", "0 -1.000"},
        {"the period's net", "Total Líquido Período:", 0, 9, 4, "1707.75", "0 1.000; 5 0.01"},
    };
    for (const LineCase& c : cases)
        check(QStringLiteral("PPR_ResultadoVenda"), *doc, c);

    const auto agent = behind(QStringLiteral("PPR_ResultadoVenda"), *doc, QStringLiteral("Total Agente:"), 0);
    ASSERT_TRUE(agent);
    EXPECT_EQ(agent->caption, QStringLiteral("Total Agente: 1 - ANA REPRESENTACOES"));
    for (const DrillItem& item : agent->items) {
        EXPECT_EQ(item.nota, QStringLiteral("6001"));
        EXPECT_EQ(item.serie, QStringLiteral("1"));
        EXPECT_EQ(item.data, QDate(2026, 6, 2));
    }
    EXPECT_FALSE(behind(QStringLiteral("PPR_ResultadoVenda"), *doc, QStringLiteral("Data Faturamento:"), 0))
        << "a header is no total";
}

TEST_F(DrillDownTest, EveryLineOfTheSummarisedStatementsListsTheItemsBehindIt)
{
    period("02/06/2026", "04/06/2026");
    const QString byProduct = QStringLiteral("PPR_ResultadoVendaSintetico");
    const auto products = print(byProduct, QStringLiteral("Q_RelatorioSintetico"));
    const LineCase productCases[] = {
        {"LINGUICA: 6002 and 6003", "LINGUICA", 0, 2, 0, "176.00"},
        {"PICANHA: 6001's item", "PICANHA", 0, 1, 0, "1114.00"},
        {"the period", "Total Geral:", 0, 5, 0, "2364.75"},
        {"the period's returns block", "Total Devoluções/Bonificações:", 0, 4, 0, "657.00"},
        {"the period's net", "Total Líquido:", 0, 9, 4, "1707.75", "5 0.01"},
        {"the summary's SUINOS: 6002 and 6003 less 7003 and 7004", "SUINOS", 0, 4, 2, "124.00"},
    };
    for (const LineCase& c : productCases)
        check(byProduct, *products, c);

    const QString byClient = QStringLiteral("PPR_ResultadoVendaSinteticoCliente");
    const auto clients = print(byClient, QStringLiteral("Q_RelatorioSinteticoCliente"));
    const LineCase clientCases[] = {
        {"client 100: 6001's two items", "Total Cliente:", 0, 2, 0, "1571.50"},
        {"client 101: 6003 and 6004", "Total Cliente:", 1, 2, 0, "697.25"},
        {"client 101's LINGUICA: 6003 alone", "LINGUICA", 0, 1, 0, "80.00"},
        {"client 102's LINGUICA: 6002 alone", "LINGUICA", 1, 1, 0, "96.00"},
        {"the period", "Total Geral:", 0, 5, 0, "2364.75"},
        {"the period's net", "Total Líquido:", 0, 9, 4, "1707.75", "5 0.01"},
    };
    for (const LineCase& c : clientCases)
        check(byClient, *clients, c);

    const QString summaryOnly = QStringLiteral("PPR_ResultadoVendaResumo");
    const auto summary = print(summaryOnly, QStringLiteral("Q_RelatorioSomenteResumo"));
    check(summaryOnly, *summary, {"SUINOS alone: 6002 and 6003 less 7003 and 7004", "SUINOS", 0, 4, 2, "124.00"});
    check(summaryOnly, *summary,
          {"BOVINOS: 6001's two items and 6004 less 7001 and 7002", "BOVINOS", 0, 5, 2, "1583.75", "0 1.000"});

    const auto one = behind(byClient, *clients, QStringLiteral("LINGUICA"), 0);
    ASSERT_TRUE(one);
    ASSERT_EQ(one->items.size(), 1u);
    EXPECT_EQ(one->items[0].nota, QStringLiteral("6003"));
    EXPECT_EQ(one->items[0].cliente, QStringLiteral("101 - A2"));
}

// 10/06 has a return (7005, FRANGO 42,00) and a bonus sale (7006, ALCATRA
// 60,00) and no sales: the returns-only statement's total lists both.
TEST_F(DrillDownTest, TheReturnsOnlyStatementsTotalListsItsRows)
{
    period("10/06/2026", "10/06/2026");
    const QString layout = QStringLiteral("ppReportDevAnalitico");
    const auto doc = print(layout, QStringLiteral("Q_Devolucoes"));
    check(layout, *doc, {"the list's total", "Total Devoluções/Bonificações", 0, 2, 0, "102.00"});
}
