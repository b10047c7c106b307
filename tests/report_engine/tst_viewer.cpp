// The page viewer: pages shown while later ones are made, navigation, zoom,
// status texts, errors of generation.
#include "report_engine/viewer.h"
#include "tests/report_engine/sample_reports.h"
#include "tests/support/ui_test_support.h"
#include "tests/support/wait.h"

#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>

using namespace korva::report;
using namespace korva::report::test;
using korva::test::waitUntil;

namespace {

// Absolute tolerance for scales in pixels per millimetre, which come out of floating-point
// divisions and may differ in the last bits.
bool near(double a, double b) { return qAbs(a - b) < 1e-9; }

} // namespace

// Qt Test calls init() before and cleanup() after each test function, and around each data row
// too, so no viewer state passes from one case to the next.
class ViewerTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        viewer_ = std::make_unique<ReportViewer>();
        viewer_->resize(800, 600);
        // A short slice hands control back to the event loop often, so a waiting test can catch a
        // long report while it is still being made.
        viewer_->setSlice(std::chrono::milliseconds(1));
        viewer_->show();
    }
    void cleanup()
    {
        // The viewer is itself a visible top-level window, so it has to go before the check that
        // no window was left open.
        viewer_.reset();
        const QStringList open = korva::test::visibleTopLevels();
        QVERIFY2(open.isEmpty(), qPrintable(open.join(u' ')));
    }

    void showsTheFirstPageWhileLaterPagesAreStillMade()
    {
        ReportViewer& viewer = *viewer_;
        // The sample prints 49 rows on a page, so the row count sets the page count: 49 * 300 rows
        // make the 300 pages expected below.
        SampleReport sample(49 * 300);
        viewer.setReport(&sample.report);
        // Connected before generate(), so the count includes the signal for the first page. It
        // must still be 1 while later pages are added, as those do not change the page shown.
        int pageSignals = 0;
        QObject::connect(&viewer, &ReportViewer::pageChanged, [&] { ++pageSignals; });
        viewer.generate();
        QVERIFY(waitUntil([&] { return viewer.absolutePageNo() == 1; }));
        QVERIFY(viewer.isGenerating());
        QVERIFY(viewer.pageCount() < 300);
        QVERIFY2(viewer.statusText().startsWith("Página 1 - gerando página "), qPrintable(viewer.statusText()));
        QCOMPARE(pageSignals, 1);

        // Asked for before it exists, the last page shows once all are made.
        viewer.lastPage();
        QCOMPARE(viewer.absolutePageNo(), 1);
        QVERIFY(waitUntil([&] { return !viewer.isGenerating(); }, 60000));
        QCOMPARE(viewer.absolutePageNo(), 300);
        QCOMPARE(viewer.statusText(), QStringLiteral("Página 300 de 300"));
        // A report of one pass starts its data once, and waiting for the last page must not start
        // it again.
        QCOMPARE(sample.starts, 1);
    }

    // The second argument asks for two passes. The first counts the pages, which is why the data
    // is started twice and why page 1 can already print the total of 40.
    void twoPassReportCountsFirstThenShowsPageOfPages()
    {
        ReportViewer& viewer = *viewer_;
        SampleReport sample(49 * 40, 2);
        viewer.setReport(&sample.report);
        QStringList statuses;
        QObject::connect(&viewer, &ReportViewer::statusChanged, [&] { statuses << viewer.statusText(); });
        viewer.generate();
        QVERIFY(waitUntil([&] { return !viewer.isGenerating(); }));
        QVERIFY(!statuses.isEmpty());
        // The first status heard must come from the counting pass, before there is a page to show.
        QVERIFY2(statuses.front().startsWith("Calculando página"), qPrintable(statuses.front()));
        QCOMPARE(viewer.statusText(), QStringLiteral("Página 1 de 40"));
        QCOMPARE(sample.starts, 2);
        QCOMPARE(viewer.document()->texts(0).last(), QStringLiteral("Página 1 de 40"));
    }

    // Each row gives the index of the last step to run, not a single action. The row "prior" runs
    // steps 0 to 3, so the page goes 1, 2, 5, 5, 4.
    void navigatesWithinThePagesThatExist_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("expected");
        // The steps run one after the other from the first page.
        QTest::newRow("next") << 0 << 2;
        QTest::newRow("last") << 1 << 5;
        QTest::newRow("next past the end stays") << 2 << 5;
        QTest::newRow("prior") << 3 << 4;
        QTest::newRow("go to 3") << 4 << 3;
        QTest::newRow("go past the end shows the last") << 5 << 5;
        QTest::newRow("go to 0 shows the first") << 6 << 1;
        QTest::newRow("prior before the first stays") << 7 << 1;
    }
    void navigatesWithinThePagesThatExist()
    {
        QFETCH(int, step);
        QFETCH(int, expected);
        ReportViewer& viewer = *viewer_;
        SampleReport sample(49 * 5);
        viewer.setReport(&sample.report);
        viewer.generate();
        QVERIFY(waitUntil([&] { return !viewer.isGenerating(); }));
        // The order must match the step numbers of the data function, since a row's expected page
        // depends on all the steps before it.
        const std::function<void()> steps[] = {
            [&] { viewer.nextPage(); },  [&] { viewer.lastPage(); },  [&] { viewer.nextPage(); },
            [&] { viewer.priorPage(); }, [&] { viewer.gotoPage(3); }, [&] { viewer.gotoPage(99); },
            [&] { viewer.gotoPage(0); }, [&] { viewer.priorPage(); },
        };
        for (int s = 0; s <= step; ++s)
            steps[s]();
        QCOMPARE(viewer.absolutePageNo(), expected);
        QCOMPARE(viewer.statusText(), QStringLiteral("Página %1 de 5").arg(expected));
    }

    // An A4 page measures 210 by 297 mm. Both fits leave 60 pixels of the viewport unused in the
    // direction they fit, so the expected scale is the remaining pixels divided by the page's size
    // in millimetres.
    void zoomsToPageWidthWholePageOrAPercentage()
    {
        ReportViewer& viewer = *viewer_;
        SampleReport sample(10);
        viewer.setReport(&sample.report);
        viewer.generate();
        QVERIFY(waitUntil([&] { return !viewer.isGenerating(); }));
        const QSize area = viewer.viewport()->size();
        QCOMPARE(viewer.zoomSetting(), ReportViewer::Zoom::PageWidth);
        QVERIFY(near(viewer.pixelsPerMm(), (area.width() - 60) / 210.0));
        QVERIFY(viewer.verticalScrollBar()->maximum() > 0); // a portrait page is taller than the window

        viewer.setZoomSetting(ReportViewer::Zoom::WholePage);
        QVERIFY(near(viewer.pixelsPerMm(), (area.height() - 60) / 297.0));
        QCOMPARE(viewer.verticalScrollBar()->maximum(), 0);

        viewer.setZoomPercentage(100);
        QCOMPARE(viewer.zoomSetting(), ReportViewer::Zoom::Percentage);
        // At 100 % an inch of paper, 25.4 mm, covers as many pixels as the screen's logical dots
        // per inch.
        QVERIFY(near(viewer.pixelsPerMm(), viewer.logicalDpiX() / 25.4));
        QCOMPARE(viewer.zoomPercentage(), 100);
        viewer.setZoomPercentage(50);
        QCOMPARE(viewer.zoomPercentage(), 50);

        // The page is drawn on the window colour over the dark background.
        const QImage shot = viewer.viewport()->grab().toImage();
        QCOMPARE(shot.pixel(5, 5), viewer.palette().color(QPalette::Dark).rgb());
        // The page starts kGap pixels below the top and the middle column crosses it, so this
        // point lies just inside its upper edge. The point (5, 5) above lies outside the page.
        QCOMPARE(shot.pixel(shot.width() / 2, ReportViewer::kGap + 5), viewer.palette().color(QPalette::Base).rgb());
    }

    void generationErrorGoesToTheHandlerAndStops()
    {
        ReportViewer& viewer = *viewer_;
        SampleReport sample(49 * 3);
        // With 49 rows to a page, row 60 falls on the second one. The failure thus comes after the
        // first page is finished and before the second is.
        sample.report.detail().setBeforePrint([&] {
            if (sample.rows.value(u"LINHA").toInteger() == 60)
                throw std::runtime_error("conexão perdida");
        });
        std::string error;
        // The message is copied into a string, because the exception is only lent to the handler
        // for the call.
        viewer.setErrorHandler([&](const std::exception& e) { error = e.what(); });
        viewer.setReport(&sample.report);
        viewer.generate();
        QVERIFY(waitUntil([&] { return !viewer.isGenerating(); }));
        QCOMPARE(error, std::string("conexão perdida"));
        QCOMPARE(viewer.statusText(), QStringLiteral("Erro na geração do relatório"));
        QCOMPARE(viewer.pageCount(), 1); // the page made before the error stays
    }

private:
    std::unique_ptr<ReportViewer> viewer_;
};

KORVA_UI_TEST_MAIN(ViewerTest)
#include "tst_viewer.moc"
