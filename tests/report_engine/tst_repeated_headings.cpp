// Headings on every page: a group's header and a section's title repeat at
// the top of each page they continue onto (told apart by their suffix, and
// not heard again by a band observer), and a group header never stands
// alone at the foot of a page.
#include "display_list_reader.h"

#include "report_engine/report.h"

#include <gtest/gtest.h>

using namespace korva::report;
using namespace korva::report::test;

namespace {

constexpr PageSetup kPaper = PageSetup::a4(Orientation::Portrait, Margins{10, 10, 10, 10});

// A4 portrait, 10 mm margins, a 10 mm page header and footer: 257 mm of
// body, 51 lines of 5 mm.
void frame(Report& report)
{
    report.pageHeader().setHeight(10);
    report.pageHeader().addLabel({0, 0, 60, 5}, "Cabeçalho", Font::arial(8));
    report.pageFooter().setHeight(10);
    report.detail().setHeight(5);
    report.detail().addField({20, 0, 40, 5}, "ITEM", Font::arial(8));
}

MemoryDataSource lines(const std::vector<std::pair<QString, int>>& groups)
{
    MemoryDataSource source({"DIA", "ITEM"});
    for (const auto& [day, count] : groups)
        for (int i = 1; i <= count; ++i)
            source.addRow({Value::string(day), Value::string(QStringLiteral("%1 linha %2").arg(day).arg(i))});
    return source;
}

void addDay(Report& report, bool repeat)
{
    Group& day = report.addGroup("DIA");
    day.setRepeatHeader(repeat);
    day.header().setHeight(10);
    day.header().addField({0, 0, 30, 5}, "DIA", Font::arial(8).bolded()).setSuffixWhenRepeated(" (continuação)");
    day.header().addLabel({0, 5, 30, 5}, "Item", Font::arial(8).bolded());
    day.footer().setHeight(5);
    day.footer().addLabel({0, 0, 30, 5}, "Total Dia:", Font::arial(8));
}

} // namespace

TEST(RepeatedHeadingsTest, AGroupRunningOntoAnotherPageRepeatsItsHeaderThere)
{
    Report report(kPaper);
    frame(report);
    MemoryDataSource source = lines({{"01/12", 70}, {"02/12", 2}});
    report.setDataSource(&source);
    addDay(report, true);
    const auto doc = report.generate();
    ASSERT_EQ(doc->pageCount(), 2);
    // Page 2 opens with the bar, marked, and the headings, then the lines go on.
    const QStringList second = pageTexts(*doc).at(1).split(" | ");
    ASSERT_GE(second.size(), 4);
    EXPECT_EQ(second.mid(0, 4), (QStringList{"Cabeçalho", "01/12 (continuação)", "Item", "01/12 linha 50"}));
    EXPECT_NEAR(findOne(*doc, "01/12 (continuação)")->rect.top(), 20, 0.011);
    EXPECT_NEAR(findOne(*doc, "01/12 linha 50")->rect.top(), 30, 0.011);
    // Where the header first printed, and for the next day, no mark.
    EXPECT_TRUE(findOne(*doc, "01/12"));
    EXPECT_TRUE(findOne(*doc, "02/12"));
}

TEST(RepeatedHeadingsTest, WithoutTheOptionAContinuedPageStartsWithTheLines)
{
    Report report(kPaper);
    frame(report);
    MemoryDataSource source = lines({{"01/12", 70}});
    report.setDataSource(&source);
    addDay(report, false);
    const auto doc = report.generate();
    EXPECT_TRUE(pageTexts(*doc).at(1).startsWith("Cabeçalho | 01/12 linha 50"));
}

TEST(RepeatedHeadingsTest, ASubReportRepeatsItsTitleAndItsGroupsHeaders)
{
    Report report(kPaper);
    frame(report);
    MemoryDataSource days = lines({{"01/12", 1}});
    report.setDataSource(&days);
    MemoryDataSource returns = lines({{"AVARIA", 60}});
    report.summary().setHeight(5);
    SubReport& block = report.summary().addSubReport({0, 0, 190, 5}, &returns);
    block.setRepeatTitle(true);
    block.title().setHeight(5);
    block.title().addLabel({0, 0, 60, 5}, "Devoluções").setSuffixWhenRepeated(" (continuação)");
    Group& reason = block.addGroup("DIA");
    reason.setRepeatHeader(true);
    reason.header().setHeight(5);
    reason.header().addField({5, 0, 40, 5}, "DIA");
    block.detail().setHeight(5);
    block.detail().addField({20, 0, 40, 5}, "ITEM");
    const auto doc = report.generate();
    ASSERT_EQ(doc->pageCount(), 2);
    EXPECT_TRUE(pageTexts(*doc).at(1).startsWith("Cabeçalho | Devoluções (continuação) | AVARIA | AVARIA linha"))
        << pageTexts(*doc).at(1).left(120).toStdString();
}

TEST(RepeatedHeadingsTest, AGroupHeaderThatWouldEndAPageStartsTheNextWithItsFirstLine)
{
    // A day's header, 46 lines and its footer leave 12 mm: room for the next
    // day's header (10 mm), not for it and its first line, so both go to
    // page 2; with 45 lines both fit on page 1.
    for (const int before : {45, 46}) {
        SCOPED_TRACE(before);
        Report report(kPaper);
        frame(report);
        MemoryDataSource source = lines({{"01/12", before}, {"02/12", 3}});
        report.setDataSource(&source);
        addDay(report, true);
        const auto doc = report.generate();
        const auto bar = findOne(*doc, "02/12");
        const auto first = findOne(*doc, "02/12 linha 1");
        ASSERT_TRUE(bar && first);
        EXPECT_EQ(bar->page, first->page);
        EXPECT_EQ(bar->page, before == 45 ? 1 : 2);
    }
}
