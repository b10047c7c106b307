// The summarised statements on the July fixture: by product with its
// returns block, net line and summary by product line; by client with a
// client of two products and one of one; the net line of the period in its
// edge cases; the reason bands on and off.
#include "tests/sales_layouts/layout_test.h"

#include "report_engine/report.h"
#include "tests/support/qt_print.h"

#include <algorithm>

using namespace korva;
using namespace korva::test;

namespace {

const QString kByProduct = QStringLiteral("PPR_ResultadoVendaSintetico");
const QString kByClient = QStringLiteral("PPR_ResultadoVendaSinteticoCliente");

class SummarisedTest : public LayoutTest {
protected:
    std::shared_ptr<report::Document> printByProduct()
    {
        return print(kByProduct, QStringLiteral("Q_RelatorioSintetico"));
    }
    std::shared_ptr<report::Document> printByClient()
    {
        return print(kByClient, QStringLiteral("Q_RelatorioSinteticoCliente"));
    }
    std::shared_ptr<report::Document> printEither(bool byClient)
    {
        return byClient ? printByClient() : printByProduct();
    }
};

} // namespace

// July: four products, the period's totals, the returns block of the
// period, the net line under it, then the summary by product line, which
// does not fit under the net line and starts the next page whole.
TEST_F(SummarisedTest, ByProductPrintsItsLinesTheReturnsTheNetAndTheProductLines)
{
    period("01/07/2026", "31/07/2026");
    const auto doc = printByProduct();
    EXPECT_EQ(notInOrder(*doc, {"Produto",
                                "Desconto",
                                "100",
                                "PICANHA",
                                "101",
                                "ALCATRA",
                                "200",
                                "LINGUICA",
                                "400",
                                "COSTELA BOVINA JANELA RESFRIADA",
                                "Total Geral:",
                                "78,65 %",
                                "Devoluções / Bonificações",
                                "Despesas",
                                "BONIFICACAO COMERCIAL",
                                "BONIFICACAO",
                                "Total Motivo Devolução:",
                                "Total BONIFICACAO COMERCIAL:",
                                "DEVOLUÇÃO",
                                "AVARIA",
                                "PICANHA",
                                "FRANGO",
                                "Total Motivo Devolução:",
                                "QUEBRA DE PESO",
                                "Total Motivo Devolução:",
                                "Total DEVOLUÇÃO:",
                                "Total Devoluções/Bonificações:",
                                "Total Líquido:",
                                "Resumo por Linha de Produção",
                                "(+) Faturamento",
                                "(-) Devolução/Bonificação",
                                "(=) Total",
                                "Linha Produto",
                                "AVES",
                                "BOVINOS",
                                "SUINOS"}),
              QStringList());

    // The headings in the page header; the first line right under it.
    EXPECT_NEAR(spotOf(*doc, QStringLiteral("Valor Total")).rect.top(), 51.3 + kMargin, kTolerance);
    EXPECT_NEAR(spotOf(*doc, QStringLiteral("Qtde")).rect.top(), 56.9 + kMargin, kTolerance);
    EXPECT_EQ(spotOf(*doc, QStringLiteral("Qtde")).style.font.size, 6);
    EXPECT_NEAR(spotOf(*doc, QStringLiteral("PICANHA")).rect.top(), 60.6 + kMargin, kTolerance);
    const Spot total = spotOf(*doc, QStringLiteral("Total Geral:"));
    EXPECT_NEAR(total.rect.right(), 47.0 + kMargin, kTolerance);
    EXPECT_EQ(total.style.font.size, 7);
    EXPECT_TRUE(total.style.font.bold);
    // 16 units, 72 kg; the mean weight 4.50 is of the period, not of the lines.
    EXPECT_EQ(joined(lineOf(*doc, QStringLiteral("Total Geral:")).mid(0, 3)), "16 | 72,000 | 4,50");

    // The block 12.7 mm into the summary, the net line under its last band.
    const double summary = total.rect.top() - 1.3;
    EXPECT_NEAR(spotOf(*doc, QStringLiteral("Devoluções / Bonificações")).rect.top(), summary + 12.7 + 1.0, kTolerance);
    const Spot returnsTotal = spotOf(*doc, QStringLiteral("Total Devoluções/Bonificações:"));
    const Spot net = spotOf(*doc, QStringLiteral("Total Líquido:"));
    EXPECT_EQ(net.page, returnsTotal.page);
    EXPECT_NEAR(net.rect.top(), returnsTotal.rect.top() + 5.6, kTolerance);
    // 16 - 11 units, 72 - 24.7 kg, 47.3 / 5 kg a unit; 2,486.17 - 740.89 of
    // net sale, less 1,151.40 of cost, 593.88 over 2,234.00 of gross sale.
    EXPECT_EQ(joined(lineOf(*doc, QStringLiteral("Total Líquido:"))),
              "5 | 47,300 | 9,46 | 2.234,00 | 44,960 | 202,32 | 207,94 | 2,00 | 10,00 | 4,00 | 1.745,28 | 1.151,40"
              " | 593,88 | 26,58");

    // The block's total nets the returns with the sales rule (ST/IPI and
    // discount deducted too), its lines with the returns rule: 40.00 +
    // 708.39 summed, 740.89 printed, the 5.00 of ST/IPI and the 2.50 of
    // discount of the PICANHA return apart. BONIFICACAO ends at 194.5.
    EXPECT_EQ(lineOf(*doc, QStringLiteral("Total BONIFICACAO COMERCIAL:")).value(10), "40,00");
    EXPECT_EQ(lineOf(*doc, QStringLiteral("Total DEVOLUÇÃO:")).value(10), "708,39");
    EXPECT_EQ(lineOf(*doc, QStringLiteral("Total Devoluções/Bonificações:")).value(11), "740,89");
    std::vector<double> bonificacao;
    for (const Spot& s : spotsOf(*doc, QStringLiteral("0,00"))) {
        const bool onTheLine = s.page == returnsTotal.page && std::abs(s.rect.top() - returnsTotal.rect.top()) < 0.5;
        if (onTheLine && s.rect.right() > 188.1 + kMargin && s.rect.right() < 202.0 + kMargin)
            bonificacao.push_back(s.rect.right() - kMargin);
    }
    ASSERT_EQ(bonificacao.size(), 1u);
    EXPECT_NEAR(bonificacao[0], 194.5, kTolerance);

    // The summary by product line, whole on the next page.
    const auto title = spotsOf(*doc, QStringLiteral("Resumo por Linha de Produção"));
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].page, net.page + 1);
    EXPECT_NEAR(title[0].rect.top(), 60.6 + kMargin + 3.2 + 0.6, kTolerance);
    for (const char* text : {"(=) Total", "AVES", "SUINOS", "47,23"})
        EXPECT_EQ(spotOf(*doc, QString::fromUtf8(text)).page, title[0].page) << text;
    // AVES, returned and not sold: its net columns negative, no average.
    EXPECT_EQ(joined(lineOf(*doc, QStringLiteral("AVES"))),
              "R$ | 0 | 0,000 | 0,00 | 0,00 | 3 | 4,200 | 42,00 | 33,50 | -3 | -4,200 | -42,00 | -33,50 | 0,00");
}

// July by client: client 100 with two products, 101 and 102 with one; each
// client's bar, lines and totals; the returns block by type, reason and
// client.
TEST_F(SummarisedTest, ByClientGroupsTheLinesOfEachClientWithTheirTotals)
{
    period("01/07/2026", "31/07/2026");
    const auto doc = printByClient();
    EXPECT_EQ(notInOrder(*doc, {"Cliente:",
                                "100 - A",
                                "100",
                                "PICANHA",
                                "400",
                                "COSTELA BOVINA JANELA RESFRIADA",
                                "Total Cliente:",
                                "Cliente:",
                                "101 - A2",
                                "101",
                                "ALCATRA",
                                "Total Cliente:",
                                "Cliente:",
                                "102 - B",
                                "200",
                                "LINGUICA",
                                "Total Cliente:",
                                "Total Geral:",
                                "Devoluções / Bonificações",
                                "BONIFICACAO COMERCIAL",
                                "BONIFICACAO",
                                "Cliente:",
                                "100 - CLIENTE A LTDA",
                                "LINGUICA",
                                "Total Cliente:",
                                "Total Motivo Devolução:",
                                "Total BONIFICACAO COMERCIAL:",
                                "DEVOLUÇÃO",
                                "AVARIA",
                                "Cliente:",
                                "100 - CLIENTE A LTDA",
                                "PICANHA",
                                "Total Cliente:",
                                "Cliente:",
                                "101 - CLIENTE A FILIAL LTDA",
                                "Total Cliente:",
                                "Cliente:",
                                "102 - CLIENTE B LTDA",
                                "FRANGO",
                                "Total Cliente:",
                                "Total Motivo Devolução:",
                                "QUEBRA DE PESO",
                                "Total DEVOLUÇÃO:",
                                "Total Devoluções/Bonificações:",
                                "Total Líquido:"}),
              QStringList());
    EXPECT_TRUE(spotsOf(*doc, QStringLiteral("Resumo por Linha de Produção")).empty());

    // The client's bar: "Cliente:" at 0.8, its name at 12.4, Arial 8 bold,
    // under the page header of 60.9 mm; the code left-aligned; the captions
    // of the total lines at the margin.
    Spot bar; // the header block's "Cliente:" is Arial 7
    for (const Spot& s : spotsOf(*doc, QStringLiteral("Cliente:")))
        if (s.style.font.size == 8) {
            bar = s;
            break;
        }
    EXPECT_NEAR(bar.rect.left(), 0.8 + kMargin, kTolerance);
    EXPECT_NEAR(bar.rect.top(), 60.9 + 0.5 + kMargin, kTolerance);
    const Spot name = spotOf(*doc, QStringLiteral("100 - A"));
    EXPECT_NEAR(name.rect.left(), 12.4 + kMargin, kTolerance);
    EXPECT_EQ(name.style.font.size, 8);
    EXPECT_TRUE(name.style.font.bold);
    EXPECT_EQ(spotOf(*doc, QStringLiteral("100")).style.align, report::Align::Left);
    EXPECT_EQ(spotOf(*doc, QStringLiteral("Total Cliente:")).style.align, report::Align::Left);
    EXPECT_EQ(spotOf(*doc, QStringLiteral("Total Geral:")).style.align, report::Align::Left);
    EXPECT_EQ(spotOf(*doc, QStringLiteral("Margem de")).style.font.size, 6);
    EXPECT_EQ(spotOf(*doc, QStringLiteral("Qtde")).style.font.size, 7);

    // Client 100: 3 units and 35 kg of its two products.
    EXPECT_EQ(joined(lineOf(*doc, QStringLiteral("Total Cliente:"), 0).mid(0, 3)), "3 | 35,000 | 11,67");
    // Client 102 bought one product: its total repeats its line, but for
    // the client's unit cost (the sum of the unit costs over the quantity)
    // and the line's description and currency.
    QStringList single = lineOf(*doc, QStringLiteral("200"));
    QStringList clientTotal = lineOf(*doc, QStringLiteral("Total Cliente:"), 2);
    for (int cell : {15, 4, 0})
        single.removeAt(cell);
    clientTotal.removeAt(13);
    EXPECT_EQ(joined(clientTotal), joined(single));
}

// The net line of the period: none returned repeats the period's totals;
// a period whose returns take back every unit keeps its weight and prints
// no average; a fraction of a unit returned stays in the net quantity.
TEST_F(SummarisedTest, NetLineOfThePeriodNetsItsTotalsAgainstItsReturns)
{
    for (const bool byClient : {false, true}) {
        SCOPED_TRACE(byClient ? "by client" : "by product");
        period("01/07/2026", "02/07/2026");
        const auto withoutReturns = printEither(byClient);
        EXPECT_TRUE(spotsOf(*withoutReturns, QStringLiteral("Devoluções / Bonificações")).empty());
        // "Total Geral:" also prints the price, freight and unit cost.
        QStringList totals = lineOf(*withoutReturns, QStringLiteral("Total Geral:"));
        for (int cell : {13, 5, 3})
            totals.removeAt(cell);
        EXPECT_EQ(joined(lineOf(*withoutReturns, QStringLiteral("Total Líquido:"))), joined(totals));

        // 20/07: 2 units, 20 kg of ALCATRA; 21/07 both units back, 5 kg.
        period("20/07/2026", "21/07/2026");
        EXPECT_EQ(joined(lineOf(*printEither(byClient), QStringLiteral("Total Líquido:")).mid(0, 4)),
                  "0 | 15,000 | 0,00 | 750,00");

        // 03/06: 10 units, 5 kg; 1.5 units, 0.75 kg returned: 8.5 units
        // (printed 9) of 0.5 kg, not 8 of 0.53.
        period("03/06/2026", "03/06/2026");
        EXPECT_EQ(joined(lineOf(*printEither(byClient), QStringLiteral("Total Líquido:")).mid(0, 3)),
                  "9 | 4,250 | 0,50");
    }
}

TEST_F(SummarisedTest, ReasonBandsPrintOnlyWithTheReasonSplitAndTheTotalsStay)
{
    period("01/07/2026", "31/07/2026");
    for (const bool byClient : {false, true}) {
        SCOPED_TRACE(byClient ? "by client" : "by product");
        print_.filters.quebraMotivoDevolucao = true;
        const auto split = printEither(byClient);
        print_.filters.quebraMotivoDevolucao = false;
        const auto merged = printEither(byClient);
        EXPECT_EQ(spotsOf(*split, QStringLiteral("Total Motivo Devolução:")).size(), 3u);
        EXPECT_TRUE(spotsOf(*merged, QStringLiteral("Total Motivo Devolução:")).empty());
        EXPECT_TRUE(spotsOf(*merged, QStringLiteral("AVARIA")).empty());
        for (const char* total :
             {"Total BONIFICACAO COMERCIAL:", "Total DEVOLUÇÃO:", "Total Devoluções/Bonificações:", "Total Líquido:"})
            EXPECT_EQ(joined(lineOf(*merged, QString::fromUtf8(total))),
                      joined(lineOf(*split, QString::fromUtf8(total))))
                << total;
    }
}

// Where the new layouts' frames differ: the right-hand values, the boxes,
// the rule closing the block at 49.7, the footer's user.
TEST_F(SummarisedTest, FramesOfTheSummarisedLayouts)
{
    period("01/07/2026", "31/07/2026");
    const struct {
        const char* layout;
        const char* source;
        double rightValues;
        double salesBox;
        double user;
    } frames[] = {
        {"PPR_ResultadoVendaSintetico", "Q_RelatorioSintetico", 167.7, 109.7, 89.7},
        {"PPR_ResultadoVendaSinteticoCliente", "Q_RelatorioSinteticoCliente", 178.3, 111.5, 89.7},
        {"PPR_ResultadoVendaResumo", "Q_RelatorioSomenteResumo", 167.7, 109.7, 113.8},
    };
    const QString user = QString::fromStdString(conn_.scalar("SELECT session_user").value());
    for (const auto& f : frames) {
        SCOPED_TRACE(f.layout);
        const auto doc = print(QLatin1String(f.layout), QLatin1String(f.source));
        EXPECT_NEAR(spotOf(*doc, QStringLiteral("1 - CAMARA FRIA")).rect.left(), f.rightValues + kMargin, kTolerance);
        EXPECT_NEAR(spotOf(*doc, QStringLiteral("Almoxarifado Custo:")).rect.right(), f.rightValues - 1.2 + kMargin,
                    kTolerance);
        EXPECT_NEAR(spotOf(*doc, user).rect.left(), f.user + kMargin, kTolerance);
        std::vector<double> boxes;
        std::vector<double> rules;
        for (const report::DisplayItem& item : doc->page(0)->items()) {
            const QRectF at = report::Page::rectMm(item);
            if (item.kind == report::ItemKind::CheckBox)
                boxes.push_back(at.left() - kMargin);
            if (item.kind == report::ItemKind::Line && at.width() > 284)
                rules.push_back(at.top() - kMargin);
        }
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_NEAR(boxes[0], f.salesBox, kTolerance);
        EXPECT_NEAR(boxes[1], f.salesBox + 15.1, kTolerance);
        ASSERT_GE(rules.size(), 2u);
        EXPECT_NEAR(rules[0], 24.9, kTolerance);
        EXPECT_NEAR(rules[1], 49.7, kTolerance);
    }
}

// With "Exibir Tabela de Preço" the sales and returns lines show the price
// table; the summary by product line keeps the currency symbol.
TEST_F(SummarisedTest, PriceTableOptionLeavesTheProductLineSummarysCurrency)
{
    period("01/07/2026", "31/07/2026");
    print_.filters.exibirTabelaPreco = true;
    const auto doc = printByProduct();
    const auto picanha = spotsOf(*doc, QStringLiteral("PICANHA"));
    ASSERT_EQ(picanha.size(), 2u) << "a sales line and a returns line";
    for (const Spot& line : picanha)
        EXPECT_TRUE(textsOnLine(*doc, line.page, line.rect.top()).contains(QStringLiteral("001")));
    const auto tabela = spotsOf(*doc, QStringLiteral("Tabela"));
    EXPECT_EQ(std::count_if(tabela.begin(), tabela.end(), [](const Spot& s) { return s.page == 1; }), 2)
        << "over the sales and the returns columns";
    EXPECT_EQ(lineOf(*doc, QStringLiteral("BOVINOS")).value(0), "R$");
}
