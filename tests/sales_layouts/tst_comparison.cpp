// The pages "Comparativo" and the sheet of the same name on the two months of
// tests/queries/fixtures/comparativo.sql: February 2026 against January,
// every line worked out by hand there (gross / net / cost / result).

#include "tests/sales_layouts/layout_test.h"

#include "reports/sales_result/layouts/comparison/comparison.h"
#include "reports/sales_result/layouts/comparison/margin_chart.h"
#include "reports/sales_result/output/statement_output.h"
#include "tests/sales_result/report_program.h"
#include "tests/support/pdf_text.h"
#include "tests/support/xlsx_reader.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace korva::test {

namespace {

using comparison::Grain;
using comparison::Line;

// Takes texts with a decimal point that parse as a number, since the result is dereferenced
// directly. Decimals keep the comparisons with the hand-worked figures exact.
Decimal money(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }

// Sets February 2026 as the period and January as the one compared with, before anything is
// printed. A test that wants another comparison changes print_ before it calls printSummarised().
class ComparisonTest : public LayoutTest {
protected:
    ComparisonTest()
    {
        period("01/02/2026", "28/02/2026");
        print_.compararInicial = QDate(2026, 1, 1);
        print_.compararFinal = QDate(2026, 1, 31);
    }

    std::shared_ptr<report::Document> printSummarised()
    {
        return print(QStringLiteral("PPR_ResultadoVendaSintetico"), QStringLiteral("Q_RelatorioSintetico"));
    }
    // The layout the fixture holds, not a fresh one. The tests print first and then compare or
    // export from it, so that its queries are open for the run.
    StatementLayout& summarised() { return *layouts_->find(QStringLiteral("PPR_ResultadoVendaSintetico")); }
};

// Figures are kept as decimal text and turned into exact values by money(), so no binary rounding
// enters the expected side.
struct ExpectedLine {
    const char* descricao;
    const char* brutaAtual;
    const char* liquidaAtual;
    const char* custoAtual;
    const char* margemAtual;
    const char* margemAnterior;
    const char* margemPercentual;   // February's
    const char* variacaoPercentual; // of the margin; 0 against a January without it
};

// Each grain's lines, largest change of result first (ties by key), and the
// grain's total: 620 / 600 / 400 / 200 in February against 400 / 400 / 214 /
// 186 in January.
TEST_F(ComparisonTest, EveryLineOfEveryGrainAsWorkedOutByHand)
{
    // The result is net minus cost, and its percentage is taken on the gross sale: BOVINOS has 400
    // - 320 = 80, and 80 / 420 is 19.0476 %. Against January's 156 that is a change of -76, or
    // -48.7179 %. Lines are ordered by the size of the change without its sign: 120 for SUINOS, 76
    // for BOVINOS, 30 for AVES. Customers 101 and 102 tie at 120 and -120, so the lower key comes
    // first.
    const struct {
        Grain grain;
        std::vector<ExpectedLine> lines;
    } grains[] = {
        {Grain::Linha,
         {{"20 - SUINOS", "200", "200", "80", "120", "0", "60", "0"},
          {"10 - BOVINOS", "420", "400", "320", "80", "156", "19.0476", "-48.7179"},
          {"30 - AVES", "0", "0", "0", "0", "30", "0", "-100"}}},
        {Grain::Agente,
         {{"1 - ANA REPRESENTACOES", "400", "380", "180", "200", "186", "50", "7.5268"},
          {"2 - BRUNO REPRESENTACOES", "220", "220", "220", "0", "0", "0", "0"}}},
        {Grain::Cliente,
         {{"101 - A2", "200", "200", "80", "120", "0", "60", "0"},
          {"102 - B", "20", "20", "140", "-120", "0", "-600", "0"},
          {"100 - A", "400", "380", "180", "200", "186", "50", "7.5268"}}},
    };
    printSummarised();
    const auto compared = summarised().compare(true);
    ASSERT_TRUE(compared.has_value());
    EXPECT_EQ(compared->second.atual, QStringLiteral("01/02/2026 a 28/02/2026"));
    EXPECT_EQ(compared->second.anterior, QStringLiteral("01/01/2026 a 31/01/2026"));
    for (const auto& g : grains) {
        // Grains are numbered from 1 and the array from 0.
        const comparison::GrainLines& got = compared->first.grains[std::size_t(int(g.grain) - 1)];
        SCOPED_TRACE(comparison::grainTitle(g.grain).toStdString());
        // Stops here on a different count, because the loop below indexes both lists together.
        ASSERT_EQ(got.lines.size(), g.lines.size());
        for (std::size_t i = 0; i < g.lines.size(); ++i) {
            const ExpectedLine& e = g.lines[i];
            const Line& l = got.lines[i];
            SCOPED_TRACE(e.descricao);
            EXPECT_EQ(l.descricao, QString::fromUtf8(e.descricao));
            EXPECT_EQ(l.atual.vendaBruta, money(e.brutaAtual));
            EXPECT_EQ(l.atual.vendaLiquida, money(e.liquidaAtual));
            EXPECT_EQ(l.atual.custo, money(e.custoAtual));
            EXPECT_EQ(l.atual.margem, money(e.margemAtual));
            EXPECT_EQ(l.anterior.margem, money(e.margemAnterior));
            // Percentages such as 80 / 420 do not end, so they are compared after rounding to the
            // four places worked out by hand.
            EXPECT_EQ(l.atual.margemPercentual().rounded(4), money(e.margemPercentual));
            EXPECT_EQ(comparison::changePercent(l.anterior.margem, l.atual.margem).rounded(4),
                      money(e.variacaoPercentual));
        }
        // The totals are the same for each grain because each splits the same sales: 200 + 420 + 0
        // by product line, 400 + 220 by agent and 200 + 20 + 400 by customer all give 620.
        EXPECT_EQ(got.total.atual.vendaBruta, money("620"));
        EXPECT_EQ(got.total.atual.vendaLiquida, money("600"));
        EXPECT_EQ(got.total.atual.custo, money("400"));
        EXPECT_EQ(got.total.atual.margem, money("200"));
        EXPECT_EQ(got.total.anterior.vendaBruta, money("400"));
        EXPECT_EQ(got.total.anterior.custo, money("214"));
        EXPECT_EQ(got.total.anterior.margem, money("186"));
    }
}

// A change against a base of 0 is 0, as every division of the statement
// against a zero divisor; a negative base counts by its size.
TEST(ComparisonChange, PercentOfTheEarlierFigure)
{
    // From -100 to -50 the figure rises by 50, and divided by the size of the base, 100, that is
    // +50 %. Dividing by -100 itself would show an improvement as a fall.
    const struct {
        const char* from;
        const char* to;
        const char* percent;
    } cases[] = {{"200", "250", "25"}, {"200", "150", "-25"}, {"0", "120", "0"},
                 {"0", "0", "0"},      {"-100", "-50", "50"}, {"30", "0", "-100"}};
    for (const auto& c : cases)
        EXPECT_EQ(comparison::changePercent(money(c.from), money(c.to)).rounded(4), money(c.percent))
            << c.from << " -> " << c.to;
}

// The pages follow the statement and come before "Conciliação", each line
// of a grain printing both periods, the difference and the difference in
// percent; a line of one period only prints zeros for the other.
TEST_F(ComparisonTest, ThePagesComeBetweenTheStatementAndTheReconciliation)
{
    const auto doc = printSummarised();
    const Spot title = spotOf(*doc, QStringLiteral("Comparativo"));
    // Also fails when the title is not printed at all, since a text not found has page 0.
    ASSERT_GT(title.page, 1);
    EXPECT_LT(title.page, spotOf(*doc, QStringLiteral("Conciliação")).page);
    EXPECT_LT(spotOf(*doc, QStringLiteral("Total Geral:")).page, title.page);
    // Each of its pages opens with the title and both periods.
    const auto titles = spotsOf(*doc, QStringLiteral("Comparativo"));
    const auto periods =
        spotsOf(*doc, QStringLiteral("Período: 01/02/2026 a 28/02/2026    Comparado com: 01/01/2026 a 31/01/2026"));
    // The counts must agree before the loop pairs each title with the periods on its page.
    ASSERT_EQ(periods.size(), titles.size());
    for (std::size_t i = 0; i < titles.size(); ++i)
        EXPECT_EQ(periods[i].page, titles[i].page);
    EXPECT_TRUE(notInOrder(*doc, {QStringLiteral("Linha de Produto"), QStringLiteral("20 - SUINOS"),
                                  QStringLiteral("10 - BOVINOS"), QStringLiteral("30 - AVES"), QStringLiteral("Agente"),
                                  QStringLiteral("1 - ANA REPRESENTACOES"), QStringLiteral("Cliente"),
                                  QStringLiteral("101 - A2"), QStringLiteral("102 - B"), QStringLiteral("100 - A"),
                                  QStringLiteral("Conciliação")})
                    .isEmpty());
    EXPECT_EQ(joined(lineOf(*doc, QStringLiteral("30 - AVES"))),
              QStringLiteral("01/02/2026 a 28/02/2026 | 0 | 0,000 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00 %"));
    const Spot aves = spotOf(*doc, QStringLiteral("30 - AVES"));
    // The rows of a line stand 3.6 mm apart: 0 is the current period, 1 the earlier one, 2 the
    // difference and 3 the difference in percent. The lower rows do not repeat the description, so
    // they are found by position and not by caption.
    const auto rowBelow = [&](int n) { return joined(textsOnLine(*doc, aves.page, aves.rect.top() + n * 3.6)); };
    EXPECT_EQ(rowBelow(1),
              QStringLiteral("01/01/2026 a 31/01/2026 | 1 | 10,000 | 100,00 | 100,00 | 70,00 | 30,00 | 30,00 %"));
    // The last column subtracts the two percentages, 0,00 - 30,00, and so is a difference in
    // points. The other columns subtract amounts, such as 0 - 1 for the count.
    EXPECT_EQ(rowBelow(2), QStringLiteral("Diferença | -1 | -10,000 | -100,00 | -100,00 | -70,00 | -30,00 | -30,00 %"));
    // One figure fewer than the rows above: the margin percentage gets no relative change of its
    // own.
    EXPECT_EQ(rowBelow(3),
              QStringLiteral("Diferença % | -100,00 % | -100,00 % | -100,00 % | -100,00 % | -100,00 % | -100,00 %"));
    // SUINOS, February only: its percentages against January's zeros.
    const Spot suinos = spotOf(*doc, QStringLiteral("20 - SUINOS"));
    // January's figures for this line are zero, and a change from a base of zero prints as 0,00 %,
    // not as 100 %.
    EXPECT_EQ(joined(textsOnLine(*doc, suinos.page, suinos.rect.top() + 3 * 3.6)),
              QStringLiteral("Diferença % | 0,00 % | 0,00 % | 0,00 % | 0,00 % | 0,00 % | 0,00 %"));
    // The column headings of the statement stay off these pages.
    EXPECT_TRUE(textsOnLine(*doc, title.page, spotOf(*doc, QStringLiteral("Descrição")).rect.top())
                    .contains(QStringLiteral("Margem %")));
}

TEST_F(ComparisonTest, WithoutAComparisonThereAreNoSuchPages)
{
    // Null dates mean that no comparison was asked for. The pages then go away and compare()
    // returns nothing, while the reconciliation still prints.
    print_.compararInicial = QDate();
    print_.compararFinal = QDate();
    const auto doc = printSummarised();
    EXPECT_TRUE(spotsOf(*doc, QStringLiteral("Comparativo")).empty());
    EXPECT_FALSE(spotsOf(*doc, QStringLiteral("Conciliação")).empty());
    EXPECT_FALSE(summarised().compare(true).has_value());
}

// The sheet "Comparativo" after the statement's: the periods, the pages'
// headings and rows, the figures as numbers in the pages' formats; none of
// it among the statement's rows.
TEST_F(ComparisonTest, TheSheetHoldsThePagesRowsTyped)
{
    // Printing first opens the queries and fills the layout that is exported next.
    printSummarised();
    const QString xlsx = QDir(QString::fromStdString(outputDir())).filePath(QStringLiteral("comparativo.xlsx"));
    saveStatementSheet(summarised(), xlsx);
    const XlsxFile file(xlsx);
    EXPECT_EQ(file.sheetNames(),
              (QStringList{QStringLiteral("Demonstrativo"), QStringLiteral("Comparativo"), QStringLiteral("Margem")}));
    // Sheet 0 is the statement's own, and a line known to be in the comparison must not turn up
    // there.
    for (const auto& [ref, cell] : file.cells(0))
        EXPECT_NE(cell.value, QStringLiteral("30 - AVES")) << ref.toStdString();
    const auto cells = file.cells(1);
    // A reference with no cell gives a default one, so an absent cell can be compared like any
    // other.
    const auto at = [&cells](const QString& ref) {
        const auto it = cells.find(ref);
        return it == cells.end() ? XlsxCell{} : it->second;
    };
    EXPECT_EQ(at(QStringLiteral("B1")).value, QStringLiteral("01/02/2026 a 28/02/2026"));
    EXPECT_EQ(at(QStringLiteral("B2")).value, QStringLiteral("01/01/2026 a 31/01/2026"));
    EXPECT_EQ(at(QStringLiteral("J4")).value, QStringLiteral("Margem %"));
    // Finds the line by its description in column B and takes the row number from the reference,
    // so "B12" gives 12. The headings are in row 4, hence a result above 4 is required.
    int aves = 0;
    for (const auto& [ref, cell] : cells)
        if (ref.startsWith(u'B') && cell.value == u"30 - AVES")
            aves = ref.mid(1).toInt();
    ASSERT_GT(aves, 4);
    // The next row is the earlier period's. It repeats the grain's title in column A, so each row
    // can be read without the ones above it.
    const QString below = QString::number(aves + 1);
    EXPECT_EQ(at(QStringLiteral("A") + below).value, QStringLiteral("Linha de Produto"));
    EXPECT_EQ(at(QStringLiteral("C") + below).value, QStringLiteral("01/01/2026 a 31/01/2026"));
    // Whole cells are compared, so a count stored as text or given another number format would
    // fail as well as a wrong figure.
    EXPECT_EQ(at(QStringLiteral("D") + below),
              (XlsxCell{QString(), QStringLiteral("1"), QStringLiteral("#,##0;-#,##0")}));
    EXPECT_EQ(at(QStringLiteral("I") + below),
              (XlsxCell{QString(), QStringLiteral("30"), QStringLiteral("#,##0.00;-#,##0.00")}));
    // Three rows down is the difference in percent, in the same order as on the pages. Its column
    // J stays empty, just as the pages print nothing there.
    const QString percent = QString::number(aves + 3);
    EXPECT_EQ(at(QStringLiteral("C") + percent).value, QStringLiteral("Diferença %"));
    EXPECT_EQ(at(QStringLiteral("I") + percent).value, QStringLiteral("-100"));
    EXPECT_EQ(at(QStringLiteral("J") + percent), XlsxCell{});
}

// The bars of the line whose description prints at `caption`: the boxes
// drawn between its row's top and the next row's, by fill colour.
struct Bars {
    // A bar that is not found stays a null rectangle at the origin with no width, which fails the
    // check of its position against the axis.
    QRectF net;
    QRectF margin;
    QColor marginFill;
    QRectF axis;
};

Bars barsOf(const report::Document& doc, const QString& caption)
{
    // Takes the first placement of the caption in the document, so the name must not be printed on
    // an earlier page. Spots count pages from 1 and the document from 0.
    const Spot s = spotOf(doc, caption);
    Bars bars;
    const auto page = doc.page(s.page - 1);
    for (const report::DisplayItem& item : page->items()) {
        if (item.kind != report::ItemKind::Box)
            continue;
        const QRectF r = report::Page::rectMm(item);
        // The band reaches from 2.5 mm above the text's top to 4 mm below it, and boxes starting
        // outside it belong to other rows.
        if (r.top() < s.rect.top() - 2.5 || r.top() > s.rect.top() + 4.0)
            continue;
        const QColor fill = doc.style(item.style).fill;
        // The order of the tests matters. The axis is known by its shape, thin and over 6 mm tall,
        // and is taken out first. The net bar is known by its blue fill, and what is left under 3
        // mm high is the result. A result of zero is thin too but not tall, so it is not mistaken
        // for the axis.
        if (r.width() < 0.3 && r.height() > 6)
            bars.axis = r;
        else if (fill == QColor(0x4F, 0x81, 0xBD))
            bars.net = r;
        else if (r.height() < 3) {
            bars.margin = r;
            bars.marginFill = fill;
        }
    }
    return bars;
}

// Every bar from the zero axis, its length its figure on its section's one
// scale (the chart 140 mm wide from 70 mm); a loss to the left, in red.
TEST_F(ComparisonTest, TheChartsBarsAreProportionalToTheirFigures)
{
    // The scale spreads 140 mm over the section's range, which includes zero. For agent 2 the
    // range runs from -120 to 200, so it is 140 / 320 = 0.4375 mm per real and the axis stands 120
    // * 0.4375 = 52.5 mm from the left edge. For all of February a net sale of 400 fills the 140
    // mm and BOVINOS's result of 80 takes 28.
    const struct {
        const char* name;
        double agente;
        double axis;                                                // mm from the chart's left edge
        double perUnit;                                             // mm per real
        std::vector<std::tuple<const char*, double, double>> lines; // description, net, result
    } cases[] = {
        {"all of February", 0, 0, 140.0 / 400, {{"10 - BOVINOS", 400, 80}, {"20 - SUINOS", 200, 120}}},
        {"agents apart: ANA's 380 sets the scale",
         0,
         0,
         140.0 / 380,
         {{"1 - ANA REPRESENTACOES", 380, 200}, {"2 - BRUNO REPRESENTACOES", 220, 0}}},
        {"agent 2: BOVINOS loses 120",
         2,
         120 * 140.0 / 320,
         140.0 / 320,
         {{"20 - SUINOS", 200, 120}, {"10 - BOVINOS", 20, -120}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the comparison's pages, the first placement of a line's name is the one in the
        // chart, which is where barsOf() looks for its bars.
        print_.compararInicial = QDate();
        print_.filters.codigoRepresentante = c.agente;
        const auto doc = printSummarised();
        const Spot chart = spotOf(*doc, QStringLiteral("Margem por Linha de Produto"));
        ASSERT_GT(chart.page, 0);
        EXPECT_LT(chart.page, spotOf(*doc, QStringLiteral("Conciliação")).page);
        // From the chart's coordinates to the paper's: the page margin, the 70 mm before the bars,
        // then the axis within them.
        const double axis = kMargin + 70.0 + c.axis;
        for (const auto& [caption, net, result] : c.lines) {
            SCOPED_TRACE(caption);
            EXPECT_EQ(spotOf(*doc, QString::fromUtf8(caption)).page, chart.page);
            const Bars bars = barsOf(*doc, QString::fromUtf8(caption));
            EXPECT_NEAR(bars.axis.center().x(), axis, 0.02);
            EXPECT_NEAR(bars.net.left(), axis, 0.02);
            EXPECT_NEAR(bars.net.width(), net * c.perUnit, 0.02);
            // A loss ends at the axis and a gain starts there, so the edge to compare depends on
            // the sign.
            EXPECT_NEAR(result < 0 ? bars.margin.right() : bars.margin.left(), axis, 0.02);
            EXPECT_NEAR(bars.margin.width(), std::abs(result) * c.perUnit, 0.02);
            EXPECT_EQ(bars.marginFill, result < 0 ? QColor(0xC0, 0x50, 0x4D) : QColor(0x9B, 0xBB, 0x59));
        }
    }
}

// The chart's sections: product lines and the ten agents of the largest net
// sales, each by net sale, ties by key.
TEST(MarginChart, TheTenAgentsOfTheLargestNetSales)
{
    // Needs no database: the lines are built here in the order of their keys, at index 0 for
    // product lines and 1 for agents. The third list stays empty, and two sections are expected.
    std::array<std::vector<Line>, 3> period;
    for (int i = 1; i <= 12; ++i) {
        Line agent;
        agent.chave = Decimal::fromInteger(i);
        agent.descricao = QString::number(i);
        // The remainder of i by 3 gives three groups of equal sales: 100 for multiples of 3, then
        // 90 and 80. Agent 12 gets 5 and not 100, so it falls out by amount while agent 11 falls
        // out by the tie on 80.
        agent.atual.vendaLiquida = Decimal::fromInteger(i == 12 ? 5 : 100 - (i % 3) * 10);
        period[1].push_back(agent);
    }
    period[0] = {period[1][0], period[1][1]};
    const auto sections = comparison::chartSections(period);
    ASSERT_EQ(sections.size(), std::size_t(2));
    EXPECT_EQ(sections[0].titulo, QStringLiteral("Linha de Produto"));
    QStringList agents;
    for (const Line& l : sections[1].lines)
        agents << l.descricao;
    // 100 (3, 6, 9), 90 (1, 4, 7, 10), 80 (2, 5, 8; 11 is left out), 5 (12).
    EXPECT_EQ(agents, (QStringList{"3", "6", "9", "1", "4", "7", "10", "2", "5", "8"}));
    QStringList lines;
    for (const Line& l : sections[0].lines)
        lines << l.descricao;
    EXPECT_EQ(lines, (QStringList{"1", "2"}));
}

// korva_report --comparar: each way of naming the period compared with
// prints the same pages, on side connections as on one; the typed period is
// checked as the period is; a value it cannot read is a usage error.
class ComparisonProgramTest : public ::testing::Test {
protected:
    // The command line shared by these tests: the summarised report of February 2026 on warehouse
    // 1. Asking for the connection text also loads the shared database, so it is filled before the
    // program starts.
    static QStringList arguments(const QString& comparar)
    {
        return {"sintetico",  "--mes",
                "2026-02",    "--almoxarifado",
                "1",          "--quiet",
                "--comparar", comparar,
                "--db",       QString::fromStdString(layoutDatabase().moduleConninfo())};
    }
    // The prefix keeps these files apart from those that other tests write to the same directory.
    static QString output(const QString& name) { return QString::fromStdString(outputDir()) + "/comparar_" + name; }
};

TEST_F(ComparisonProgramTest, EachWayOfNamingThePeriodPrintsTheSamePages)
{
    const struct {
        const char* comparar;
        const char* compared;
        // Variables added to the environment of this one run.
        std::vector<std::pair<QString, QString>> env;
    } cases[] = {
        {"mes-anterior", "Comparado com: 01/01/2026 a 31/01/2026", {}},
        {"01/01/2026-31/01/2026", "Comparado com: 01/01/2026 a 31/01/2026", {}},
        {"2026-01-01-2026-01-31",
         "Comparado com: 01/01/2026 a 31/01/2026",
         {{QStringLiteral("KORVA_REPORT_SIDE_CONNECTIONS"), QStringLiteral("0")}}},
        {"ano-anterior", "Comparado com: 01/02/2025 a 28/02/2025", {}},
    };
    // Text of the first run that compares with January. Later runs on the same period must equal
    // it line by line.
    QStringList first;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comparar);
        // The value is used in the file name, where its slashes would be read as directories.
        const QString pdf = output(QStringLiteral("%1.pdf").arg(QString::fromLatin1(c.comparar).replace(u'/', u'-')));
        // Removed first, so the file read below can only come from this run.
        QFile::remove(pdf);
        const ProgramRun run = runReport(arguments(QLatin1String(c.comparar)) + QStringList{"--pdf", pdf},
                                         QList<std::pair<QString, QString>>(c.env.begin(), c.env.end()));
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QStringList lines = statementLines(pdfText(pdf));
        const qsizetype comparativo = lines.indexOf(QStringLiteral("Comparativo"));
        // indexOf() gives -1 for a missing line, which this refuses before the position is
        // compared.
        ASSERT_GT(comparativo, 0);
        EXPECT_LT(comparativo, lines.indexOf(QStringLiteral("Conciliação")));
        EXPECT_TRUE(lines.join(u'\n').contains(QString::fromUtf8(c.compared)));
        // The year-before case compares with February 2025, so its pages differ by right and are
        // left out of the equality.
        if (QLatin1String(c.compared).endsWith(QLatin1String("31/01/2026"))) {
            if (first.isEmpty())
                first = lines;
            else
                EXPECT_EQ(lines, first);
        }
    }
}

TEST_F(ComparisonProgramTest, TheSheetComparativoFollowsTheStatements)
{
    const QString xlsx = output(QStringLiteral("planilha.xlsx"));
    QFile::remove(xlsx);
    const ProgramRun run = runReport(arguments(QStringLiteral("mes-anterior")) + QStringList{"--xlsx", xlsx});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The order of the names is checked too: the statement, the comparison, then the margin sheet.
    EXPECT_EQ(XlsxFile(xlsx).sheetNames(),
              (QStringList{QStringLiteral("Demonstrativo"), QStringLiteral("Comparativo"), QStringLiteral("Margem")}));
}

// The sheet "Margem" and its native charts read back by another reader
// (openpyxl): the chart's figures as numbers, one horizontal bar chart per
// section over the net sale and the result, its categories the lines' names.
TEST_F(ComparisonProgramTest, TheMarginSheetCarriesItsBarCharts)
{
    const QString xlsx = output(QStringLiteral("margem.xlsx"));
    QFile::remove(xlsx);
    QStringList args = arguments(QStringLiteral("mes-anterior"));
    // Replaces the compared period in the shared arguments. The expected rows hold figures of
    // February 2026 alone, so they do not depend on the period chosen here.
    args.replace(args.indexOf(QStringLiteral("mes-anterior")), QStringLiteral("ano-anterior"));
    // Agent 2 is the one with a loss, which puts a negative figure into the sheet and its chart.
    const ProgramRun run = runReport(args + QStringList{"--agente", "2", "--xlsx", xlsx});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QProcess reader; // the system's interpreter, which has python3-openpyxl
    // The path of the reading script comes from the build as a macro holding a string literal.
    reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(MARGIN_CHART_READER), xlsx});
    ASSERT_TRUE(reader.waitForFinished(60000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // The series' references follow from the rows listed first. The headings are in rows 1 and 5
    // with an empty row 4 between the sections, so the product lines are A2:A3 and the single
    // agent is A6, written without a range. BOVINOS's -120 on a gross sale of 20 gives the -600.
    EXPECT_EQ(lines, (QStringList{
                         "row Linha de Produto | Venda Líquida | Margem | Margem %",
                         "row 20 - SUINOS | 200 | 120 | 60",
                         "row 10 - BOVINOS | 20 | -120 | -600",
                         "row  |  |  | ",
                         "row Agente (os 10 de maior venda líquida) | Venda Líquida | Margem | Margem %",
                         "row 2 - BRUNO REPRESENTACOES | 220 | 0 | 0",
                         "chart barChart bar Linha de Produto",
                         "series Venda Líquida Margem!$A$2:$A$3 Margem!$B$2:$B$3 20 - SUINOS;10 - BOVINOS",
                         "series Margem Margem!$A$2:$A$3 Margem!$C$2:$C$3 20 - SUINOS;10 - BOVINOS",
                         "chart barChart bar Agente (os 10 de maior venda líquida)",
                         "series Venda Líquida Margem!$A$6 Margem!$B$6 2 - BRUNO REPRESENTACOES",
                         "series Margem Margem!$A$6 Margem!$C$6 2 - BRUNO REPRESENTACOES",
                     }));
}

TEST_F(ComparisonProgramTest, RefusalsOfThePeriodComparedWith)
{
    // Two kinds of refusal. A value that is neither a keyword nor two dates is a usage error and
    // exits with 2. A value of the right shape passes that stage and is then refused for its dates
    // with 1, such as 31/02, a day that does not exist, or a start after the end.
    const struct {
        const char* comparar;
        const char* message;
        int exitCode;
    } cases[] = {
        {"semana-anterior",
         "--comparar espera mes-anterior, ano-anterior ou DD/MM/AAAA-DD/MM/AAAA, não \"semana-anterior\"", 2},
        {"01/01/2026", "--comparar espera mes-anterior, ano-anterior ou DD/MM/AAAA-DD/MM/AAAA, não \"01/01/2026\"", 2},
        {"31/02/2026-28/02/2026", "Período não informado corretamente!", 1},
        {"28/02/2026-01/02/2026", "Data Inicial não pode ser maior que Data Final!", 1},
    };
    const QString pdf = output(QStringLiteral("recusado.pdf"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.comparar);
        QFile::remove(pdf);
        const ProgramRun run = runReport(arguments(QLatin1String(c.comparar)) + QStringList{"--pdf", pdf});
        // The whole error output is compared, so the message must come once, after the program's
        // name, with nothing else around it.
        EXPECT_EQ(run.err, QStringLiteral("korva_report: ") + QString::fromUtf8(c.message) + QLatin1Char('\n'));
        EXPECT_EQ(run.exitCode, c.exitCode);
        // The file was removed before the run, so its absence shows that a refused run writes no
        // output.
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

} // namespace

} // namespace korva::test
