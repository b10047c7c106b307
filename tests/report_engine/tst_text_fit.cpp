// Texts wider than their boxes: they run into the empty space their
// alignment allows, else shrink down to 4 pt, never losing a character; and
// the debug check that fails a generation whose texts overprint.
#include "display_list_reader.h"

#include "report_engine/overlap_check.h"
#include "report_engine/page_fit.h"
#include "report_engine/report.h"
#include "report_engine/text_measurer.h"

#include <gtest/gtest.h>

using namespace korva::report;
using namespace korva::report::test;

namespace {

const QString kWide = QStringLiteral("1.139.147.810,23"); // about 20 mm at 7 pt
const QString kNeighbour = QStringLiteral("-260,00");

// One detail line: the wide text in a 14 mm box at 40 mm (paper 50 mm), the
// neighbours' boxes from 20 to 40 and from 54 to 74 mm.
struct Line {
    const char* reason;
    Align align;
    QString left, right; // what the neighbours print, right- and left-aligned
    // Expected outcome for the wide text: true when it must come out below its 7 pt, false when it
    // must keep 7 pt and overhang its box.
    bool shrinks;
};

// Prints one row through three fields whose boxes touch at 40 and 54 mm, so an overhang of the
// middle text lands straight in a neighbour's box. An empty string in a row leaves that neighbour
// without text, which is what makes its box free to run into. The report and its source end with
// this function; the returned document is what the test goes on reading.
std::shared_ptr<Document> print(const Line& line)
{
    Report report(PageSetup::a4(Orientation::Portrait, Margins{10, 10, 10, 10}));
    MemoryDataSource source =
        rows({"L", "A", "R"}, {{Value::string(line.left), Value::string(kWide), Value::string(line.right)}});
    report.setDataSource(&source);
    report.detail().setHeight(5);
    report.detail().addField({20, 0, 20, 5}, "L", Font::arial(7), Align::Right);
    report.detail().addField({40, 0, 14, 5}, "A", Font::arial(7), line.align);
    report.detail().addField({54, 0, 20, 5}, "R", Font::arial(7), Align::Left);
    return report.generate();
}

} // namespace

// The text needs about 20 mm and has 14, so it overhangs by about 6 mm on one side, or about 3 mm
// on each side when centred. Where a neighbour is in the way it must shrink instead: 7 pt times
// 14/20 is about 4.9 pt, still above the floor.
TEST(TextFitTest, AWideTextUsesTheEmptySpaceItsAlignmentAllowsElseShrinksToFourPoints)
{
    const Line table[] = {
        {"left-aligned, the box on its right empty: runs into it", Align::Left, kNeighbour, {}, false},
        {"left-aligned, a figure on its right: shrinks", Align::Left, {}, kNeighbour, true},
        {"right-aligned, the box on its left empty: runs into it", Align::Right, {}, kNeighbour, false},
        {"right-aligned, a figure on its left: shrinks", Align::Right, kNeighbour, {}, true},
        {"centred, a figure on one side: shrinks", Align::Center, {}, kNeighbour, true},
        {"centred, both sides empty: spreads both ways", Align::Center, {}, {}, false},
    };
    TextMeasurer measurer;
    for (const Line& line : table) {
        SCOPED_TRACE(line.reason);
        const auto doc = print(line);
        const auto wide = findOne(*doc, kWide);
        ASSERT_TRUE(wide) << "printed whole";
        // Compares two booleans, so a text that shrinks without need fails just as one that should
        // have shrunk and did not.
        EXPECT_EQ(wide->style.font.size < 7, line.shrinks) << wide->style.font.size;
        EXPECT_GE(wide->style.font.size, kSmallestFontPt);
        // The rows that put the figure on the right leave this string empty and have no left text
        // to look up.
        if (!line.left.isEmpty()) {
            EXPECT_EQ(findOne(*doc, line.left)->style.font.size, 7) << "a text that fits keeps its font";
        }
        // Called directly on the page, so this holds whatever the global switch for generations is
        // set to. Pages are indexed from 0 here.
        EXPECT_NO_THROW(checkOverlap(*doc->page(0), *doc, measurer));
    }
}

// The 4 mm box is shut in on both sides: "A" ends at its left edge and "B" starts at its right
// edge. With no free space to run into and far too many digits, the text has to stop at the
// smallest size and still be found whole.
TEST(TextFitTest, ATextTooWideEvenAtFourPointsKeepsEveryCharacter)
{
    Report report(PageSetup::a4(Orientation::Portrait, Margins{10, 10, 10, 10}));
    report.detail().setHeight(5);
    const QString digits = QStringLiteral("123.456.789.012.345.678.901.234.567.890,12");
    report.detail().addLabel({0, 0, 20, 5}, "A", Font::arial(7), Align::Right);
    report.detail().addLabel({20, 0, 4, 5}, digits, Font::arial(7), Align::Left);
    report.detail().addLabel({24, 0, 20, 5}, "B", Font::arial(7), Align::Left);
    report.summary().setHeight(1);
    // A single row prints the detail band, and so each of its labels, once.
    MemoryDataSource one = rows({"X"}, {{Value::integer(1)}});
    report.setDataSource(&one);
    // The digits are expected to run over their neighbours, which would make the generation throw
    // with the check on. The switch lives outside the report, so its earlier state is put back for
    // the tests that follow.
    const bool was = overlapCheckOn();
    setOverlapCheck(false);
    const auto doc = report.generate();
    setOverlapCheck(was);
    const auto placed = findOne(*doc, digits);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->style.font.size, kSmallestFontPt);
}

// The caption is right-aligned and ends at 60 mm. The figure's box runs from 59 to 61 mm and its
// text ends at 61, so whatever does not fit in 2 mm grows leftwards over the end of the caption.
TEST(TextFitTest, TheOverlapCheckFailsAGenerationWhoseTextsOverprintAndIsSilentWhenOff)
{
    auto build = [](Report& report) {
        report.pageHeader().setHeight(10);
        report.pageHeader().addLabel({0, 0, 60, 5}, "Total Vendas Período:", Font::arial(7).bolded(), Align::Right);
        // Its box far too narrow: even at 4 pt it runs into the caption.
        report.pageHeader().addLabel({59, 0, 2, 5}, "3.235.386", Font::arial(7), Align::Right);
    };
    const bool was = overlapCheckOn();
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        Report report(PageSetup::a4(Orientation::Portrait));
        build(report);
        setOverlapCheck(on);
        // With the check on, the message must name the overprinted caption and its page. An
        // exception of another type is not caught here and fails the test.
        if (on) {
            try {
                report.generate();
                ADD_FAILURE() << "the overprint went unnoticed";
            } catch (const OverlappingText& e) {
                EXPECT_NE(QString::fromUtf8(e.what()).indexOf("Total Vendas Período:"), -1) << e.what();
                EXPECT_NE(QString::fromUtf8(e.what()).indexOf("página 1"), -1) << e.what();
            }
        } else {
            EXPECT_NO_THROW(report.generate());
        }
    }
    setOverlapCheck(was);
}

TEST(TextFitTest, TextsOnLinesOfTheirOwnOrSideBySideAreNoOverlap)
{
    Report report(PageSetup::a4(Orientation::Portrait));
    report.pageHeader().setHeight(10);
    // Two heading lines 2.8 mm apart, the second with an accent; two figures
    // a hair apart on one line.
    report.pageHeader().addLabel({0, 0, 20, 3}, "Peso", Font::arial(7).bolded());
    // The boxes overlap by 0.2 mm, the first reaching down to 3 mm and this one starting at 2.8,
    // yet no overlap may be reported. Comparing boxes alone would therefore be too strict.
    report.pageHeader().addLabel({0, 2.8, 20, 3}, "Médio", Font::arial(7).bolded());
    report.pageHeader().addLabel({30, 0, 10, 3}, "1.234,56", Font::arial(5), Align::Right);
    report.pageHeader().addLabel({40.1, 0, 10, 3}, "7.890,12", Font::arial(5), Align::Left);
    const bool was = overlapCheckOn();
    setOverlapCheck(true);
    EXPECT_NO_THROW(report.generate());
    setOverlapCheck(was);
}

TEST(TextFitTest, ANameThatElidesIsCutAtItsBoxWithAnEllipsisAndKeepsItsFont)
{
    Report report(PageSetup::a4(Orientation::Portrait));
    report.pageHeader().setHeight(10);
    const QString name = QStringLiteral("CORTE ESPECIAL DE CONTRAFILE BOVINO MATURADO RESFRIADO EMBALADO A VACUO");
    // The next label starts exactly where this box ends, at 40 mm, so the name has no free space
    // on its right.
    report.pageHeader().addLabel({0, 0, 40, 4}, name, Font::arial(7).bolded()).setElide(true);
    report.pageHeader().addLabel({40, 0, 30, 4}, "Vendas", Font::arial(7));
    report.pageHeader().addLabel({0, 5, 40, 4}, "CURTO", Font::arial(7).bolded()).setElide(true);
    const auto doc = report.generate();
    const auto texts = placedTexts(*doc);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_TRUE(texts[0].text.endsWith(QStringLiteral("…"))) << texts[0].text.toStdString();
    // The ellipsis is one character, so chopping it leaves the part that was kept, which must be
    // an unchanged beginning of the name.
    EXPECT_TRUE(name.startsWith(texts[0].text.chopped(1)));
    EXPECT_LE(TextMeasurer().width(texts[0].style.font, texts[0].text), 40.0);
    EXPECT_EQ(texts[0].style.font.size, 7);
    EXPECT_EQ(texts[2].text, QStringLiteral("CURTO")) << "a name that fits is left whole";
}
