// The page viewer: pages shown while later ones are made, navigation, zoom,
// status texts, errors of generation.
#include "sample_reports.h"
#include "wait.h"

#include "report/viewer.h"

#include <gtest/gtest.h>

#include <QScrollBar>

using namespace korva::report;
using namespace korva::report::test;

namespace {

// Drives a ReportViewer through a live Qt event loop. Each test builds a SampleReport, hands its
// report to the viewer with setReport, calls generate() and then pumps events with waitUntil until
// the viewer reaches the state of interest. The samples print 49 lines a page, so row counts
// written as 49 * n give exact page totals. Checks made before isGenerating() turns false see a
// partly made document, while those made after it see the final one.
class ViewerTest : public ::testing::Test {
protected:
    ViewerTest()
    {
        viewer.resize(800, 600);
        // Short slices hand control back to waitUntil often, so the first test can catch page 1 on
        // show while later pages are still being made.
        viewer.setSlice(std::chrono::milliseconds(1));
        viewer.show();
    }
    ReportViewer viewer;
};

TEST_F(ViewerTest, ShowsTheFirstPageWhileLaterPagesAreStillMade)
{
    SampleReport sample(49 * 300);
    viewer.setReport(&sample.report);
    int pageSignals = 0;
    // Connected after setReport, so only signals from here on are counted. The later check for
    // exactly one shows that adding further pages does not change the current page.
    QObject::connect(&viewer, &ReportViewer::pageChanged, [&] { ++pageSignals; });
    viewer.generate();
    ASSERT_TRUE(waitUntil([&] { return viewer.absolutePageNo() == 1; }));
    EXPECT_TRUE(viewer.isGenerating());
    EXPECT_LT(viewer.pageCount(), 300);
    EXPECT_TRUE(viewer.statusText().startsWith("Página 1 - gerando página ")) << viewer.statusText().toStdString();
    EXPECT_EQ(pageSignals, 1);

    // Asked for before it exists, the last page shows once all are made.
    viewer.lastPage();
    EXPECT_EQ(viewer.absolutePageNo(), 1);
    ASSERT_TRUE(waitUntil([&] { return !viewer.isGenerating(); }, 60000));
    EXPECT_EQ(viewer.absolutePageNo(), 300);
    EXPECT_EQ(viewer.statusText(), "Página 300 de 300");
    EXPECT_EQ(sample.starts, 1);
}

TEST_F(ViewerTest, TwoPassReportCountsFirstThenShowsPageOfPages)
{
    SampleReport sample(49 * 40, 2);
    viewer.setReport(&sample.report);
    QStringList statuses;
    // The text is captured at each signal, because after the run statusText() gives only the final
    // status and the counting pass would no longer be visible.
    QObject::connect(&viewer, &ReportViewer::statusChanged, [&] { statuses << viewer.statusText(); });
    viewer.generate();
    ASSERT_TRUE(waitUntil([&] { return !viewer.isGenerating(); }));
    ASSERT_FALSE(statuses.isEmpty());
    EXPECT_TRUE(statuses.front().startsWith("Calculando página")) << statuses.front().toStdString();
    EXPECT_EQ(viewer.statusText(), "Página 1 de 40");
    EXPECT_EQ(sample.starts, 2);
    EXPECT_EQ(viewer.document()->texts(0).last(), "Página 1 de 40");
}

TEST_F(ViewerTest, NavigatesWithinThePagesThatExist)
{
    SampleReport sample(49 * 5);
    viewer.setReport(&sample.report);
    viewer.generate();
    ASSERT_TRUE(waitUntil([&] { return !viewer.isGenerating(); }));
    struct Step {
        const char* name;
        std::function<void()> action;
        int expected;
    };
    // The steps share one viewer and each starts where the previous one stopped, so their order
    // matters: "prior" expects 4 because "next past the end" left page 5 showing.
    const Step steps[] = {
        {"next", [&] { viewer.nextPage(); }, 2},
        {"last", [&] { viewer.lastPage(); }, 5},
        {"next past the end stays", [&] { viewer.nextPage(); }, 5},
        {"prior", [&] { viewer.priorPage(); }, 4},
        {"go to 3", [&] { viewer.gotoPage(3); }, 3},
        {"go past the end shows the last", [&] { viewer.gotoPage(99); }, 5},
        {"go to 0 shows the first", [&] { viewer.gotoPage(0); }, 1},
        {"prior before the first stays", [&] { viewer.priorPage(); }, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.action();
        EXPECT_EQ(viewer.absolutePageNo(), s.expected);
        EXPECT_EQ(viewer.statusText(), QStringLiteral("Página %1 de 5").arg(s.expected));
    }
}

TEST_F(ViewerTest, ZoomsToPageWidthWholePageOrAPercentage)
{
    SampleReport sample(10);
    viewer.setReport(&sample.report);
    viewer.generate();
    ASSERT_TRUE(waitUntil([&] { return !viewer.isGenerating(); }));
    const QSize area = viewer.viewport()->size();
    EXPECT_EQ(viewer.zoomSetting(), ReportViewer::Zoom::PageWidth);
    // Page width leaves 60 pixels of the viewport free and spreads the 210 mm of A4 over the rest:
    // a viewport 780 pixels wide gives 720 / 210, about 3.43 pixels per mm.
    EXPECT_NEAR(viewer.pixelsPerMm(), (area.width() - 60) / 210.0, 1e-9);
    EXPECT_GT(viewer.verticalScrollBar()->maximum(), 0);  // a portrait page is taller than the window

    viewer.setZoomSetting(ReportViewer::Zoom::WholePage);
    EXPECT_NEAR(viewer.pixelsPerMm(), (area.height() - 60) / 297.0, 1e-9);
    EXPECT_EQ(viewer.verticalScrollBar()->maximum(), 0);

    viewer.setZoomPercentage(100);
    EXPECT_EQ(viewer.zoomSetting(), ReportViewer::Zoom::Percentage);
    EXPECT_NEAR(viewer.pixelsPerMm(), viewer.logicalDpiX() / 25.4, 1e-9);
    EXPECT_EQ(viewer.zoomPercentage(), 100);
    viewer.setZoomPercentage(50);
    EXPECT_EQ(viewer.zoomPercentage(), 50);

    // The page is drawn on the window colour over the dark background.
    const QImage shot = viewer.viewport()->grab().toImage();
    EXPECT_EQ(shot.pixel(5, 5), viewer.palette().color(QPalette::Dark).rgb());
    // At 50 % and 96 dpi the page is about 397 pixels wide, so the middle column falls on it. Five
    // pixels below its top edge is still inside the blank 10 mm margin, so no text can colour the
    // pixel.
    EXPECT_EQ(shot.pixel(shot.width() / 2, ReportViewer::kGap + 5), viewer.palette().color(QPalette::Base).rgb());
}

TEST_F(ViewerTest, GenerationErrorGoesToTheHandlerAndStops)
{
    SampleReport sample(49 * 3);
    sample.report.detail().setBeforePrint([&] {
        // Row 60 is the 11th line of page 2, so the error comes when page 1 is complete and page 2
        // is only partly laid out.
        if (sample.rows.value(u"LINHA").toInteger() == 60)
            throw std::runtime_error("conexão perdida");
    });
    std::string error;
    viewer.setErrorHandler([&](const std::exception& e) { error = e.what(); });
    viewer.setReport(&sample.report);
    viewer.generate();
    ASSERT_TRUE(waitUntil([&] { return !viewer.isGenerating(); }));
    EXPECT_EQ(error, "conexão perdida");
    EXPECT_EQ(viewer.statusText(), "Erro na geração do relatório");
    EXPECT_EQ(viewer.pageCount(), 1);  // the page made before the error stays
}

} // namespace
