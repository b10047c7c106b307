// The returns-only layouts on the June returns: the analytic one with its
// headings under every type bar and its own sums, the summarised ones with
// their headings on every page and their source's totals; the reason bands
// only with the reason split.
#include "tests/sales_layouts/layout_test.h"

#include "report_engine/report.h"
#include "reports/sales_result/layouts/layout_formats.h"

#include <QLocale>

using namespace korva;
using namespace korva::test;

namespace {

// Prints each returns-only layout for one June period and checks the resulting document by the
// text and position of what was drawn. A table entry pairs a layout with the query that feeds it,
// and both names go to print together. The period and the filters have to be set before print,
// since the document reflects them as they stood then. Expected positions are written without the
// page margin, which each check adds.
struct ReturnsLayout {
    const char* layout;
    const char* source;
    // Expected left edge of the warehouse caption, before kMargin is added; it differs by layout,
    // 167.7 against 175.9 for the two summarised ones.
    double rightValues;
};

const ReturnsLayout kAnalitico{"ppReportDevAnalitico", "Q_Devolucoes", 170.1};
const ReturnsLayout kSintetico{"ppReportDevSintetico", "Q_DevolucaoSintetico", 167.7};
const ReturnsLayout kCliente{"ppReportDevSinteticoCliente", "Q_DevolucaoSinteticoCliente", 175.9};

} // namespace

// 02/06 to 10/06: a bonus type of two lines and a returns type of four
// under three reasons. The grand mean of the average weights is that of the
// six lines (14.40 / 6), not of the types' means.
TEST_F(LayoutTest, AnalyticReturnsListThePeriodByTypeAndReasonWithHeadingsUnderEachType)
{
    period("02/06/2026", "10/06/2026");
    const auto doc = print(QLatin1String(kAnalitico.layout), QLatin1String(kAnalitico.source));
    // Repeated texts stand for successive occurrences: "Total Motivo Devolução" closes
    // BONIFICACAO, AVARIA and QUEBRA DE PESO in turn, and the second "Acréscimo" belongs to the
    // second type's headings.
    EXPECT_EQ(notInOrder(*doc, {"Devoluções / Bonificações", "Acréscimo", "BONIFICACAO COMERCIAL", "BONIFICACAO",
                                "ALCATRA", "LINGUICA", "Total Motivo Devolução",
                                "Total BONIFICACAO COMERCIAL:", "Acréscimo", "DEVOLUÇÃO", "AVARIA", "PICANHA",
                                "LINGUICA", "FRANGO", "Total Motivo Devolução", "QUEBRA DE PESO",
                                "Total Motivo Devolução", "Total DEVOLUÇÃO:", "Total Devoluções/Bonificações"}),
              QStringList());
    EXPECT_EQ(spotsOf(*doc, QStringLiteral("Acréscimo")).size(), 2u);
    EXPECT_NEAR(topOf(*doc, QStringLiteral("Devoluções / Bonificações")), 50.3 + 0.5 + kMargin, kTolerance);
    // The heading "Qtde" lies 6.6 below the top of its type header, so subtracting that gives the
    // header's own top, from which the type's name is then measured.
    const double type = topOf(*doc, QStringLiteral("Qtde")) - 6.6; // the first type header
    EXPECT_NEAR(type, 55.0 + kMargin, kTolerance);
    EXPECT_NEAR(topOf(*doc, QStringLiteral("BONIFICACAO COMERCIAL")), type + 11.3, kTolerance);
    const auto reason = spotsOf(*doc, QStringLiteral("AVARIA"));
    ASSERT_FALSE(reason.empty());
    EXPECT_NEAR(reason[0].rect.left(), 10.8 + kMargin, kTolerance);
    // Only the leading cells are compared. The mean tells the two ways of averaging apart: 14.40 /
    // 6 lines gives 2,40, while total weight over units, 22.950 / 12, would print 1,91.
    EXPECT_TRUE(
        joined(lineOf(*doc, QStringLiteral("Total Devoluções/Bonificações"))).startsWith("12 | 22,950 | 2,40 | "))
        << joined(lineOf(*doc, QStringLiteral("Total Devoluções/Bonificações"))).toStdString();
}

// Headings in the page header (rows at 55.6, 58.5, 61.1, rules at 64.3);
// the summary prints the source's own period totals in the detail formats.
TEST_F(LayoutTest, SummarisedReturnsPrintHeadingsOnEveryPageAndTheirSourcesTotals)
{
    period("02/06/2026", "10/06/2026");
    const NumberSymbols symbols = NumberSymbols::of(QLocale());
    for (const ReturnsLayout& l : {kSintetico, kCliente}) {
        SCOPED_TRACE(l.layout);
        const auto doc = print(QLatin1String(l.layout), QLatin1String(l.source));
        EXPECT_NEAR(topOf(*doc, QStringLiteral("Qtde")), 61.1 + kMargin, kTolerance);
        EXPECT_NEAR(topOf(*doc, QStringLiteral("Peso"), 1), 58.5 + kMargin, kTolerance);
        EXPECT_NEAR(topOf(*doc, QStringLiteral("Valor Total")), 55.6 + kMargin, kTolerance);
        const auto warehouse = spotsOf(*doc, QStringLiteral("1 - CAMARA FRIA"));
        ASSERT_FALSE(warehouse.empty());
        EXPECT_NEAR(warehouse[0].rect.left(), l.rightValues + kMargin, kTolerance);

        // The query still holds the rows of the print just made, so this has to follow print for
        // the same layout; the period totals are read from its first row.
        Query& source = query(QLatin1String(l.source));
        source.first();
        // Goes through decimal text rather than a double, so the expected figure is rounded only
        // by the display format. The column must hold a number, because the parse result is
        // dereferenced directly.
        auto shown = [&](const char* column, const QString& format) {
            return DisplayFormat(format).formatNumber(
                *Decimal::parse(source.fieldByName(QLatin1String(column)).asDecimalText()), symbols);
        };
        using namespace formats;
        // The order is that of the printed cells from left to right, as the whole line is compared
        // at the end: 13 cells for the first layout, 12 by client.
        QStringList totals{
            shown("QUANTIDADE_GERAL", kWhole), shown("PESO_GERAL", kThree),     shown("PESO_MEDIO_GERAL", kTwo),
            shown("VENDA_BRUTA_GERAL", kTwo),  shown("FRETE_GERAL", kThree),    shown("COMISSAO_GERAL", kThree),
            shown("ICMS_GERAL", kTwo),         shown("PIS_COFINS_GERAL", kTwo), shown("STIPI_GERAL", kTwo)};
        // Compares pointers, not letters. It works because the loop's copy of the entry keeps the
        // same pointer as the constant.
        if (l.layout == kSintetico.layout)
            totals << "0,00"; // BONIFICACAO, ending at 215.9 mm
        totals << shown("DESPESAS_ACESSORIAS_GERAL", kTwo) << shown("TOTAL_VENDA_LIQUIDA_GERAL", kTwo)
               << shown("CUSTO_TOTAL_GERAL", kTwo);
        EXPECT_EQ(joined(lineOf(*doc, QStringLiteral("Total Devoluções/Bonificações"))), joined(totals));
    }
    // Clients group the products within a reason, so LINGUICA of client 100 comes before ALCATRA
    // of client 102, the reverse of the analytic order.
    const auto byClient = print(QLatin1String(kCliente.layout), QLatin1String(kCliente.source));
    EXPECT_EQ(notInOrder(*byClient, {"BONIFICACAO COMERCIAL", "BONIFICACAO", "Cliente:", "100 - CLIENTE A LTDA",
                                     "LINGUICA", "Total Cliente", "Cliente:", "102 - CLIENTE B LTDA", "ALCATRA",
                                     "Total Cliente", "Total Motivo Devolução", "Total BONIFICACAO COMERCIAL:"}),
              QStringList());
}

TEST_F(LayoutTest, ReturnsOnlyLayoutsPrintReasonBandsOnlyWithTheReasonSplit)
{
    period("02/06/2026", "10/06/2026");
    for (const ReturnsLayout& l : {kAnalitico, kSintetico, kCliente}) {
        SCOPED_TRACE(l.layout);
        // The filter is the only thing changed between the two prints, so any difference between
        // them comes from the reason split.
        print_.filters.quebraMotivoDevolucao = true;
        const auto split = print(QLatin1String(l.layout), QLatin1String(l.source));
        print_.filters.quebraMotivoDevolucao = false;
        const auto merged = print(QLatin1String(l.layout), QLatin1String(l.source));
        // One total for each of the period's three reasons, whichever layout prints them.
        EXPECT_EQ(spotsOf(*split, QStringLiteral("Total Motivo Devolução")).size(), 3u);
        EXPECT_TRUE(spotsOf(*merged, QStringLiteral("Total Motivo Devolução")).empty());
        EXPECT_TRUE(spotsOf(*merged, QStringLiteral("AVARIA")).empty());
        // Merging the reasons may drop bands but must not move any amount: type totals and the
        // grand total have to read the same, cell by cell, in both prints.
        for (const char* total : {"Total BONIFICACAO COMERCIAL:", "Total DEVOLUÇÃO:", "Total Devoluções/Bonificações"})
            EXPECT_EQ(joined(lineOf(*merged, QString::fromUtf8(total))),
                      joined(lineOf(*split, QString::fromUtf8(total))))
                << total;
    }
}
