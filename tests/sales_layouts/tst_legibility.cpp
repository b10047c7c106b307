// Every layout printed at the sizes of a large group (fixtures/novembro.sql: a
// company in guaranis, amounts of 15 digits, a description of 100
// characters, a grid of 40 product lines): no two texts overprint on any
// page, every figure prints whole, and one picture of each layout, drawn
// from its PDF by pdftoppm, stays in the test output to be looked at.
#include "tests/sales_layouts/layout_test.h"

#include "report_engine/overlap_check.h"
#include "report_engine/pdf_device.h"
#include "report_engine/report.h"
#include "tests/support/program_run.h"

#include <QDir>
#include <QFileInfo>

using namespace korva;
using namespace korva::test;

namespace {

class LegibilityTest : public LayoutTest {
protected:
    LegibilityTest()
    {
        period("03/11/2026", "06/11/2026");
        print_.filters.filtrarMoeda = 3; // the guarani
        print_.header.txtFiltrarMoeda = QStringLiteral("GUARANI");
        report::setOverlapCheck(true);
    }
};

} // namespace

TEST_F(LegibilityTest, NoTextOverprintsAnotherOnAnyPageOfAnyLayout)
{
    for (const bool priceTables : {false, true})
        for (const PrintedLayout& p : kPrintedLayouts) {
            SCOPED_TRACE(std::string(p.layout) + (priceTables ? " with the price tables" : ""));
            print_.filters.exibirTabelaPreco = priceTables;
            try {
                const auto doc = print(QLatin1String(p.layout), QLatin1String(p.source));
                // The page "Conciliação" was made, and checked, with the statement's.
                EXPECT_GT(spotOf(*doc, QStringLiteral("Conciliação")).page, 1);
            } catch (const report::OverlappingText& e) {
                ADD_FAILURE() << e.what();
            }
        }
}

TEST_F(LegibilityTest, EveryFigureOfFifteenDigitsPrintsWhole)
{
    const auto doc = printDetailed();
    // A sale's gross, the period's and its net line's.
    for (const char* figure : {"9.878.716.050,48", "3.161.189.136.153,60", "3.158.226.173.190,30"}) {
        SCOPED_TRACE(figure);
        EXPECT_FALSE(spotsOf(*doc, QString::fromLatin1(figure)).empty());
    }
}

// The first page of each layout, and the page "Conciliação" of the
// detailed one.
TEST_F(LegibilityTest, EachLayoutLeavesAPictureOfItsFirstPage)
{
    const QString folder = QString::fromStdString(outputDir()) + "/legibility";
    QDir().mkpath(folder);
    auto picture = [&](const QString& pdf, int page, const QString& stem) {
        const ProgramRun r =
            runProgram(QStringLiteral("pdftoppm"), {"-png", "-r", "110", "-f", QString::number(page), "-l",
                                                    QString::number(page), "-singlefile", pdf, stem});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_GT(QFileInfo(stem + ".png").size(), 10000);
    };
    for (const PrintedLayout& p : kPrintedLayouts) {
        SCOPED_TRACE(p.layout);
        const auto doc = print(QLatin1String(p.layout), QLatin1String(p.source));
        const QString pdf = folder + "/" + p.layout + ".pdf";
        report::exportPdf(layouts_->find(QLatin1String(p.layout))->report(), pdf);
        picture(pdf, 1, folder + "/" + p.layout);
        if (p.layout == std::string_view("PPR_ResultadoVenda"))
            picture(pdf, spotOf(*doc, QStringLiteral("Conciliação")).page, folder + "/Conciliacao");
    }
}

// Every page of the detailed statement's sales tells whose lines it holds: the date's
// bar (marked when continued), and under an agent's bar the column headings.
TEST_F(LegibilityTest, EveryPageOfTheDetailedStatementShowsItsDateAgentAndHeadings)
{
    const auto doc = printDetailed();
    const int reconciliation = spotOf(*doc, QStringLiteral("Conciliação")).page;
    ASSERT_GT(reconciliation, 3);
    for (int page = 1; page < reconciliation; ++page) {
        SCOPED_TRACE(page);
        QStringList texts;
        for (const Spot& s : spots(*doc))
            if (s.page == page)
                texts << s.text;
        const bool holdsSales = std::any_of(texts.begin(), texts.end(), [](const QString& t) {
            return t.size() == 5 && t.startsWith(QStringLiteral("900")); // a product's code
        });
        if (!holdsSales)
            continue; // the period's totals and returns
        EXPECT_TRUE(texts.contains(QStringLiteral("Data Faturamento:")));
        const bool continued = std::any_of(texts.begin(), texts.end(), [](const QString& t) {
            return t.endsWith(QStringLiteral("/2026 (continuação)"));
        });
        if (page == 1) {
            EXPECT_FALSE(continued);
        }
    }
    EXPECT_FALSE(spotsOf(*doc, QStringLiteral("03/11/2026 (continuação)")).empty());
    // A page that continues an agent's lines repeats the agent and the headings.
    const Spot continued = spotOf(*doc, QStringLiteral("03/11/2026 (continuação)"));
    QStringList onPage;
    for (const Spot& s : spots(*doc))
        if (s.page == continued.page)
            onPage << s.text;
    EXPECT_TRUE(onPage.contains(QStringLiteral("Agente:")));
    EXPECT_TRUE(onPage.contains(QStringLiteral("Produto")));
    EXPECT_TRUE(onPage.contains(QStringLiteral("Margem de")));
}

// With the price-table option the grid has a row per product line and
// table: each row tells its table beside the currency.
TEST_F(LegibilityTest, WithThePriceTablesTheGridsRowsTellTheirTable)
{
    print_.filters.exibirTabelaPreco = true;
    const auto doc = print(QStringLiteral("PPR_ResultadoVendaResumo"), QStringLiteral("Q_RelatorioSomenteResumo"));
    // Products of even lines sell at table 001, of odd lines at 002; line 1
    // has a row more, its return at table 001.
    EXPECT_EQ(spotsOf(*doc, QStringLiteral("001")).size(), 21u);
    EXPECT_EQ(spotsOf(*doc, QStringLiteral("002")).size(), 20u);
    // In the currency's cell, at its left (the overlap check keeps them apart).
    const Spot table = spotOf(*doc, QStringLiteral("002"));
    const Spot currency = spotOf(*doc, QStringLiteral("G$"));
    EXPECT_EQ(table.rect.left(), currency.rect.left());
    EXPECT_EQ(table.rect.width(), currency.rect.width());
    EXPECT_EQ(table.style.align, report::Align::Left);

    print_.filters.exibirTabelaPreco = false;
    const auto plain = print(QStringLiteral("PPR_ResultadoVendaResumo"), QStringLiteral("Q_RelatorioSomenteResumo"));
    EXPECT_TRUE(spotsOf(*plain, QStringLiteral("002")).empty());
}
