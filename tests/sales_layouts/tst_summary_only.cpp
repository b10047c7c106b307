// PPR_ResultadoVendaResumo on the July fixture: the product-line grid under
// the header block, a row of bordered cells per line, the sums; a period of
// one line whose sums repeat it.
#include "tests/sales_layouts/layout_test.h"

#include "report_engine/report.h"
#include "tests/support/qt_print.h"

using namespace korva;
using namespace korva::test;

namespace {

class SummaryOnlyTest : public LayoutTest {
protected:
    std::shared_ptr<report::Document> printSummary()
    {
        return print(QStringLiteral("PPR_ResultadoVendaResumo"), QStringLiteral("Q_RelatorioSomenteResumo"));
    }
};

} // namespace

TEST_F(SummaryOnlyTest, TheGridStandsUnderTheHeaderBlockARowOfCellsPerLine)
{
    period("01/07/2026", "31/07/2026");
    const auto doc = printSummary();
    // One page, then the margin chart's and the reconciliation's.
    ASSERT_EQ(spotOf(*doc, QStringLiteral("Margem por Linha de Produto")).page, 2);
    ASSERT_EQ(spotOf(*doc, QStringLiteral("Conciliação")).page, 3);
    EXPECT_EQ(notInOrder(*doc, {"Resumo por Linha de Produção",
                                "(+) Faturamento",
                                "(-) Devolução/Bonificação",
                                "(=) Total",
                                "Linha Produto",
                                "Moeda",
                                "Qtde",
                                "Peso",
                                "Venda Bruta",
                                "Venda Líquida",
                                "Qtde",
                                "Peso",
                                "Valor Bruto",
                                "Valor Líquido",
                                "Qtde",
                                "Peso",
                                "Total Bruto",
                                "Total Líquido",
                                "Médio Bruto",
                                "AVES",
                                "BOVINOS",
                                "SUINOS"}),
              QStringList());
    EXPECT_NEAR(spotOf(*doc, QStringLiteral("Resumo por Linha de Produção")).rect.top(), 56.7 + 0.6 + kMargin,
                kTolerance);
    EXPECT_NEAR(spotOf(*doc, QStringLiteral("(+) Faturamento")).rect.top(), 62.0 + kMargin, kTolerance);
    const Spot heading = spotOf(*doc, QStringLiteral("Linha Produto"));
    EXPECT_NEAR(heading.rect.top(), 66.2 + kMargin, kTolerance);
    EXPECT_NEAR(heading.rect.left(), 2.1 + kMargin, kTolerance);
    EXPECT_EQ(spotOf(*doc, QStringLiteral("Médio Bruto")).style.align, report::Align::Right);

    // Rows of 3.7 mm under the page header of 69.8; every cell a bordered
    // white box; the currency in Arial 5, the rest in Arial 7.
    const Spot aves = spotOf(*doc, QStringLiteral("AVES"));
    EXPECT_NEAR(aves.rect.left(), 2.1 + kMargin, kTolerance);
    EXPECT_NEAR(aves.rect.top(), 69.8 + 0.3 + kMargin, kTolerance);
    EXPECT_EQ(aves.style.font.size, 7);
    EXPECT_EQ(spotOf(*doc, QStringLiteral("R$")).style.font.size, 5);
    int cells = 0;
    for (const report::DisplayItem& item : doc->page(0)->items()) {
        const QRectF at = report::Page::rectMm(item);
        if (item.kind == report::ItemKind::Box && std::abs(at.top() - (69.8 + kMargin)) < kTolerance) {
            EXPECT_EQ(doc->style(item.style).fill, QColor(Qt::white));
            EXPECT_TRUE(doc->style(item.style).hasPen);
            ++cells;
        }
    }
    EXPECT_EQ(cells, 15);
    EXPECT_EQ(joined(lineOf(*doc, QStringLiteral("BOVINOS"))),
              "R$ | 6 | 67,000 | 3.081,00 | 2.422,37 | 4 | 18,000 | 845,00 | 674,89 | 2 | 49,000 | 2.236,00 | 1.747,48"
              " | 45,63");

    // The sums, bold, one row further; the average gross price per kg of
    // the whole period, 2,234.00 over 47.3 kg.
    const Spot sum = spotOf(*doc, QStringLiteral("16"));
    EXPECT_NEAR(sum.rect.top(), aves.rect.top() + 3 * 3.7, kTolerance);
    EXPECT_TRUE(sum.style.font.bold);
    EXPECT_EQ(
        joined(lineOf(*doc, QStringLiteral("16"))),
        "72,000 | 3.161,00 | 2.486,17 | 12 | 24,700 | 927,00 | 748,39 | 4 | 47,300 | 2.234,00 | 1.737,78 | 47,23");
}

// 20/07 to 21/07: ALCATRA sold and returned, one line; the sums repeat it.
TEST_F(SummaryOnlyTest, OneProductLinePrintsOneRowAndTheSumsRepeatIt)
{
    period("20/07/2026", "21/07/2026");
    const auto doc = printSummary();
    const Spot line = spotOf(*doc, QStringLiteral("BOVINOS"));
    QStringList row = textsOnLine(*doc, 1, line.rect.top());
    ASSERT_EQ(row.size(), 15);
    row.removeAt(1); // R$
    EXPECT_EQ(row.takeFirst(), "BOVINOS");
    EXPECT_EQ(textsOnLine(*doc, 1, line.rect.top() + 3.7), row);
    EXPECT_EQ(row.last(), "50,00") << "750.00 over 15 kg";
}
