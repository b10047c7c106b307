// PPR_ResultadoVenda on the June fixture: a date with two agents, the
// formats as the columns print them, a date with returns and its net line,
// the reason bands on and off, the period's three lines, the currency or
// price-table column.
#include "tests/sales_layouts/layout_test.h"

#include "report_engine/report.h"
#include "report_engine/text_measurer.h"
#include "reports/sales_result/layouts/layout_formats.h"

#include <QLocale>

using namespace korva;
using namespace korva::test;

namespace {

constexpr double kBodyTop = 50.3 + kMargin; // under the page header

} // namespace

TEST_F(LayoutTest, ADateWithTwoAgentsRepeatsTheHeadingsUnderEachAgentsBar)
{
    period("02/06/2026", "02/06/2026");
    const auto doc = printDetailed();
    EXPECT_EQ(
        notInOrder(*doc, {"Data Faturamento:", "02/06/2026", "Agente:", "000001", "-", "ANA REPRESENTACOES", "Produto",
                          "Documento", "COSTELA BOVINA JANELA", "PICANHA", "Total Agente:", "Agente:", "000002",
                          "BRUNO REPRESENTACOES", "Produto", "Documento", "LINGUICA", "Total Agente:", "Total Data:"}),
        QStringList());
    EXPECT_EQ(spotsOf(*doc, QStringLiteral("Documento")).size(), 2u);

    // Date bar (7.9 mm), agent bar with the headings (16.4 mm), lines of 3.7 mm.
    EXPECT_NEAR(topOf(*doc, QStringLiteral("Data Faturamento:")), kBodyTop + 0.5, kTolerance);
    const double agent = kBodyTop + 7.9;
    const auto agentCode = spotsOf(*doc, QStringLiteral("000001"));
    ASSERT_EQ(agentCode.size(), 1u);
    EXPECT_NEAR(agentCode[0].rect.top(), agent + 0.5, kTolerance);
    EXPECT_NEAR(agentCode[0].rect.left(), 21.4 + kMargin, kTolerance);
    EXPECT_EQ(agentCode[0].style.font.size, 8);
    EXPECT_NEAR(topOf(*doc, QStringLiteral("Valor Total")), agent + 6.6, kTolerance);
    EXPECT_NEAR(topOf(*doc, QStringLiteral("Venda"), 1), agent + 9.3, kTolerance);
    EXPECT_NEAR(topOf(*doc, QStringLiteral("Documento")), agent + 12.7, kTolerance);
    // COSTELA's description takes three lines of Arial 5: its line grows to hold them.
    const double costela = 3 * report::TextMeasurer().lineHeight(report::Font::arial(5));
    ASSERT_GT(costela, 3.7);
    EXPECT_NEAR(topOf(*doc, QStringLiteral("PICANHA")), agent + 16.4 + costela, kTolerance);
    EXPECT_NEAR(topOf(*doc, QStringLiteral("Total Agente:")), agent + 16.4 + costela + 3.7 + 0.8, kTolerance);
    EXPECT_NEAR(topOf(*doc, QStringLiteral("77,13 %")), agent + 16.4 + costela + 3.7 + 5.3, kTolerance);
    EXPECT_NEAR(topOf(*doc, QStringLiteral("Agente:"), 2), agent + 16.4 + costela + 3.7 + 9.5 + 0.5, kTolerance);
}

// Every column of the detail line in its format, the description wrapping
// inside its line, which grows to hold every line of it; a line's cells and
// its percentages.
TEST_F(LayoutTest, ColumnsPrintInTheirFormats)
{
    period("02/06/2026", "02/06/2026");
    const auto doc = printDetailed();
    EXPECT_EQ(joined(lineOf(*doc, QStringLiteral("100"))),
              "PICANHA | 6.001 | 2 | 21,500 | 10,75 | R$ | 51,810 | 1.114,00 | 30,000 | 21,500 | 96,75 | 99,44 | 4,00"
              " | 10,00 | 5,00 | 847,31 | 20,000 | 430,00 | 417,31 | 37,46");
    EXPECT_EQ(joined(lineOf(*doc, QStringLiteral("Total Agente:"))),
              "3 | 36,750 | 12,25 | 42,760 | 1.571,50 | 30,000 | 30,650 | 137,93 | 141,76 | 4,00 | 10,00 | 5,00"
              " | 1.212,16 | 0,884 | 620,63 | 591,54 | 37,64");
    EXPECT_EQ(joined(lineOf(*doc, QStringLiteral("77,13 %"))), "153,21 %");

    const auto first = spotsOf(*doc, QStringLiteral("COSTELA BOVINA JANELA"));
    const auto second = spotsOf(*doc, QStringLiteral("RESFRIADA EMBALADA A VACUO"));
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(first[0].rect.left(), 10.6 + kMargin, kTolerance);
    EXPECT_GT(second[0].rect.top(), first[0].rect.top());
    EXPECT_LT(second[0].rect.top(), first[0].rect.top() + 3.7);
    const auto third = spotsOf(*doc, QStringLiteral("PECA INTEIRA"));
    ASSERT_EQ(third.size(), 1u) << "the description is printed whole";
    EXPECT_GT(third[0].rect.top(), second[0].rect.top());
    EXPECT_LT(third[0].rect.bottom(), topOf(*doc, QStringLiteral("PICANHA")) + 0.01) << "above the next line";
}

// 02/06: the returns block under "Total Data:", its types and reasons with
// their totals, and the net line under the block: the date's sales less
// its returns (hand-worked in fixtures/junho.sql's figures).
TEST_F(LayoutTest, ADateWithReturnsPrintsTheBlockAndUnderItTheNetLine)
{
    period("02/06/2026", "02/06/2026");
    const auto doc = printDetailed();
    EXPECT_EQ(
        notInOrder(*doc,
                   {"Total Data:", "Devoluções / Bonificações", "Despesas", "BONIFICACAO COMERCIAL", "BONIFICACAO",
                    "LINGUICA", "Total Motivo Devolução:", "Total BONIFICACAO COMERCIAL:", "Despesas", "DEVOLUÇÃO",
                    "AVARIA", "PICANHA", "Total Motivo Devolução:", "QUEBRA DE PESO", "COSTELA BOVINA JANELA RESFRIADA",
                    "Total Motivo Devolução:", "Total DEVOLUÇÃO:", "Total Devoluções/Bonificações:", "Total Líquido:"}),
        QStringList());
    EXPECT_EQ(joined(lineOf(*doc, QStringLiteral("Total DEVOLUÇÃO:"))),
              "1,00 | 13,500 | 5,00 | 605,00 | 0,000 | 12,100 | 54,45 | 55,96 | 0,00 | 0,00 | 482,49 | 243,75");
    EXPECT_EQ(joined(lineOf(*doc, QStringLiteral("Total Devoluções/Bonificações:"))),
              "6,00 | 16,000 | 3,50 | 645,00 | 0,00 | 12,10 | 54,45 | 55,96 | 0,00 | 0,00 | 522,49 | 268,75");
    // 15 - 6 units, 42.750 - 16.000 kg and 26.75 / 9 kg a unit; the cost
    // 680.625 - 268.75 and the margin 766.23 - 411.875 over 1,022.50.
    EXPECT_EQ(joined(lineOf(*doc, QStringLiteral("Total Líquido:"))),
              "9 | 26,750 | 2,97 | 1.022,50 | 20,470 | 92,12 | 94,68 | 4,00 | 10,00 | 5,00 | 766,23 | 411,88 | 354,36"
              " | 34,66");

    // The block starts 6.9 mm into the date footer; the net line stands
    // under the block's last band, wherever that ends.
    const double footer = topOf(*doc, QStringLiteral("Total Data:")) - 1.3;
    EXPECT_NEAR(topOf(*doc, QStringLiteral("Devoluções / Bonificações")), footer + 6.9 + 0.5 + 0.5, kTolerance);
    const auto summary = spotsOf(*doc, QStringLiteral("Total Devoluções/Bonificações:"));
    const auto net = spotsOf(*doc, QStringLiteral("Total Líquido:"));
    ASSERT_EQ(net.size(), 1u);
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(net[0].page, summary[0].page);
    EXPECT_NEAR(net[0].rect.top(), summary[0].rect.top() - 1.6 + 6.3 + (17.2 - 15.9), kTolerance);
}

// 03/06: 10 units sold, 1.5 returned. The net quantity stays 8.5 (printed
// rounded, 9) and the average weight is 4.25 kg over 8.5 units; the
// difference of the two averages would print 0,00. 04/06 has no returns:
// its net line repeats the date's totals.
TEST_F(LayoutTest, NetLineKeepsFractionsAndWeighsTheNetQuantity)
{
    period("03/06/2026", "04/06/2026");
    const auto doc = printDetailed();
    EXPECT_EQ(joined(lineOf(*doc, QStringLiteral("Total Líquido:"), 0)).left(19), "9 | 4,250 | 0,50 | ");
    EXPECT_EQ(spotsOf(*doc, QStringLiteral("Devoluções / Bonificações")).size(), 1u) << "04/06 prints no block";
    EXPECT_EQ(spotsOf(*doc, QStringLiteral("Total Devoluções/Bonificações:")).size(), 1u);
    const QStringList dateTotals = lineOf(*doc, QStringLiteral("Total Data:"), 1);
    const QStringList net = lineOf(*doc, QStringLiteral("Total Líquido:"), 1);
    // "Total Data:" also prints the price (column 8), freight (11) and unit
    // cost (19); its payment term is empty without receivables.
    QStringList shared = dateTotals;
    for (int cell : {13, 5, 3})
        shared.removeAt(cell);
    EXPECT_EQ(joined(net), joined(shared));
}

TEST_F(LayoutTest, ReasonBandsPrintOnlyWithTheReasonSplitAndTypeTotalsStay)
{
    period("02/06/2026", "02/06/2026");
    const auto split = printDetailed();
    print_.filters.quebraMotivoDevolucao = false;
    const auto merged = printDetailed();
    EXPECT_EQ(spotsOf(*split, QStringLiteral("Total Motivo Devolução:")).size(), 3u);
    EXPECT_EQ(spotsOf(*merged, QStringLiteral("Total Motivo Devolução:")).size(), 0u);
    EXPECT_TRUE(spotsOf(*merged, QStringLiteral("AVARIA")).empty());
    for (const char* type :
         {"Total BONIFICACAO COMERCIAL:", "Total DEVOLUÇÃO:", "Total Devoluções/Bonificações:", "Total Líquido:"})
        EXPECT_EQ(joined(lineOf(*merged, QString::fromUtf8(type))), joined(lineOf(*split, QString::fromUtf8(type))))
            << type;
}

// The summary: a rule, the period's sales from the last Q_Relatorio row,
// its returns and their margin percentage and the net from Q_Total.
TEST_F(LayoutTest, SummaryPrintsThePeriodsSalesReturnsAndNet)
{
    const auto doc = printDetailed();
    const double top = topOf(*doc, QStringLiteral("Total Vendas Período:")) - 2.4;
    EXPECT_NEAR(topOf(*doc, QStringLiteral("Total Dev./Bonificações Período:")), top + 12.7, kTolerance);
    EXPECT_NEAR(topOf(*doc, QStringLiteral("Total Líquido Período:")), top + 22.5, kTolerance);

    Query& relatorio = query(QStringLiteral("Q_Relatorio"));
    Query& total = query(QStringLiteral("Q_Total"));
    ASSERT_TRUE(total.active()) << "the summary opens Q_Total";
    relatorio.last();
    const NumberSymbols symbols = NumberSymbols::of(QLocale());
    auto shown = [&](Query& q, const char* column, const QString& format) {
        return DisplayFormat(format).formatNumber(*Decimal::parse(q.fieldByName(QLatin1String(column)).asDecimalText()),
                                                  symbols);
    };
    using namespace formats;
    EXPECT_EQ(joined(lineOf(*doc, QStringLiteral("Total Vendas Período:"))),
              joined({shown(relatorio, "QUANTIDADE_GERAL", kWhole), shown(relatorio, "PESO_GERAL", kThree),
                      shown(relatorio, "PESO_MEDIO_GERAL", kTwo), shown(relatorio, "VENDA_BRUTA_GERAL", kTwo),
                      shown(relatorio, "COMISSAO_GERAL", kThree), shown(relatorio, "ICMS_GERAL", kTwo),
                      shown(relatorio, "PIS_COFINS_GERAL", kTwo), shown(relatorio, "STIPI_GERAL", kTwo),
                      shown(relatorio, "DESCONTO_GERAL", kTwo), shown(relatorio, "DESPESAS_ACESSORIAS_GERAL", kTwo),
                      shown(relatorio, "TOTAL_VENDA_LIQUIDA_GERAL", kTwo), shown(relatorio, "CUSTO_GERAL", kThree),
                      shown(relatorio, "CUSTO_TOTAL_GERAL", kTwo), shown(relatorio, "APURACAO_GERAL", kTwo),
                      shown(relatorio, "PERC_MARGEM", kTwo)}));
    EXPECT_EQ(joined(lineOf(*doc, QStringLiteral("Total Dev./Bonificações Período:"))),
              joined({shown(total, "QUANTIDADE_GERAL_D", kWhole), shown(total, "PESO_GERAL_D", kThree),
                      shown(total, "PESO_MEDIO_D", kTwo), shown(total, "VENDA_BRUTA_GERAL_D", kTwo),
                      shown(total, "COMISSAO_GERAL_D", kThree), shown(total, "ICMS_GERAL_D", kTwo),
                      shown(total, "PIS_COFINS_GERAL_D", kTwo), shown(total, "STIPI_GERAL_D", kTwo),
                      shown(total, "DESCONTO_GERAL_D", kTwo), shown(total, "DESPESAS_ACESSORIAS_GERAL_D", kTwo),
                      shown(total, "TOTAL_VENDA_LIQUIDA_GERAL_D", kTwo), shown(total, "CUSTO_TOTAL_GERAL_D", kTwo),
                      shown(total, "MARGEM_CONTIBUICAO_D", kTwo)}));
    EXPECT_NEAR(topOf(*doc, shown(total, "PERC_MARGEM_CONTIBUICAO_D", kPercent)), top + 17.2, kTolerance);
    EXPECT_EQ(lineOf(*doc, QStringLiteral("Total Líquido Período:")).last(),
              shown(total, "PERC_MARGEM_CONTIBUICAO_L", kTwo));
}

// The run resets the currency column of every layout before applying the
// price-table option, so unchecking it brings the currency back.
TEST_F(LayoutTest, CurrencyColumnOrPriceTableAsTheOptionSays)
{
    period("02/06/2026", "02/06/2026");
    print_.filters.exibirTabelaPreco = true;
    const auto prices = printDetailed();
    EXPECT_EQ(lineOf(*prices, QStringLiteral("400")).value(5), "002");
    EXPECT_EQ(lineOf(*prices, QStringLiteral("100")).value(5), "001");
    EXPECT_EQ(spotsOf(*prices, QStringLiteral("Tabela")).size(), 4u) << "two agents and two types of returns";
    EXPECT_TRUE(spotsOf(*prices, QStringLiteral("Moeda")).empty());
    for (const auto& layout : layouts_->all())
        for (const CurrencyColumnNames& column : layout->currencyColumns()) {
            EXPECT_EQ(layout->report().item<report::Label>(column.heading).caption(), "Preço");
            EXPECT_TRUE(layout->report().item<report::Label>(column.tabelaHeading).isVisible());
        }

    print_.filters.exibirTabelaPreco = false;
    const auto currency = printDetailed();
    EXPECT_EQ(lineOf(*currency, QStringLiteral("400")).value(5), "R$");
    EXPECT_TRUE(spotsOf(*currency, QStringLiteral("Tabela")).empty());
    EXPECT_EQ(spotsOf(*currency, QStringLiteral("Moeda")).size(), 4u);
}

TEST_F(LayoutTest, TheRunsCaptionsGoIntoEveryLayout)
{
    layouts_->writeCaptions(QStringLiteral("1 - 3"), QStringLiteral("10, 20"), QStringLiteral("001 - 002"));
    ASSERT_EQ(layouts_->all().size(), 7u);
    for (const auto& layout : layouts_->all()) {
        SCOPED_TRACE(layout->name().toStdString());
        report::Report& r = layout->report();
        EXPECT_EQ(r.item<report::Label>(layout->captionNames().company).caption(), "1 - 3");
        EXPECT_EQ(r.item<report::Label>(layout->captionNames().productLine).caption(), "10, 20");
        EXPECT_EQ(r.item<report::Label>(layout->captionNames().priceTable).caption(), "001 - 002");
    }
}
