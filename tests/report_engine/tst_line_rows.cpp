// The rows a traced band sums, kept on its page: a detail line its row, a
// group footer its group's, the summary every row, the bands of a
// sub-report with the rows of the band that holds it; found again from
// where they print, also after a group kept together moved to the next
// page and under a repeated header.
#include "display_list_reader.h"

#include "report_engine/report.h"

#include <gtest/gtest.h>

using namespace korva::report;
using namespace korva::report::test;

namespace {

constexpr PageSetup kPaper = PageSetup::a4(Orientation::Portrait, Margins{10, 10, 10, 10});

enum Trace : std::uint16_t { Line = 1, DayHeader, DayFooter, Summary, ReturnLine, ReturnsTotal };

// 257 mm of body under a 10 mm header and over a 10 mm footer: 51 lines of 5 mm.
struct Days {
    explicit Days(const std::vector<std::pair<QString, int>>& groups) : source({"DIA", "ITEM"})
    {
        for (const auto& [day, count] : groups)
            for (int i = 1; i <= count; ++i)
                source.addRow({Value::string(day), Value::string(QStringLiteral("%1 linha %2").arg(day).arg(i))});
        report.setDataSource(&source);
        report.pageHeader().setHeight(10);
        report.pageFooter().setHeight(10);
        Group& day = report.addGroup("DIA");
        day.header().setHeight(5);
        day.header().setTraceId(DayHeader);
        day.header().addField({0, 0, 30, 5}, "DIA", Font::arial(8).bolded()).setSuffixWhenRepeated(" (cont.)");
        day.footer().setHeight(5);
        day.footer().setTraceId(DayFooter);
        day.footer().addLabel({0, 0, 30, 5}, "Total Dia:", Font::arial(8));
        report.detail().setHeight(5);
        report.detail().setTraceId(Line);
        report.detail().addField({20, 0, 60, 5}, "ITEM", Font::arial(8));
        report.summary().setHeight(5);
        report.summary().setTraceId(Summary);
        report.summary().addLabel({0, 0, 30, 5}, "Total Geral:", Font::arial(8));
    }

    Group& day() { return report.group(0); }

    MemoryDataSource source;
    Report report{kPaper};
};

struct Kept {
    int page;
    std::uint16_t id;
    long long first, last;
};

std::vector<Kept> keptOf(const Document& document, std::uint16_t id)
{
    std::vector<Kept> out;
    for (int i = 0; i < document.pageCount(); ++i)
        for (const LineRows& rows : document.page(i)->lineRows())
            if (rows.id == id)
                out.push_back({i + 1, rows.id, rows.first, rows.last});
    return out;
}

// The traced band under the first placement of a text.
const LineRows* underText(const Document& document, const QString& text)
{
    const auto placed = find(document, text);
    if (placed.empty())
        return nullptr;
    return document.page(placed[0].page - 1)->lineRowsAt(placed[0].rect.center().y());
}

} // namespace

TEST(LineRowsTest, EachTotalKeepsTheRowsItSums)
{
    Days days({{"01/12", 3}, {"02/12", 2}, {"03/12", 1}});
    const auto doc = days.report.generate();
    ASSERT_EQ(doc->pageCount(), 1);

    struct Case {
        const char* reason;
        std::uint16_t id;
        std::vector<std::pair<long long, long long>> spans;
    };
    const Case cases[] = {
        {"a line its own row", Line, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {"a day's footer the rows of its day", DayFooter, {{0, 2}, {3, 4}, {5, 5}}},
        {"a header knows no rows yet", DayHeader, {{0, -1}, {0, -1}, {0, -1}}},
        {"the summary every row", Summary, {{0, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        std::vector<std::pair<long long, long long>> got;
        for (const Kept& k : keptOf(*doc, c.id))
            got.emplace_back(k.first, k.last);
        EXPECT_EQ(got, c.spans);
    }
    // Found from where they print.
    const LineRows* total = underText(*doc, "Total Dia:");
    ASSERT_TRUE(total);
    EXPECT_EQ(total->id, DayFooter);
    EXPECT_EQ(total->count(), 3);
    const LineRows* line = underText(*doc, "02/12 linha 2");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->id, Line);
    EXPECT_EQ(line->first, 4);
    EXPECT_FALSE(doc->page(0)->lineRowsAt(300)) << "below every band";
}

TEST(LineRowsTest, AnEmptySourcesSummarySumsNoRows)
{
    Days days({});
    const auto doc = days.report.generate();
    const auto summary = keptOf(*doc, Summary);
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_LT(summary[0].last, summary[0].first);
    EXPECT_TRUE(keptOf(*doc, Line).empty());
}

// The second day (20 lines) does not fit under the first (45) and moves
// whole to page 2: page 1 keeps nothing of it, page 2 all of it.
TEST(LineRowsTest, AGroupKeptTogetherThatMovedKeepsItsRowsOnlyWhereItPrints)
{
    Days days({{"01/12", 45}, {"02/12", 20}});
    days.day().setKeepTogether(true);
    const auto doc = days.report.generate();
    ASSERT_EQ(doc->pageCount(), 2);

    const auto footers = keptOf(*doc, DayFooter);
    ASSERT_EQ(footers.size(), 2u);
    EXPECT_EQ(footers[0].page, 1);
    EXPECT_EQ(footers[0].last, 44);
    EXPECT_EQ(footers[1].page, 2);
    EXPECT_EQ(footers[1].first, 45);
    EXPECT_EQ(footers[1].last, 64);
    for (const Kept& line : keptOf(*doc, Line))
        EXPECT_EQ(line.page, line.first < 45 ? 1 : 2) << "row " << line.first;
    EXPECT_EQ(keptOf(*doc, Line).size(), 65u) << "every line once";
    const LineRows* moved = underText(*doc, "02/12 linha 1");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->first, 45);
}

// A day of 70 lines runs onto page 2 under its repeated header: the
// repetition keeps nothing, the footer there sums the day from page 1 on.
TEST(LineRowsTest, AFooterAfterARepeatedHeaderSumsItsGroupFromThePageBefore)
{
    Days days({{"01/12", 70}});
    days.day().setRepeatHeader(true);
    const auto doc = days.report.generate();
    ASSERT_EQ(doc->pageCount(), 2);
    ASSERT_TRUE(findOne(*doc, "01/12 (cont.)"));

    const auto headers = keptOf(*doc, DayHeader);
    ASSERT_EQ(headers.size(), 1u) << "the repeated header is no line of its own";
    EXPECT_EQ(headers[0].page, 1);
    const auto footers = keptOf(*doc, DayFooter);
    ASSERT_EQ(footers.size(), 1u);
    EXPECT_EQ(footers[0].page, 2);
    EXPECT_EQ(footers[0].first, 0);
    EXPECT_EQ(footers[0].last, 69);
    EXPECT_FALSE(underText(*doc, "01/12 (cont.)"));
    const LineRows* first = underText(*doc, "01/12 linha 51");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->first, 50);
}

// A sub-report in each day's footer: its lines and total carry the rows of
// their own source and those of the footer that holds them.
TEST(LineRowsTest, ASubReportsBandsCarryTheRowsOfTheBandHoldingThem)
{
    Days days({{"01/12", 2}, {"02/12", 3}});
    MemoryDataSource returns({"ITEM"});
    returns.addRow({Value::string("devolução 1")});
    returns.addRow({Value::string("devolução 2")});
    Band& footer = days.day().footer();
    footer.setHeight(15);
    SubReport& block = footer.addSubReport({0, 5, 100, 5}, &returns);
    block.detail().setHeight(5);
    block.detail().setTraceId(ReturnLine);
    block.detail().addField({0, 0, 60, 5}, "ITEM", Font::arial(8));
    block.summary().setHeight(5);
    block.summary().setTraceId(ReturnsTotal);
    block.summary().addLabel({0, 0, 60, 5}, "Total Devoluções", Font::arial(8));
    footer.addLabel({0, 10, 30, 5}, "Líquido Dia:", Font::arial(8));
    const auto doc = days.report.generate();

    std::vector<std::tuple<long long, long long, long long, long long>> totals;
    for (int i = 0; i < doc->pageCount(); ++i)
        for (const LineRows& rows : doc->page(i)->lineRows())
            if (rows.id == ReturnsTotal)
                totals.emplace_back(rows.first, rows.last, rows.outerFirst, rows.outerLast);
    using T = std::tuple<long long, long long, long long, long long>;
    EXPECT_EQ(totals, (std::vector<T>{{0, 1, 0, 1}, {0, 1, 2, 4}}));

    // The footer prints in two strips, each keeping the day's rows and where
    // in the band it starts.
    const LineRows* net = underText(*doc, "Líquido Dia:");
    ASSERT_TRUE(net);
    EXPECT_EQ(net->id, DayFooter);
    EXPECT_NEAR(net->offsetMm(), 10, 0.011);
    EXPECT_EQ(net->first, 0);
    EXPECT_EQ(net->last, 1);
    const LineRows* day = underText(*doc, "Total Dia:");
    ASSERT_TRUE(day);
    EXPECT_EQ(day->offset, 0);
    const LineRows* returned = underText(*doc, "devolução 2");
    ASSERT_TRUE(returned);
    EXPECT_EQ(returned->id, ReturnLine);
    EXPECT_EQ(returned->first, 1);
}
