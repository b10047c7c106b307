// observeReport: a reader of the run told of every band of the last pass
// with the figures its items print, blocks kept together taken back when
// they move to the next page, a band with a sub-report told in slices
// around the sub-report's bands.
#include "report_engine/band_observer.h"
#include "report_engine/memory_data_source.h"
#include "report_engine/report.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace korva::report;

namespace {

// The texts each band prints, one entry per band (or slice), as a reader
// that keeps only what the pages keep.
struct Recorder : BandObserver {
    QStringList kept;
    std::vector<qsizetype> marks;
    int told = 0;
    int rollBacks = 0;

    void printed(const Band& band, RenderContext& context, double from, double to) override
    {
        ++told;
        QStringList texts;
        for (const auto& item : band.items())
            if (const auto* text = dynamic_cast<const TextItem*>(item.get());
                text && text->isVisible() && item->geometry().top >= from && item->geometry().top < to)
                texts << text->text(context);
        kept << texts.join(u' ');
    }
    void hold() override { marks.push_back(kept.size()); }
    void release() override { marks.pop_back(); }
    void rollBack() override
    {
        kept.resize(marks.back());
        marks.pop_back();
        ++rollBacks;
    }
};

// A4 portrait, 10 mm margins, 20 mm header and 10 mm footer: 49 lines of 5 mm.
struct Fixture {
    MemoryDataSource rows{{"GRUPO", "ITEM", "VALOR"}};
    Report report{PageSetup::a4(Orientation::Portrait, Margins{10, 10, 10, 10})};

    Fixture()
    {
        report.setDataSource(&rows);
        report.pageHeader().setHeight(20);
        report.pageHeader().addLabel({5, 2, 100, 6}, "Cabeçalho");
        report.pageFooter().setHeight(10);
        report.pageFooter().addSystem({150, 1, 40, 4}, SystemValue::PageNumber);
        report.detail().setHeight(5);
        report.detail().addField({10, 0, 20, 5}, "ITEM");
    }
};

TEST(BandObserver, KeepsWhatThePagesKeepOfAGroupMovedToTheNextPage)
{
    Fixture f;
    for (int i = 1; i <= 40; ++i)
        f.rows.addRow({Value::string("A"), Value::integer(i), Value::decimal(u"1")});
    for (int i = 41; i <= 50; ++i)
        f.rows.addRow({Value::string("B"), Value::integer(i), Value::decimal(u"2")});
    f.report.setPasses(2);
    Group& group = f.report.addGroup("GRUPO");
    group.setKeepTogether(true);
    group.header().setHeight(5);
    group.header().addField({0, 0, 20, 5}, "GRUPO");
    group.footer().setHeight(5);
    group.footer().addLabel({0, 0, 30, 5}, "Total:");
    group.footer().addCalc({40, 0, 20, 5}, Aggregate::Sum, "VALOR", Font{}, Align::Right, "#,0.00");
    f.report.summary().setHeight(5);
    f.report.summary().addCalc({40, 0, 20, 5}, Aggregate::Sum, "VALOR", Font{}, Align::Right, "#,0.00");

    Recorder seen;
    observeReport(f.report, seen);

    QStringList expected{"", "A"}; // the report's title, empty here
    for (int i = 1; i <= 40; ++i)
        expected << QString::number(i);
    expected << "Total: 40,00"
             << "B";
    for (int i = 41; i <= 50; ++i)
        expected << QString::number(i);
    expected << "Total: 20,00"
             << "60,00";
    EXPECT_EQ(seen.kept, expected) << "the header and footer are not told, the first pass neither";
    EXPECT_EQ(seen.rollBacks, 1) << "group B did not fit under group A";
    EXPECT_EQ(seen.told, expected.size() + 12) << "B's header, its 10 lines and its footer were told twice";
    EXPECT_TRUE(seen.marks.empty());
}

// The footer's line above the sub-report, the sub-report's lines, then the
// line below it: the order of the page.
TEST(BandObserver, TellsABandWithASubReportInSlicesAroundIt)
{
    Fixture f;
    f.rows.addRow({Value::string("A"), Value::integer(1), Value::decimal(u"1")});
    MemoryDataSource returns({"DEVOLUCAO"});
    returns.addRow({Value::string("devolução 1")});
    returns.addRow({Value::string("devolução 2")});
    Band& summary = f.report.summary();
    summary.setHeight(20);
    summary.addLabel({0, 0, 40, 5}, "Total Vendas:");
    SubReport& block = summary.addSubReport({0, 5, 100, 5}, &returns);
    block.title().setHeight(5);
    block.title().addLabel({0, 0, 60, 5}, "Devoluções");
    block.detail().setHeight(5);
    block.detail().addField({0, 0, 60, 5}, "DEVOLUCAO");
    summary.addLabel({0, 12, 40, 5}, "Total Líquido:");

    Recorder seen;
    observeReport(f.report, seen);
    EXPECT_EQ(seen.kept,
              (QStringList{"", "1", "Total Vendas:", "Devoluções", "devolução 1", "devolução 2", "", "Total Líquido:"}))
        << "the sub-report's empty summary is told too";
}

} // namespace
