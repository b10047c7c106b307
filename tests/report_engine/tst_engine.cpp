// The engine's layout rules, asserted on the display lists it generates:
// positions in millimetres from the paper's corner, formatted texts, group
// breaks, keep-together, wrapping, sub-reports, hidden bands, sums, passes.
#include "display_list_reader.h"

#include "report_engine/generation.h"
#include "report_engine/report.h"
#include "report_engine/text_measurer.h"
#include "tests/support/png_bytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace korva::report;
using namespace korva::report::test;

namespace {

// Builds small reports in code, generates them and checks the resulting display lists, so no
// device is involved. Most tests share an A4 portrait fixture whose body holds 49 lines of 5 mm,
// and expected pages and positions follow from that arithmetic. Data sources and callbacks are
// handed over by pointer or capture, so they live in the test body for as long as generate() runs.
// The table at the end runs layout cases that each build a report of their own and return a string
// telling where texts landed.
constexpr double kTolerance = 0.011; // display lists keep hundredths of a millimetre

// Takes the number as text, so a value such as 1.005 reaches Value::decimal without first being
// rounded to a double.
Value dec(const char* text) { return Value::decimal(QString::fromLatin1(text)); }

// `text` printed once, on `page`, with its top at `top` mm when given.
void expectPlaced(const Document& document, const QString& text, int page, std::optional<double> top = {})
{
    // findOne gives nothing both for a missing text and for one printed several times, so use this
    // helper only with texts that are unique in the document. The ASSERT below leaves only this
    // helper, and the calling test goes on.
    const auto found = findOne(document, text);
    ASSERT_TRUE(found) << text.toStdString() << " is not printed exactly once";
    EXPECT_EQ(found->page, page) << text.toStdString();
    if (top) {
        EXPECT_NEAR(found->rect.top(), *top, kTolerance) << text.toStdString();
    }
}

// A4 portrait with 10 mm margins, a 20 mm page header and a 10 mm footer:
// the body runs from 30 to 277 mm, 49 detail lines of 5 mm.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : report(PageSetup::a4(Orientation::Portrait, Margins{10, 10, 10, 10}))
    {
        report.pageHeader().setHeight(20);
        report.pageHeader().addLabel({5, 2, 100, 6}, "Relatório de teste", Font::arial(14).bolded());
        report.pageFooter().setHeight(10);
        report.pageFooter().addSystem({150, 1, 40, 4}, SystemValue::PageNumber, Font::arial(8), Align::Right);
        report.detail().setHeight(5);
    }

    Report report;
    // The 10 mm top margin plus the 20 mm page header.
    static constexpr double kBodyTop = 30;
};

TEST_F(EngineTest, PlacesBandsInMillimetresFromTheCornerOfThePaper)
{
    MemoryDataSource source =
        rows({"ITEM", "VALOR"},
             {{Value::integer(1), dec("1234.5")}, {Value::integer(2), dec("-0.125")}, {Value::integer(3), Value()}});
    report.setDataSource(&source);
    report.detail().addField({0, 0, 10, 5}, "ITEM", Font::arial(5), Align::Right, "000000");
    report.detail().addField({20, 0, 30, 5}, "VALOR", Font::arial(5), Align::Right, "#,0.00;-#,0.00");

    auto doc = report.generate();
    ASSERT_EQ(doc->pageCount(), 1);
    // The null VALOR of row 3 adds no text at all, so 000003 is followed directly by the page
    // number. -0.125 prints as -0,13: a half is rounded away from zero.
    EXPECT_EQ(pageTexts(*doc).front(), "Relatório de teste | 000001 | 1.234,50 | 000002 | -0,13 | 000003 | 1");

    const auto title = findOne(*doc, "Relatório de teste");
    ASSERT_TRUE(title);
    // Item positions are relative to the band, and the band starts at the margin: 10 + 5 = 15 mm
    // from the left and 10 + 2 = 12 mm from the top.
    EXPECT_NEAR(title->rect.left(), 15, kTolerance);
    EXPECT_NEAR(title->rect.top(), 12, kTolerance);
    EXPECT_EQ(title->style.font.size, 14);
    EXPECT_TRUE(title->style.font.bold);

    const auto second = findOne(*doc, "-0,13");
    ASSERT_TRUE(second);
    EXPECT_NEAR(second->rect.left(), 30, kTolerance);
    EXPECT_NEAR(second->rect.top(), kBodyTop + 5, kTolerance);
    EXPECT_NEAR(second->rect.width(), 30, kTolerance);
    EXPECT_EQ(second->style.align, Align::Right);

    const auto pageNumber = findOne(*doc, "1");
    ASSERT_TRUE(pageNumber);
    // The footer stands on the bottom margin whatever the body holds: 297 - 10 - 10 = 277 mm, plus
    // 1 mm for the item's place inside the band.
    EXPECT_NEAR(pageNumber->rect.top(), 297 - 10 - 10 + 1, kTolerance);
}

TEST_F(EngineTest, BreaksPagesRepeatingHeaderAndFooter)
{
    MemoryDataSource source({"ITEM"});
    for (int i = 1; i <= 100; ++i)
        source.addRow({Value::integer(i)});
    report.setDataSource(&source);
    report.detail().addField({0, 0, 10, 5}, "ITEM", Font::arial(5));

    auto doc = report.generate();
    ASSERT_EQ(doc->pageCount(), 3); // 49 + 49 + 2 lines
    EXPECT_EQ(find(*doc, "Relatório de teste").size(), 3u);
    // Page 1 takes rows 1 to 49, so row 50 opens page 2 at the top of the body. Page 3 holds rows
    // 99 and 100, which puts row 100 on its second line.
    expectPlaced(*doc, "50", 2, kBodyTop);
    expectPlaced(*doc, "100", 3, kBodyTop + 5);
}

TEST_F(EngineTest, GroupsBreakOnTheirFieldAndFootersSeeTheLastRowOfTheGroup)
{
    // Agent 8 spans both days. The change of DATA must therefore close and reopen the inner agent
    // group although AGENTE itself stays the same. The null value of row d lets the means and
    // counts show how nulls are treated.
    MemoryDataSource source = rows({"DATA", "AGENTE", "ITEM", "VALOR"},
                                   {{Value::string("01/03"), Value::integer(7), Value::string("a"), dec("10.10")},
                                    {Value::string("01/03"), Value::integer(7), Value::string("b"), dec("0.20")},
                                    {Value::string("01/03"), Value::integer(8), Value::string("c"), dec("5")},
                                    {Value::string("02/03"), Value::integer(8), Value::string("d"), Value()},
                                    {Value::string("02/03"), Value::integer(8), Value::string("e"), dec("1.005")}});
    report.setDataSource(&source);
    Group& day = report.addGroup("DATA");
    Group& agent = report.addGroup("AGENTE");
    day.header().setHeight(5);
    day.header().addField({0, 0, 20, 5}, "DATA");
    agent.header().setHeight(5);
    agent.header().addField({5, 0, 20, 5}, "AGENTE", Font{}, Align::Left, "000000");
    report.detail().addField({10, 0, 20, 5}, "ITEM");
    agent.footer().setHeight(5);
    agent.footer().addLabel({0, 0, 20, 5}, "Total Agente:");
    // A break is noticed only when the next row differs, yet the footer has to print the row that
    // ended the group: "b" for agent 7 and not "c".
    agent.footer().addField({20, 0, 10, 5}, "ITEM"); // the last row of the agent
    agent.footer().addCalc({40, 0, 20, 5}, Aggregate::Sum, "VALOR", Font{}, Align::Right, "#,0.00");
    day.footer().setHeight(5);
    day.footer().addLabel({0, 0, 20, 5}, "Total Data:");
    day.footer().addCalc({40, 0, 20, 5}, Aggregate::Sum, "VALOR", Font{}, Align::Right, "#,0.00");
    day.footer().addCalc({70, 0, 20, 5}, Aggregate::Mean, "VALOR", Font{}, Align::Right, "#,0.000");
    day.footer().addCalc({100, 0, 20, 5}, Aggregate::Count, "VALOR");
    report.summary().setHeight(5);
    report.summary().addCalc({40, 0, 20, 5}, Aggregate::Sum, "VALOR", Font{}, Align::Right, "#,0.00");
    report.summary().addCalc({70, 0, 20, 5}, Aggregate::Mean, "VALOR", Font{}, Align::Right, "#,0.0000");

    auto doc = report.generate();
    // Day one sums 10.10 + 0.20 + 5 = 15.30 with a mean of 5.100 over 3 values. Day two has one
    // value that is not null, so its count is 1 and its mean 1.005, while its sum prints rounded
    // as 1,01. The closing 1 is the page number.
    EXPECT_EQ(pageTexts(*doc).front(),
              "Relatório de teste | 01/03 | 000007 | a | b | Total Agente: | b | 10,30"
              " | 000008 | c | Total Agente: | c | 5,00 | Total Data: | 15,30 | 5,100 | 3"
              " | 02/03 | 000008 | d | e | Total Agente: | e | 1,01 | Total Data: | 1,01 | 1,005 | 1"
              " | 16,31 | 4,0763 | 1");
    // Means ignore the null value: the report mean is 16.305 / 4.
}

TEST_F(EngineTest, KeepsAGroupTogetherByMovingItToTheNextPage)
{
    MemoryDataSource source({"GRUPO", "ITEM", "VALOR"});
    for (int i = 1; i <= 40; ++i)
        source.addRow({Value::string("A"), Value::integer(i), dec("1")});
    for (int i = 41; i <= 50; ++i)
        source.addRow({Value::string("B"), Value::integer(i), dec("2")});
    report.setDataSource(&source);
    Group& group = report.addGroup("GRUPO");
    // A prints a header, 40 lines and a footer, 210 mm in all, and ends at 240 mm. B needs 12
    // lines or 60 mm but only 37 mm is left, so the part of B already laid out is taken back and
    // laid out again on page 2.
    group.setKeepTogether(true);
    group.header().setHeight(5);
    group.header().addField({0, 0, 20, 5}, "GRUPO", Font{}, Align::Left);
    report.detail().addField({10, 0, 20, 5}, "ITEM");
    group.footer().setHeight(5);
    group.footer().addCalc({40, 0, 20, 5}, Aggregate::Sum, "VALOR", Font{}, Align::Right, "#,0.00");
    report.summary().setHeight(5);
    report.summary().addCalc({40, 0, 20, 5}, Aggregate::Sum, "VALOR", Font{}, Align::Right, "#,0.00");

    auto doc = report.generate();
    ASSERT_EQ(doc->pageCount(), 2);
    // Group A takes 42 lines (210 mm); group B needs 12 more and 5 remain.
    expectPlaced(*doc, "B", 2, kBodyTop);
    expectPlaced(*doc, "40,00", 1);
    expectPlaced(*doc, "20,00", 2); // the moved group's lines are summed once
    // The report total also has to survive the move: 40 * 1 + 10 * 2 = 60, with B's rows added
    // only once.
    expectPlaced(*doc, "60,00", 2);
    EXPECT_EQ(find(*doc, "Relatório de teste").size(), 2u);
}

TEST_F(EngineTest, GroupLongerThanAPageSplitsWhereItStands)
{
    MemoryDataSource source({"GRUPO", "ITEM"});
    source.addRow({Value::string("A"), Value::integer(0)});
    for (int i = 1; i <= 60; ++i)
        source.addRow({Value::string("B"), Value::integer(i)});
    report.setDataSource(&source);
    Group& group = report.addGroup("GRUPO");
    group.setKeepTogether(true);
    group.header().setHeight(5);
    group.header().addField({0, 0, 20, 5}, "GRUPO");
    report.detail().addField({10, 0, 20, 5}, "ITEM");

    auto doc = report.generate();
    // B (61 lines) would not fit on a page of its own either: moving it would
    // only leave page 1 nearly blank, so it starts under A and runs on.
    ASSERT_EQ(doc->pageCount(), 2);
    expectPlaced(*doc, "B", 1, kBodyTop + 10);
    // A uses two lines and B's header a third, which leaves 46 of the 49 lines for rows. Row 47
    // therefore starts page 2, at the very top because the group header is not repeated.
    expectPlaced(*doc, "46", 1);
    expectPlaced(*doc, "47", 2, kBodyTop);
}

TEST_F(EngineTest, WrapsADescriptionInsideItsLineOrStretchesTheLine)
{
    const QString longText = QStringLiteral("PICANHA BOVINA RESFRIADA EMBALADA A VACUO PECA INTEIRA");
    MemoryDataSource source = rows({"DESCRICAO"}, {{Value::string(longText)}, {Value::string("CURTA")}});
    report.setDataSource(&source);
    report.detail().setHeight(3.7);
    TextItem& wrapped = report.detail().addField({10, 0, 30, 3.7}, "DESCRICAO", Font::arial(5));
    wrapped.setWordWrap(true);

    TextMeasurer measurer;
    // Line height depends on the font's metrics, so it is measured with the engine's own measurer
    // instead of being written as a fixed number.
    const double lineHeight = measurer.lineHeight(Font::arial(5));
    auto doc = report.generate();
    const auto texts = placedTexts(*doc);
    // Header, two lines of the long description (a third would start below
    // the 3.7 mm line), the short one.
    ASSERT_EQ(texts.size(), 5u) << pageTexts(*doc).join("\n").toStdString();
    EXPECT_TRUE(longText.startsWith(texts[1].text));
    EXPECT_NEAR(texts[1].rect.top(), kBodyTop, kTolerance);
    EXPECT_NEAR(texts[2].rect.top(), kBodyTop + lineHeight, kTolerance);
    // The break has to come before the text passes the 30 mm width of the field.
    EXPECT_LE(measurer.width(Font::arial(5), texts[1].text), 30.0);
    EXPECT_EQ(texts[3].text, "CURTA") << "the text past the second line is not printed";
    EXPECT_NEAR(texts[3].rect.top(), kBodyTop + 3.7, kTolerance);

    // Stretching: every line prints and the next row follows the last one.
    wrapped.setStretch(true);
    doc = report.generate();
    const auto stretched = placedTexts(*doc);
    ASSERT_GE(stretched.size(), 5u);
    const PlacedText& curta = stretched[stretched.size() - 2]; // before the page number
    EXPECT_EQ(curta.text, "CURTA");
    // Whatever is not the page title, the short row or the page number is a line of the long
    // description, hence the total less 3.
    const int lines = int(stretched.size()) - 3;
    EXPECT_GE(lines, 3);
    // Joining the printed lines with single spaces must give back the whole description. This
    // proves that breaks fall between words and that no word is lost or printed twice.
    EXPECT_EQ(QStringList([&] {
                  QStringList parts;
                  for (int i = 1; i <= lines; ++i)
                      parts << stretched[std::size_t(i)].text;
                  return parts;
              }())
                  .join(' '),
              longText);
    EXPECT_NEAR(curta.rect.top(), kBodyTop + lines * lineHeight, kTolerance);
}

TEST_F(EngineTest, SubReportPushesTheItemsBelowItAndReopensForEachGroup)
{
    MemoryDataSource sales = rows({"DATA", "ITEM"}, {{Value::string("01/03"), Value::string("venda 1")},
                                                     {Value::string("02/03"), Value::string("venda 2")}});
    MemoryDataSource returns({"DATA", "DEVOLUCAO"});
    const std::vector<std::pair<QString, int>> returnsPerDay{{"01/03", 3}, {"02/03", 0}};
    report.setDataSource(&sales);
    Group& day = report.addGroup("DATA");
    report.detail().addField({0, 0, 30, 5}, "ITEM");
    Band& footer = day.footer();
    footer.setHeight(14);
    footer.addLabel({0, 0, 30, 5}, "Total Data:");
    // The block is designed from 5 to 10 mm inside the footer. The net line at 12 mm is placed
    // relative to that designed bottom, so it moves down or up with the real height of the block.
    SubReport& block = footer.addSubReport({0, 5, 190, 5}, &returns);
    block.title().setHeight(4);
    block.title().addLabel({0, 0, 50, 4}, "Devoluções / Bonificações");
    block.detail().setHeight(4);
    block.detail().addField({10, 0, 40, 4}, "DEVOLUCAO");
    block.summary().setHeight(4);
    block.summary().addCalc({60, 0, 20, 4}, Aggregate::Count, "DEVOLUCAO");
    footer.addLabel({0, 12, 30, 2}, "Total Líquido:", Font::arial(5));
    // Like the statement's date footer: the block is reopened for the day.
    footer.setBeforePrint([&] {
        returns.clear();
        const QString today = sales.value(u"DATA").toString();
        for (const auto& [date, count] : returnsPerDay)
            if (date == today)
                for (int i = 1; i <= count; ++i)
                    returns.addRow({Value::string(date), Value::string(QStringLiteral("dev %1").arg(i))});
    });
    report.summary().setHeight(5);
    report.summary().addLabel({0, 0, 30, 5}, "Fim");

    auto doc = report.generate();
    // Day 2 leaves the block without rows, so its title and its count are missing as well, not
    // just its detail lines.
    EXPECT_EQ(pageTexts(*doc).front(),
              "Relatório de teste | venda 1 | Total Data: | Devoluções / Bonificações | dev 1 | dev 2 | dev 3 | 3"
              " | Total Líquido: | venda 2 | Total Data: | Total Líquido: | Fim | 1");
    // Day 1: footer at 35; the block starts at 40 and takes 4 + 3 * 4 + 4 =
    // 20 mm; the net line stood 2 mm below the block's designed bottom.
    const auto net = find(*doc, "Total Líquido:");
    ASSERT_EQ(net.size(), 2u);
    EXPECT_NEAR(net[0].rect.top(), 35 + 5 + 20 + 2, kTolerance);
    // Day 2 has no returns: the empty block prints nothing and the net line
    // moves up to where the block would have started.
    const double footer2 = 35 + 5 + 20 + 4 + 5;
    EXPECT_NEAR(net[1].rect.top(), footer2 + 5 + 2, kTolerance);
    expectPlaced(*doc, "Fim", 1, footer2 + 5 + 4);
}

TEST_F(EngineTest, SubReportRunsOntoTheNextPageOrMovesThereWholeWhenKeptTogether)
{
    MemoryDataSource main = rows({"X"}, {{Value::integer(1)}});
    MemoryDataSource lines({"L"});
    for (int i = 1; i <= 20; ++i)
        lines.addRow({Value::integer(i)});
    report.setDataSource(&main);
    // The tall detail line ends at 230 mm, so the sub-report starts with 47 mm of page 1 left.
    report.detail().setHeight(200);
    report.detail().addField({0, 0, 10, 5}, "X");
    report.summary().setHeight(10);
    SubReport& sub = report.summary().addSubReport({0, 0, 100, 5}, &lines);
    sub.detail().setHeight(4);
    sub.detail().addField({0, 0, 20, 4}, "L", Font{}, Align::Left, "'linha '0");

    auto doc = report.generate(); // 47 mm left on page 1: 11 lines fit
    ASSERT_EQ(doc->pageCount(), 2);
    expectPlaced(*doc, "linha 11", 1);
    expectPlaced(*doc, "linha 12", 2, kBodyTop);

    // The 20 lines need 80 mm, more than the 47 mm left but less than the 247 mm of an empty body,
    // so the whole block moves. Its first line then opens page 2.
    sub.setKeepTogether(true);
    doc = report.generate();
    ASSERT_EQ(doc->pageCount(), 2);
    expectPlaced(*doc, "linha 1", 2, kBodyTop);
}

TEST_F(EngineTest, HidesBandsAndGroupsAtRunTime)
{
    MemoryDataSource source = rows({"TIPO", "MOTIVO", "ITEM", "VALOR"},
                                   {{Value::string("DEV"), Value::string("avaria"), Value::integer(1), dec("1")},
                                    {Value::string("DEV"), Value::string("prazo"), Value::integer(2), dec("2")},
                                    {Value::string("BON"), Value::string("prazo"), Value::integer(3), dec("4")}});
    report.setDataSource(&source);
    Group& type = report.addGroup("TIPO");
    Group& reason = report.addGroup("MOTIVO");
    reason.header().setHeight(5);
    reason.header().addField({0, 0, 30, 5}, "MOTIVO");
    reason.footer().setHeight(5);
    reason.footer().addCalc({40, 0, 20, 5}, Aggregate::Sum, "VALOR", Font{}, Align::Right, "'motivo '0");
    type.footer().setHeight(5);
    Label& caption = type.footer().addLabel({0, 0, 40, 5}, "Total Tipo Devolução:");
    type.footer().addCalc({40, 0, 20, 5}, Aggregate::Sum, "VALOR", Font{}, Align::Right, "'tipo '0");
    // The caption is a plain label, so its text is set just before each printing. The source still
    // stands on the last row of the closing group, which gives "Total DEV:" although the next row
    // is BON.
    type.footer().setBeforePrint([&] { caption.setText("Total " + source.value(u"TIPO").toString() + ":"); });
    report.detail().addField({10, 0, 20, 5}, "ITEM");
    // Rows with an odd item hide their detail line.
    report.detail().setBeforePrint([&] { report.detail().setVisible(source.value(u"ITEM").toInteger() % 2 == 0); });

    // Hiding the group suppresses its header and footer but not the detail lines inside it or the
    // totals of the outer group.
    report.setBeforePrint([&] { reason.setVisible(false); });
    auto doc = report.generate();
    EXPECT_EQ(pageTexts(*doc).front(), "Relatório de teste | 2 | Total DEV: | tipo 3 | Total BON: | tipo 4 | 1");

    report.setBeforePrint([&] { reason.setVisible(true); });
    doc = report.generate();
    // "prazo" appears twice because the change of TIPO also breaks the inner group, even though
    // MOTIVO is the same in rows 2 and 3.
    EXPECT_EQ(pageTexts(*doc).front(),
              "Relatório de teste | avaria | motivo 1 | prazo | 2 | motivo 2 | Total DEV: | tipo 3"
              " | prazo | motivo 4 | Total BON: | tipo 4 | 1");
}

TEST_F(EngineTest, TwoPassesCountThePagesBeforeDrawingThem)
{
    MemoryDataSource source({"ITEM"});
    for (int i = 1; i <= 60; ++i)
        source.addRow({Value::integer(i)});
    report.setDataSource(&source);
    report.detail().addField({0, 0, 10, 5}, "ITEM");
    report.pageFooter().addSystem({0, 1, 60, 4}, SystemValue::PageOfPages, Font::arial(8));
    std::vector<int> passesSeen;
    std::vector<int> countsSeen;
    report.setBeforePrint([&] { passesSeen.push_back(report.pass()); });
    // The callback runs once per page in each pass. With 60 rows on two pages, a two-pass run
    // therefore records four counts: 0 and 0 while counting, then 2 and 2 while drawing.
    report.pageFooter().setBeforePrint([&] { countsSeen.push_back(report.pageCount()); });

    auto doc = report.generate();
    EXPECT_EQ(passesSeen, (std::vector<int>{1}));
    // With a single pass the total is not known when the footer prints, so the text is only
    // "Página 1" without "de".
    EXPECT_EQ(find(*doc, "Página 1").size(), 1u);

    // The callbacks stay attached and keep appending, so the lists are emptied before the next
    // run.
    passesSeen.clear();
    countsSeen.clear();
    report.setPasses(2);
    doc = report.generate();
    ASSERT_EQ(doc->pageCount(), 2);
    EXPECT_EQ(passesSeen, (std::vector<int>{1, 2}));
    EXPECT_EQ(countsSeen, (std::vector<int>{0, 0, 2, 2}));
    expectPlaced(*doc, "Página 1 de 2", 1);
    expectPlaced(*doc, "Página 2 de 2", 2);
    EXPECT_THROW(report.setPasses(3), std::invalid_argument);
}

// Nothing printed needs the end, so two passes would only lay the pages out twice.
TEST_F(EngineTest, TwoPassesRunOnlyWhereThePageCountPrints)
{
    MemoryDataSource source({"ITEM"});
    for (int i = 1; i <= 60; ++i)
        source.addRow({Value::integer(i)});
    report.setDataSource(&source);
    report.detail().addField({0, 0, 10, 5}, "ITEM");
    // The current page number is known while the page is being laid out, so this item does not
    // call for a second pass.
    report.pageFooter().addSystem({0, 1, 60, 4}, SystemValue::PageNumber, Font::arial(8));
    MemoryDataSource lines({"L"});
    lines.addRow({Value::string("linha")});
    SubReport& block = report.summary().addSubReport({0, 0, 100, 5}, &lines);
    std::vector<int> passesSeen;
    report.setBeforePrint([&] { passesSeen.push_back(report.pass()); });
    report.setPasses(2);

    auto doc = report.generate();
    // passes() gives the number really needed and not the 2 asked for above, and the start
    // callback confirms that only one pass ran.
    EXPECT_EQ(report.passes(), 1);
    EXPECT_EQ(passesSeen, (std::vector<int>{1}));
    EXPECT_EQ(doc->pageCount(), 2);

    // A page count anywhere, a sub-report's band included, brings the second pass back.
    block.summary().addSystem({0, 0, 60, 4}, SystemValue::PageOfPages, Font::arial(8));
    passesSeen.clear();
    // The request for two passes was made only once. It takes effect now that an item needs the
    // total, without a new call to setPasses.
    doc = report.generate();
    EXPECT_EQ(report.passes(), 2);
    EXPECT_EQ(passesSeen, (std::vector<int>{1, 2}));
}

TEST_F(EngineTest, PrintsVariablesSystemValuesAndDrawnItems)
{
    MemoryDataSource source = rows({"ITEM"}, {{Value::integer(1)}});
    report.setDataSource(&source);
    report.setPrintDateTime(QDateTime(QDate(2024, 7, 1), QTime(9, 5)));
    report.summary().setHeight(20);
    report.summary().addVariable({0, 0, 30, 4}, "vMargem", Font{}, Align::Right, "#,0.00;-#,0.00");
    report.summary().addSystem({40, 0, 40, 4}, SystemValue::PrintDateTime);
    report.summary().addHorizontalLine(0, 5, 190, Pen{Qt::black, 0.75});
    report.summary().addBox({0, 6, 15.9, 6.3}, QColor("#EEEEEE"));
    report.summary().addCheckBox({20, 6, 3, 3}, true);
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // The image is 40 by 20 pixels, twice as wide as high, while its box is about 2.8 times as
    // wide as high. Filling the box exactly therefore shows that the proportions are not kept.
    report.summary().addImage({30, 6, 37.6, 13.5}, logo);
    // The item names the variable "vMargem" and the step sets "VMARGEM", so the names must match
    // regardless of case. The value is set before the band's items are read, and so prints in this
    // same band.
    report.summary().setBeforePrint([&] { report.setVariable("VMARGEM", dec("-1234.565")); });

    auto doc = report.generate();
    EXPECT_TRUE(findOne(*doc, "-1.234,57"));
    EXPECT_TRUE(findOne(*doc, "01/07/2024 09:05"));
    const double top = kBodyTop + 5; // the summary follows the one detail line
    const auto lineItems = itemsOfKind(*doc, 0, ItemKind::Line);
    ASSERT_EQ(lineItems.size(), 1u);
    EXPECT_NEAR(Page::rectMm(lineItems[0]).top(), top + 5, kTolerance);
    EXPECT_NEAR(Page::rectMm(lineItems[0]).width(), 190, kTolerance);
    EXPECT_EQ(doc->style(lineItems[0].style).pen.width, 0.75);
    const auto boxes = itemsOfKind(*doc, 0, ItemKind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(doc->style(boxes[0].style).fill, QColor("#EEEEEE"));
    // The box was given a fill but no pen, so it must have no outline.
    EXPECT_FALSE(doc->style(boxes[0].style).hasPen);
    const auto checks = itemsOfKind(*doc, 0, ItemKind::CheckBox);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].checked, 1);
    const auto images = itemsOfKind(*doc, 0, ItemKind::Image);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_NEAR(Page::rectMm(images[0]).width(), 37.6, kTolerance); // stretched to its box
    EXPECT_NEAR(Page::rectMm(images[0]).height(), 13.5, kTolerance);
}

TEST_F(EngineTest, AnImageFromAFilesBytesOrNothingWhenTheyHoldNone)
{
    const QByteArray png = korva::test::pngBytes(8, 4);
    report.summary().setHeight(20);
    ImageItem& stored = report.summary().addImage({0, 0, 16, 8});
    ImageItem& notAnImage = report.summary().addImage({20, 0, 16, 8});
    EXPECT_TRUE(stored.setImageData(png));
    EXPECT_EQ(stored.image().size(), QSize(8, 4));
    // Bytes that are no image are reported by the return value and not by an exception. The item
    // stays in the band without a picture, and generate() skips it.
    EXPECT_FALSE(notAnImage.setImageData(QByteArray("não é imagem")));
    EXPECT_TRUE(notAnImage.image().isNull());

    // No data source is set, yet the summary prints, so both items get their chance to draw.
    auto doc = report.generate();
    const auto images = itemsOfKind(*doc, 0, ItemKind::Image);
    ASSERT_EQ(images.size(), 1u); // the item without an image draws nothing
    EXPECT_NEAR(Page::rectMm(images[0]).left(), report.pageSetup().margins.left, kTolerance);
}

TEST_F(EngineTest, UnknownFieldOfAnOpenSourceIsAnErrorButAnUnopenedSourceReadsEmpty)
{
    MemoryDataSource source = rows({"ITEM"}, {{Value::integer(1)}});
    // A source without any fields counts as not opened, and a field that reads from it prints
    // empty. A wrong name on a source that does have fields is an error instead.
    MemoryDataSource notOpened({});
    report.setDataSource(&source);
    report.detail().addField({0, 0, 10, 5}, "ITEM");
    report.summary().setHeight(5);
    // The field gets a source of its own here in place of the report's main one.
    report.summary().addField({0, 0, 10, 5}, "TOTAL").setDataSource(&notOpened);
    EXPECT_NO_THROW(report.generate());

    report.detail().addField({20, 0, 10, 5}, "NAO_EXISTE");
    // Caught by hand because the message must name the unknown field, which EXPECT_THROW would not
    // check. FAIL is reached only if nothing is thrown.
    try {
        report.generate();
        FAIL() << "an unknown field must not print as blank";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("NAO_EXISTE"), std::string::npos);
    }
}

TEST_F(EngineTest, GenerationHandsOutPagesBeforeTheLastOneIsMade)
{
    MemoryDataSource source({"ITEM"});
    for (int i = 1; i <= 500; ++i)
        source.addRow({Value::integer(i)});
    report.setDataSource(&source);
    report.detail().addField({0, 0, 10, 5}, "ITEM");

    Generation generation(report);
    // Stops at the first finished page. The step() condition also ends the loop if the run
    // finishes without making a page, so the test cannot hang here.
    while (generation.document()->pageCount() == 0 && generation.step()) {
    }
    EXPECT_EQ(generation.document()->pageCount(), 1);
    EXPECT_FALSE(generation.finished());
    EXPECT_EQ(generation.pagesDone(), 1);
    generation.runToEnd();
    // 500 rows at 49 a page fill ten pages and leave 10 rows for an eleventh.
    EXPECT_EQ(generation.document()->pageCount(), 11);
    EXPECT_EQ(generation.pageCount(), 11);
}

} // namespace

namespace {

// The page and top (mm) of the first placement of each text, and the page count.
QString where(const Document& document, const QStringList& texts)
{
    QStringList out;
    for (const QString& text : texts) {
        // Only the first placement is told, so callers pass texts that print once or whose first
        // place is what matters. A missing text becomes "nowhere", which makes the comparison fail
        // with a readable message.
        const auto found = find(document, text);
        out << (found.empty()
                    ? text + " nowhere"
                    : QStringLiteral("%1 p%2@%3").arg(text).arg(found.front().page).arg(found.front().rect.top()));
    }
    out << QStringLiteral("%1 pages").arg(document.pageCount());
    return out.join(QStringLiteral(" | "));
}

// A4 portrait as in EngineTest: header 20 mm, footer 10 mm, body 30 to 277 mm.
std::unique_ptr<Report> portraitReport()
{
    auto r = std::make_unique<Report>(PageSetup::a4(Orientation::Portrait, Margins{10, 10, 10, 10}));
    r->pageHeader().setHeight(20);
    r->pageHeader().addLabel({5, 2, 100, 6}, "Relatório de teste", Font::arial(14).bolded());
    r->pageFooter().setHeight(10);
    r->pageFooter().addSystem({150, 1, 40, 4}, SystemValue::PageNumber, Font::arial(8), Align::Right);
    r->detail().setHeight(5);
    return r;
}

MemoryDataSource numbered(const QString& group, const QString& prefix, int count, MemoryDataSource source)
{
    // Appends to the source it is given and returns it, so calls can be nested: the inner call
    // runs first and its group comes first in the data. The source must have exactly two columns,
    // the group and then the numbered text.
    for (int i = 1; i <= count; ++i)
        source.addRow({Value::string(group), Value::string(prefix + QString::number(i))});
    return source;
}

// A footer band holding a sub-report of `lines` 4 mm lines at 5 mm and a
// label 2 mm below its designed bottom.
SubReport& footerWithBlock(Band& footer, MemoryDataSource& lines)
{
    footer.setHeight(12);
    footer.addLabel({0, 0, 30, 5}, "Total Data:");
    // The block takes the address of the caller's source, which must therefore outlive generate().
    // That source needs a column named L, at whatever position.
    SubReport& block = footer.addSubReport({0, 5, 190, 5}, &lines);
    block.detail().setHeight(4);
    block.detail().addField({10, 0, 40, 4}, "L");
    footer.addLabel({0, 12, 30, 4}, "Total Líquido:");
    return block;
}

} // namespace

// What the statement's layouts need from the engine, one named case each:
// the answer is where the telling texts land.
TEST(EngineGaps, WhatTheStatementLayoutsNeed)
{
    // Each case builds its own report inside its lambda, so no state passes from one to another.
    // The expected value is one string, so a failure shows the whole layout beside the one wanted.
    const struct {
        const char* reason;
        std::function<QString()> run;
        const char* expected;
    } cases[] = {
        // 48 lines fill page 1 to 270 mm; the 10 mm footer moves on, and
        // its step and items still see row a48, not b1.
        {"a footer pushed to the next page reads the last row of its group",
         [] {
             auto r = portraitReport();
             MemoryDataSource data = numbered("B", "b", 1, numbered("A", "a", 48, MemoryDataSource({"DIA", "ITEM"})));
             r->setDataSource(&data);
             Group& day = r->addGroup("DIA");
             r->detail().addField({0, 0, 30, 5}, "ITEM");
             day.footer().setHeight(10);
             day.footer().addField({0, 0, 30, 5}, "ITEM", Font{}, Align::Left, {});
             day.footer().addVariable({40, 0, 40, 5}, "vPasso");
             // The footer does not fit in the 7 mm left, and by then the data has already reached
             // b1. Both the step and the field must nevertheless see a48, whether they run before
             // or after the page break.
             day.footer().setBeforePrint(
                 [&] { r->setVariable("vPasso", Value::string("passo " + data.value(u"ITEM").toString())); });
             return pageTexts(*r->generate()).join(" || ");
         },
         "Relatório de teste | a1 | a2 | a3 | a4 | a5 | a6 | a7 | a8 | a9 | a10 | a11 | a12 | a13 | a14 | a15 | a16"
         " | a17 | a18 | a19 | a20 | a21 | a22 | a23 | a24 | a25 | a26 | a27 | a28 | a29 | a30 | a31 | a32 | a33"
         " | a34 | a35 | a36 | a37 | a38 | a39 | a40 | a41 | a42 | a43 | a44 | a45 | a46 | a47 | a48 | 1"
         " || Relatório de teste | a48 | passo a48 | b1 | b1 | passo b1 | 2"},
        // 10 lines of A end at 80 mm; B (41 lines, 205 mm) fits a page of
        // its own but not the 197 mm left.
        {"a kept group that fits on an empty page moves there whole",
         [] {
             auto r = portraitReport();
             MemoryDataSource data = numbered("B", "b", 41, numbered("A", "a", 10, MemoryDataSource({"G", "ITEM"})));
             r->setDataSource(&data);
             r->addGroup("G").setKeepTogether(true);
             r->detail().addField({0, 0, 30, 5}, "ITEM");
             // With no group headers B is exactly 41 lines, so its last one stands at 30 + 40 * 5
             // = 230 mm.
             return where(*r->generate(), {"a10", "b1", "b41"});
         },
         "a10 p1@75 | b1 p2@30 | b41 p2@230 | 2 pages"},
        // B needs 255 mm: on a page of its own it would split too, so it
        // starts under A instead of leaving page 1 with ten lines.
        {"a kept group taller than an empty page splits where it stands",
         [] {
             auto r = portraitReport();
             MemoryDataSource data = numbered("B", "b", 51, numbered("A", "a", 10, MemoryDataSource({"G", "ITEM"})));
             r->setDataSource(&data);
             r->addGroup("G").setKeepTogether(true);
             r->detail().addField({0, 0, 30, 5}, "ITEM");
             // From 80 mm down to 277 mm there is room for 39 lines. Line b39 stands at 80 + 38 *
             // 5 = 270 mm and b40 opens page 2.
             return where(*r->generate(), {"b1", "b39", "b40"});
         },
         "b1 p1@80 | b39 p1@270 | b40 p2@30 | 2 pages"},
        // 70 lines of 4 mm (280 mm) under a 100 mm detail line.
        {"a kept sub-report taller than an empty page runs on from where it stands",
         [] {
             auto r = portraitReport();
             MemoryDataSource main = rows({"X"}, {{Value::integer(1)}});
             MemoryDataSource lines = numbered("", "linha ", 70, MemoryDataSource({"G", "L"}));
             r->setDataSource(&main);
             r->detail().setHeight(100);
             r->summary().setHeight(5);
             SubReport& sub = r->summary().addSubReport({0, 0, 100, 5}, &lines);
             sub.setKeepTogether(true);
             sub.detail().setHeight(4);
             sub.detail().addField({0, 0, 40, 4}, "L");
             return where(*r->generate(), {"linha 1", "linha 36", "linha 37", "linha 70"});
         },
         "linha 1 p1@130 | linha 36 p1@270 | linha 37 p2@30 | linha 70 p2@162 | 2 pages"},
        // The block starts at 35 mm: 60 of its 70 lines of 4 mm fit on page
        // 1; the net line stands 2 mm below the block's end on page 2.
        {"the items under a sub-report that runs over a page follow its end",
         [] {
             auto r = portraitReport();
             // The main source has no rows, so the summary starts right at the top of the body, at
             // 30 mm.
             MemoryDataSource main({"DIA"});
             MemoryDataSource lines = numbered("", "dev ", 70, MemoryDataSource({"G", "L"}));
             r->setDataSource(&main);
             r->addGroup("DIA");
             footerWithBlock(r->summary(), lines);
             // Page 2 takes the last ten lines: dev 70 stands at 30 + 9 * 4 = 66 mm and ends at 70
             // mm, and the net line follows 2 mm below.
             return where(*r->generate(), {"dev 1", "dev 61", "dev 70", "Total Líquido:"});
         },
         "dev 1 p1@35 | dev 61 p2@30 | dev 70 p2@66 | Total Líquido: p2@72 | 2 pages"},
        // The step reopens the block's source for the day: day 1 with the
        // field in second place, day 2 with it alone.
        {"a sub-report reopened by its band's step reads each opening's own columns",
         [] {
             auto r = portraitReport();
             MemoryDataSource main = rows({"DIA"}, {{Value::string("d1")}, {Value::string("d2")}});
             MemoryDataSource lines({"L"});
             r->setDataSource(&main);
             Group& day = r->addGroup("DIA");
             footerWithBlock(day.footer(), lines);
             day.footer().setBeforePrint([&] {
                 const QString d = main.value(u"DIA").toString();
                 // Assigning to the source replaces its columns and rows but keeps the object the
                 // block points to. L is the second column on d1 and the first on d2, so a column
                 // position remembered from the first opening would be wrong for the second.
                 lines = d == "d1" ? rows({"OUTRA", "L"}, {{Value::integer(0), Value::string("dev de d1")}})
                                   : rows({"L"}, {{Value::string("dev de d2")}, {Value::string("mais de d2")}});
             });
             return pageTexts(*r->generate()).join(" || ");
         },
         "Relatório de teste | Total Data: | dev de d1 | Total Líquido: | Total Data: | dev de d2 | mais de d2"
         " | Total Líquido: | 1"},
        // Each pass reopens the block for each day; the pages of the second
        // pass are those of a one-pass run.
        {"a sub-report reopened during both passes prints each day's rows",
         [] {
             auto r = portraitReport();
             MemoryDataSource main = numbered("", "d", 3, MemoryDataSource({"G", "DIA"}));
             MemoryDataSource lines({"L"});
             r->setDataSource(&main);
             r->setPasses(2);
             // The page count item is what makes the second pass necessary. Without an item that
             // prints the total, setPasses(2) would still run only one pass.
             r->pageFooter().addSystem({100, 1, 40, 4}, SystemValue::PageCount, Font::arial(8));
             Group& day = r->addGroup("DIA");
             footerWithBlock(day.footer(), lines);
             int openings = 0;
             day.footer().setBeforePrint([&] {
                 ++openings;
                 lines.clear();
                 lines.addRow({Value::string("dev de " + main.value(u"DIA").toString())});
             });
             // Generated before the result is put together, so that openings has its final value:
             // three days in each of two passes make 6. The two closing 1s are the page number and
             // the page count.
             const QString texts = pageTexts(*r->generate()).join(" || ");
             return QStringLiteral("%1 openings: %2").arg(openings).arg(texts);
         },
         "6 openings: Relatório de teste | Total Data: | dev de d1 | Total Líquido: | Total Data: | dev de d2"
         " | Total Líquido: | Total Data: | dev de d3 | Total Líquido: | 1 | 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // A failed EXPECT does not end the loop, so one run reports every case that differs, each
        // named by its reason.
        EXPECT_EQ(c.run().toStdString(), std::string(c.expected));
    }
}
