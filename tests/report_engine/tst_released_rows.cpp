// A one-pass generation tells its source below which row it never moves
// back, so that a source reading its rows as they arrive can let the older
// ones go. A source that forgets the released rows (and fails on reading or
// moving to one) must give the very pages a source holding every row gives:
// group footers on their group's last row, groups kept together moved to
// the next page from their first row, sums restored, a kept group longer
// than a page split where it stands.
#include "display_list_reader.h"

#include "report_engine/report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

using namespace korva::report;
using namespace korva::report::test;

namespace {

// Every row, but released ones are gone: reading or moving to one throws.
class ForgetfulSource : public MemoryDataSource {
public:
    using MemoryDataSource::MemoryDataSource;

    void moveTo(long long row) override
    {
        check(row);
        MemoryDataSource::moveTo(row);
    }
    Value valueAt(int field) const override
    {
        check(position());
        return MemoryDataSource::valueAt(field);
    }
    void releaseBefore(long long row) override
    {
        if (row < released_)
            throw std::logic_error("the released mark moved back");
        released_ = row;
        largestWindow_ = std::max(largestWindow_, position() + 1 - released_);
    }
    long long released() const { return released_; }
    // The most rows from the mark to the current one the engine needed.
    long long largestWindow() const { return largestWindow_; }

private:
    void check(long long row) const
    {
        if (row < released_)
            throw std::logic_error("row " + std::to_string(row) + " was released before " + std::to_string(released_));
    }
    long long released_ = 0;
    long long largestWindow_ = 0;
};

// A4 portrait, 10 mm margins, 20 mm header, 10 mm footer: 49 lines of 5 mm.
std::unique_ptr<Report> pageFrame()
{
    auto report = std::make_unique<Report>(PageSetup::a4(Orientation::Portrait, Margins{10, 10, 10, 10}));
    report->pageHeader().setHeight(20);
    report->pageHeader().addLabel({5, 2, 100, 6}, "Relatório", Font::arial(14).bolded());
    report->pageFooter().setHeight(10);
    report->pageFooter().addSystem({150, 1, 40, 4}, SystemValue::PageNumber, Font::arial(8), Align::Right);
    report->detail().setHeight(5);
    report->detail().addField({10, 0, 20, 5}, "ITEM");
    report->summary().setHeight(5);
    report->summary().addCalc({40, 0, 20, 5}, Aggregate::Sum, "VALOR", Font{}, Align::Right, "#,0.00");
    return report;
}

// A group on `field` with its name above and its last item and sum below.
Group& addGroup(Report& report, const char* field, bool keepTogether)
{
    Group& group = report.addGroup(field);
    group.setKeepTogether(keepTogether);
    group.header().setHeight(5);
    group.header().addField({0, 0, 20, 5}, field, Font{}, Align::Left);
    group.footer().setHeight(5);
    group.footer().addField({10, 0, 20, 5}, "ITEM"); // the group's last row
    group.footer().addCalc({40, 0, 20, 5}, Aggregate::Sum, "VALOR", Font{}, Align::Right, "#,0.00");
    return group;
}

struct Block {
    const char* day;
    const char* agent;
    int items;
};

template <typename Source> void fill(Source& source, const std::vector<Block>& blocks)
{
    int item = 0;
    for (const Block& b : blocks)
        for (int i = 0; i < b.items; ++i)
            source.addRow({Value::string(b.day), Value::string(b.agent), Value::integer(++item),
                           Value::decimal(QStringLiteral("1.25"))});
}

struct Case {
    const char* name;
    std::vector<Block> blocks;
    bool keepDays;
    bool keepAgents;
    long long released;      // the mark at the last row: the current row, or the first of the open kept group
    long long largestWindow; // what the engine had to keep, at most: the largest kept group
};

class ReleasedRowsTest : public ::testing::TestWithParam<Case> {};

TEST_P(ReleasedRowsTest, PagesAreThoseOfASourceHoldingEveryRow)
{
    const Case& c = GetParam();
    const QStringList fields{"DIA", "AGENTE", "ITEM", "VALOR"};
    MemoryDataSource whole(fields);
    ForgetfulSource forgetful(fields);
    fill(whole, c.blocks);
    fill(forgetful, c.blocks);
    const auto pages = [&c](DataSource& source) {
        auto report = pageFrame();
        addGroup(*report, "DIA", c.keepDays);
        addGroup(*report, "AGENTE", c.keepAgents);
        report->setDataSource(&source);
        return pageTexts(*report->generate());
    };
    const QStringList expected = pages(whole);
    ASSERT_GT(expected.size(), 1);
    EXPECT_EQ(pages(forgetful), expected);
    // The rows were let go as the pages went on, and never more than the open groups needed.
    EXPECT_EQ(forgetful.released(), c.released);
    EXPECT_LE(forgetful.largestWindow(), c.largestWindow);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, ReleasedRowsTest,
    ::testing::Values(
        // Nothing kept together: only the row before the break is looked back at.
        Case{"plain", {{"01", "a", 30}, {"01", "b", 40}, {"02", "a", 50}}, false, false, 119, 1},
        // Agent b (30 lines) does not fit under a's 40 and moves to page 2 from its first row.
        Case{"keptGroupMovesToTheNextPage", {{"01", "a", 40}, {"01", "b", 30}, {"02", "c", 5}}, false, true, 70, 40},
        // A kept day longer than a page splits where it stands; the day is the window.
        Case{"keptGroupLongerThanAPage", {{"01", "a", 70}, {"01", "b", 50}, {"02", "c", 10}}, true, false, 120, 120},
        // Both levels kept: the outermost open kept group holds the mark.
        Case{"nestedKeptGroups",
             {{"01", "a", 20}, {"01", "b", 20}, {"02", "c", 30}, {"02", "d", 20}},
             true,
             true,
             40,
             50}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Two passes read every row again from the first: nothing is released.
TEST(ReleasedRowsTwoPasses, ASecondPassReleasesNothing)
{
    ForgetfulSource source({"DIA", "AGENTE", "ITEM", "VALOR"});
    fill(source, {{"01", "a", 60}, {"02", "b", 10}});
    auto report = pageFrame();
    report->setPasses(2);
    report->pageFooter().addSystem({100, 1, 40, 4}, SystemValue::PageCount, Font::arial(8), Align::Right);
    addGroup(*report, "DIA", false);
    report->setDataSource(&source);
    ASSERT_EQ(report->passes(), 2);
    EXPECT_EQ(report->generate()->pageCount(), 2);
    EXPECT_EQ(source.released(), 0);
}

} // namespace
