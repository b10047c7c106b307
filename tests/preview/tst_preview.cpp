// The preview window driven as a person would: it generates on showing,
// pages with its buttons, box and keys, zooms, prints, closes.
#include "controls/numedit.h"
#include "preview/preview_window.h"
#include "report_engine/printer_device.h"
#include "report_engine/display_list.h"
#include "report_engine/viewer.h"
#include "tests/report_engine/sample_reports.h"
#include "tests/support/ui_test_support.h"
#include "tests/support/wait.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using korva::TF_Preview;
using korva::report::ReportViewer;
using korva::report::test::SampleReport;
using korva::test::ErrorLog;
using korva::test::waitUntil;

// Drives a real preview window with mouse and key events and reads the outcome back from the
// viewer, the page box, the status label and the focus. Each test function, and each row of a
// data-driven one, gets its own report, error log and window from init(), and cleanup() takes them
// down again. Most tests first call showAndGenerate(), because pages, scroll ranges and zoom mean
// nothing until generation has ended. The sample counts how often generation starts, which lets
// tests prove that focus changes, zooming and printing reuse the finished pages.
class PreviewTest : public QObject {
    Q_OBJECT

private slots:
    // The window is prepared but not shown, so a test can still look at its initial state or
    // change the report before generation.
    void init()
    {
        // 49 rows fill a page, so 49 * 6 = 294 rows give the six pages the tests count on, with
        // row 294 the last one on page 6.
        sample_ = std::make_unique<SampleReport>(49 * 6);
        errors_ = std::make_unique<ErrorLog>();
        preview_ = std::make_unique<TF_Preview>();
        // The size matters to the scrolling tests: the page must be taller than the window at page
        // width by more than ten scroll steps, and wider than it at 150%.
        preview_->resize(1000, 700);
        preview_->setReport(sample_->report);
    }
    // The window goes first, while the log and the sample that owns its report still exist.
    void cleanup()
    {
        preview_->close();
        preview_.reset();
        errors_.reset();
        sample_.reset();
        // Looked up after the preview is gone, so the window under test cannot be counted.
        // Anything still visible would take the focus or block input in the next test.
        const QStringList open = korva::test::visibleTopLevels(); // no dialog left open
        QVERIFY2(open.isEmpty(), qPrintable(open.join(u' ')));
    }

    void hasTheComponentsOfTheWindow()
    {
        TF_Preview& preview = *preview_;
        QCOMPARE(preview.windowTitle(), QStringLiteral("Visualização"));
        // findChild searches the whole tree by object name, and the failure message is the name
        // that was not found.
        for (const char* name : {"ToolBar1", "B_Sair", "B_Imprime", "ToolButton7", "Panel2", "Label2", "SpeedButton3",
                                 "SpeedButton4", "NumEdit1", "SpeedButton5", "SpeedButton6", "Panel3", "Label3",
                                 "AdrockComboBox1", "ppViewer1", "Panel1", "L_Status", "PopupMenu1"})
            QVERIFY2(preview.findChild<QObject*>(name), name);
        QCOMPARE(preview.B_Sair->text(), QStringLiteral("&Sair"));
        QCOMPARE(preview.B_Sair->toolTip(), QStringLiteral("Fechar a janela"));
        QCOMPARE(preview.B_Imprime->text(), QStringLiteral("&Imprime"));
        QCOMPARE(preview.B_Imprime->toolTip(), QStringLiteral("Imprimir o relatório"));
        QCOMPARE(preview.Label2->text(), QStringLiteral("Paginação"));
        QCOMPARE(preview.Label3->text(), QStringLiteral("Zoom"));
        QCOMPARE(preview.SpeedButton3->toolTip(), QStringLiteral("Primeira página"));
        QCOMPARE(preview.SpeedButton4->toolTip(), QStringLiteral("Página anterior"));
        QCOMPARE(preview.SpeedButton5->toolTip(), QStringLiteral("Próxima página"));
        QCOMPARE(preview.SpeedButton6->toolTip(), QStringLiteral("Última página"));
        QCOMPARE(preview.NumEdit1->toolTip(), QStringLiteral("Ir para a página ..."));
        QCOMPARE(preview.NumEdit1->value(), 1.0);
        QCOMPARE(preview.NumEdit1->decimals(), 0);
        // The status before any generation; once pages exist it becomes "Página 1 de 6".
        QCOMPARE(preview.L_Status->text(), QStringLiteral("..."));
        QStringList zoom;
        for (int i = 0; i < preview.AdrockComboBox1->count(); ++i)
            zoom << preview.AdrockComboBox1->itemText(i);
        // The order is part of the contract, because other tests choose entries by index: 0 is
        // page width, 1 the whole page, 2 normal size, and 3 to 8 run from 10% to 150%.
        QCOMPARE(zoom.join(u','),
                 QStringLiteral("Largura da Página,Página Inteira,Tamanho Normal,10%,25%,50%,75%,100%,150%"));
        QStringList menu;
        for (QAction* a : preview.PopupMenu1->actions())
            menu << (a->isSeparator() ? QStringLiteral("-") : a->text() + u' ' + a->shortcut().toString());
        // QKeySequence::toString gives the portable form by default, so "Ctrl" and "Esc" do not
        // depend on the language of the system.
        QCOMPARE(menu.join(u','), QStringLiteral("Imprime Ctrl+P,-,Ir para página ... Ctrl+G,Zoom Ctrl+Z,-,Sair Esc"));
    }

    void generatesOnceWhenTheBoxFirstTakesTheFocus()
    {
        TF_Preview& preview = *preview_;
        QVERIFY(!preview.Executed);
        QVERIFY(showAndGenerate());
        // Generation is tied to this box receiving the focus, so the box must have it once the
        // window is shown.
        QCOMPARE(QApplication::focusWidget(), preview.NumEdit1);
        QCOMPARE(page(), 1);
        QCOMPARE(preview.L_Status->text(), QStringLiteral("Página 1 de 6"));
        QCOMPARE(preview.AdrockComboBox1->currentIndex(), 0);
        QCOMPARE(sample_->starts, 1);

        // Leaving the box and returning gives it a second focus event, now with Executed already
        // true.
        preview.AdrockComboBox1->setFocus();
        preview.NumEdit1->setFocus();
        // Runs whatever the focus change may have queued; without it, the count could still be 1
        // only because a second start had not happened yet.
        QApplication::processEvents();
        QVERIFY2(sample_->starts == 1, "focus coming back must not generate again");
    }

    void typedPageAndButtonsMoveTheViewerAndTheBoxFollows()
    {
        TF_Preview& preview = *preview_;
        QVERIFY(showAndGenerate());
        // The box holds 1, so the typed 3 must replace the selection; inserted beside it, the 3
        // would make 13 or 31.
        preview.NumEdit1->selectAll();
        QTest::keyClicks(preview.NumEdit1, QStringLiteral("3"));
        QTest::keyClick(preview.NumEdit1, Qt::Key_Return);
        QCOMPARE(page(), 3);
        QCOMPARE(QApplication::focusWidget(), preview.NumEdit1);
        QCOMPARE(preview.L_Status->text(), QStringLiteral("Página 3 de 6"));

        struct Click {
            QToolButton* button;
            int expected;
        };
        // Each click starts from the page the previous one reached: 3 to 4, 4 to 6, 6 to 5, 5 to
        // 1. No step ends where it began, so a button that does nothing fails.
        for (const Click& c : {Click{preview.SpeedButton5, 4}, Click{preview.SpeedButton6, 6},
                               Click{preview.SpeedButton4, 5}, Click{preview.SpeedButton3, 1}}) {
            QTest::mouseClick(c.button, Qt::LeftButton);
            QVERIFY2(page() == c.expected, qPrintable(c.button->objectName()));
            QCOMPARE(preview.NumEdit1->value(), double(c.expected));
        }
    }

    // One row per key: the state before it and the state expected after. Scroll positions are in
    // single steps, because the pixel values are known only once the window is laid out.
    void keysOfTheBoxPageAndScroll_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("pageBefore");
        QTest::addColumn<int>("scrollBefore"); // in steps; -1: the bottom
        QTest::addColumn<int>("pageAfter");
        QTest::addColumn<int>("scrollAfter");
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Page Down mid-page scrolls ten steps") << int(Qt::Key_PageDown) << 0 << 2 << 0 << 2 << 10;
        QTest::newRow("Page Down at the bottom: next page, its top") << int(Qt::Key_PageDown) << 0 << 2 << -1 << 3 << 0;
        QTest::newRow("Page Up mid-page scrolls ten steps back") << int(Qt::Key_PageUp) << 0 << 3 << 10 << 3 << 0;
        // Paging backwards lands at the bottom of the previous page, so reading continues where it
        // left off; Page Down is the mirror case and lands at the top.
        QTest::newRow("Page Up at the top: previous page, its bottom") << int(Qt::Key_PageUp) << 0 << 3 << 0 << 2 << -1;
        QTest::newRow("Ctrl+End: last page") << int(Qt::Key_End) << ctrl << 2 << 0 << 6 << 0;
        // Shift takes the page jump away from Ctrl+End: the page stays 2 and only the scroll
        // position changes.
        QTest::newRow("Ctrl+Shift+End only scrolls to the bottom")
            << int(Qt::Key_End) << (ctrl | int(Qt::ShiftModifier)) << 2 << 0 << 2 << -1;
        QTest::newRow("End scrolls to the bottom") << int(Qt::Key_End) << 0 << 2 << 0 << 2 << -1;
        QTest::newRow("Ctrl+Home: first page") << int(Qt::Key_Home) << ctrl << 4 << 0 << 1 << 0;
        QTest::newRow("Home scrolls to the top") << int(Qt::Key_Home) << 0 << 4 << -1 << 4 << 0;
        QTest::newRow("Down scrolls one step") << int(Qt::Key_Down) << 0 << 2 << 0 << 2 << 1;
        QTest::newRow("Up scrolls one step back") << int(Qt::Key_Up) << 0 << 2 << 2 << 2 << 1;
        // Starts one step down rather than at the top, so that a key which wrongly scrolled up
        // would be noticed as well.
        QTest::newRow("other keys do nothing") << int(Qt::Key_F5) << 0 << 2 << 1 << 2 << 1;
    }
    void keysOfTheBoxPageAndScroll()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, pageBefore);
        QFETCH(int, scrollBefore);
        QFETCH(int, pageAfter);
        QFETCH(int, scrollAfter);
        TF_Preview& preview = *preview_;
        QVERIFY(showAndGenerate());
        // Step and maximum are read after generation, since the range follows from the page size
        // and zoom. The same maximum serves for the page before and the page after, which holds
        // because the pages are equally tall.
        const int step = vertical()->singleStep();
        const int bottom = vertical()->maximum();
        // With a shorter range, a scroll of ten steps would be clamped at the bottom and could not
        // be told from a jump there.
        QVERIFY2(bottom > 10 * step, "the page must be taller than the window for this test");
        preview.ppViewer1->gotoPage(pageBefore);
        // Set after gotoPage, so the row's starting position replaces whatever scroll position the
        // page change leaves. For -1 this is the maximum; for 10 it is ten single steps.
        vertical()->setValue(scrollBefore < 0 ? bottom : scrollBefore * step);
        QTest::keyClick(preview.NumEdit1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(page(), pageAfter);
        QCOMPARE(vertical()->value(), scrollAfter < 0 ? bottom : scrollAfter * step);
        // The box must show the page also when a key, not typing, changed it.
        QCOMPARE(preview.NumEdit1->value(), double(pageAfter));
    }

    void arrowsScrollSidewaysWhenThePageIsWider()
    {
        TF_Preview& preview = *preview_;
        QVERIFY(showAndGenerate());
        preview.AdrockComboBox1->setCurrentIndex(8); // 150%: wider than the window
        // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex,
        // so the signal is sent by hand to act as that choice.
        emit preview.AdrockComboBox1->activated(8);
        QScrollBar* horizontal = preview.ppViewer1->horizontalScrollBar();
        QVERIFY(horizontal->maximum() > 0);
        horizontal->setValue(0);
        QTest::keyClick(preview.NumEdit1, Qt::Key_Right);
        // From 0, Right must move exactly one step, and Left must then return to 0.
        QCOMPARE(horizontal->value(), horizontal->singleStep());
        QTest::keyClick(preview.NumEdit1, Qt::Key_Left);
        QCOMPARE(horizontal->value(), 0);
    }

    void zoomEntriesSetTheViewerWithoutGeneratingAgain()
    {
        TF_Preview& preview = *preview_;
        QVERIFY(showAndGenerate());
        ReportViewer* viewer = preview.ppViewer1;
        // Acts as a person choosing an entry. The focus is put on the list first, so finding it in
        // the page box afterwards proves that the choice moved it back.
        auto choose = [&](int index) {
            preview.AdrockComboBox1->setFocus();
            preview.AdrockComboBox1->setCurrentIndex(index);
            emit preview.AdrockComboBox1->activated(index);
        };
        choose(1);
        QCOMPARE(viewer->zoomSetting(), ReportViewer::Zoom::WholePage);
        QCOMPARE(QApplication::focusWidget(), preview.NumEdit1);
        choose(2);
        const double normal = viewer->pixelsPerMm();
        QCOMPARE(viewer->zoomPercentage(), 100);
        choose(7);
        // Exact comparison of doubles is intended: both entries must lead to the same scale, not
        // to nearly the same one.
        QVERIFY2(viewer->pixelsPerMm() == normal, "\"Tamanho Normal\" and \"100%\" are the same zoom");
        // Index 7, 100%, is missing because it was compared with normal size just above. The first
        // pair names the type that the other braces take.
        for (auto [index, percent] : {std::pair{3, 10}, {4, 25}, {5, 50}, {6, 75}, {8, 150}}) {
            choose(index);
            QCOMPARE(viewer->zoomPercentage(), percent);
        }
        choose(0);
        QCOMPARE(viewer->zoomSetting(), ReportViewer::Zoom::PageWidth);
        // Six zoom levels and two fitted sizes later, the report has still been generated only
        // once.
        QCOMPARE(sample_->starts, 1);
        QCOMPARE(page(), 1);
    }

    void pageNumberThatIsNoIntegerGoesToTheExceptionHandler()
    {
        TF_Preview& preview = *preview_;
        QVERIFY(showAndGenerate());
        preview.ppViewer1->gotoPage(2);
        // 1e20 is above the largest 64-bit integer, about 9.2e18, so it cannot become a page
        // number although the box holds it as a double.
        preview.NumEdit1->setValue(1e20);
        QTest::keyClick(preview.NumEdit1, Qt::Key_Return);
        const QStringList& errors = errors_->errors;
        // The failure must arrive in the log exactly once, as a message, and not escape from the
        // key event into the test.
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.front().contains(QStringLiteral("não é um valor inteiro válido")), qPrintable(errors.front()));
        // Page 2 was chosen beforehand so that staying put differs from falling back to page 1.
        QCOMPARE(page(), 2);
    }

    void printsFromTheButtonAndCtrlP()
    {
        TF_Preview& preview = *preview_;
        QVERIFY(showAndGenerate());
        const QString path = QDir(QString::fromStdString(korva::test::outputDir())).filePath("preview_printed.pdf");
        // A file from an earlier run would let the text checks pass even if nothing were printed
        // now.
        QFile::remove(path);
        int asked = 0;
        int lastPageOffered = 0;
        // Replaces the print dialog, which would otherwise wait for a person, and keeps the
        // previous one. Returning true accepts the dialog; the printer is turned to a PDF file so
        // that the output can be read back.
        auto previous = korva::report::setPrintDialog([&](QPrinter& printer, int lastPage, QWidget*) {
            ++asked;
            lastPageOffered = lastPage;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        });
        QTest::mouseClick(preview.B_Imprime, Qt::LeftButton);
        QCOMPARE(asked, 1);
        QCOMPARE(lastPageOffered, 6);
        QProcess text;
        // -f 6 -l 6 limits the text to the sixth page, and "-" sends it to standard output. Row
        // 294 found there shows both that the last page was printed and that the rows break across
        // pages as on screen.
        text.start(QStringLiteral("pdftotext"), {"-f", "6", "-l", "6", path, "-"});
        QVERIFY(text.waitForFinished(30000));
        const QString lastPage = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(lastPage.contains(QStringLiteral("linha 294")), qPrintable(lastPage));
        QVERIFY(lastPage.contains(QStringLiteral("Página 6")));

        QTest::keyClick(preview.NumEdit1, Qt::Key_P, Qt::ControlModifier);
        // The replacement refers to local variables of this function, so it must not stay
        // installed after the function returns.
        korva::report::setPrintDialog(previous);
        QCOMPARE(asked, 2);
        QVERIFY2(sample_->starts == 1, "printing uses the pages already generated");
    }

    // Each shortcut is sent to the widget that has the focus at that moment, which shows that the
    // shortcuts work from both the page box and the zoom list.
    void menuShortcutsMoveTheFocusAndEscCloses()
    {
        TF_Preview& preview = *preview_;
        QVERIFY(showAndGenerate());
        QTest::keyClick(preview.NumEdit1, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), preview.AdrockComboBox1);
        QTest::keyClick(preview.AdrockComboBox1, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), preview.NumEdit1);
        QTest::keyClick(preview.NumEdit1, Qt::Key_Escape);
        QVERIFY(!preview.isVisible());
    }

    void executeReturnsWhenTheWindowCloses()
    {
        TF_Preview& preview = *preview_;
        // Queued before Execute because Execute blocks until the window closes; the timer fires
        // inside its event loop. With the window as context, the call is dropped if the window is
        // destroyed first.
        QTimer::singleShot(0, &preview, [&] {
            // Closing earlier would end the run before the pages are complete, and the status
            // checked below needs the final page count.
            waitUntil([&] { return preview.Executed && !preview.ppViewer1->isGenerating(); });
            QTest::mouseClick(preview.B_Sair, Qt::LeftButton);
        });
        preview.Execute(sample_->report);
        QVERIFY(preview.Executed);
        QVERIFY(!preview.isVisible());
        // The window state outlives closing, so it can still be read here to show that Execute
        // opened the window maximised.
        QVERIFY(preview.windowState() & Qt::WindowMaximized);
        QCOMPARE(preview.L_Status->text(), QStringLiteral("Página 1 de 6"));
    }

    // Each line of the sample is traced: row n - 1 at 10 + 20 + 5 (n - 1) mm.
    void aTotalLineOpensOnDoubleClickOrEnterAndNothingElseDoes()
    {
        // Set before the window is shown, because the lines get their trace while the pages are
        // generated.
        sample_->report.detail().setTraceId(7);
        std::vector<long long> opened;
        // Records the first row of each opened line, which is enough to tell which line it was;
        // the second argument is not needed.
        preview_->setLineOpener([&](const korva::report::LineRows& line, double) { opened.push_back(line.first); });
        QVERIFY(showAndGenerate());
        ReportViewer* viewer = preview_->ppViewer1;
        auto lineAt = [&](int n) { return viewer->viewportPointAt(30 + 5 * (n - 1) + 2.5); };

        QTest::mouseDClick(viewer->viewport(), Qt::LeftButton, {}, lineAt(3));
        QCOMPARE(opened, std::vector<long long>{2});
        // 15 mm lies above the first row, which starts at 30 mm. Besides opening nothing, the
        // double click must leave no line selected, although one was double-clicked just before.
        QTest::mouseDClick(viewer->viewport(), Qt::LeftButton, {}, viewer->viewportPointAt(15));
        QCOMPARE(opened.size(), 1u); // the page header is no total
        QVERIFY(!viewer->selectedLine());

        QTest::mouseClick(viewer->viewport(), Qt::LeftButton, {}, lineAt(4));
        // Checked before the dereference below, since selectedLine is empty when nothing is
        // selected.
        QVERIFY(viewer->selectedLine());
        QCOMPARE(viewer->selectedLine()->first, 3);
        QCOMPARE(opened.size(), 1u); // a click only selects
        QTest::keyClick(viewer, Qt::Key_Down);
        // Down moves the selection here, from row 3 to row 4, instead of scrolling as it does in
        // the page box. Enter then opens row 4, giving 2 and 4 in all.
        QCOMPARE(viewer->selectedLine()->first, 4);
        QTest::keyClick(viewer, Qt::Key_Return);
        QCOMPARE(opened, (std::vector<long long>{2, 4}));
        // The page keys of the go-to-page box work on the page too.
        QTest::keyClick(viewer, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(page(), 6);
        // A selection belongs to its page, so moving to page 6 must drop it; otherwise Enter would
        // open a line that is no longer in view.
        QVERIFY(!viewer->selectedLine());
        QTest::keyClick(viewer, Qt::Key_Return);
        QCOMPARE(opened.size(), 2u); // nothing selected: Enter opens nothing
    }

private:
    // Shows the window as Execute would, without its modal loop.
    bool showAndGenerate()
    {
        // Both conditions are needed: before generation starts isGenerating is false as well, and
        // Executed alone does not say that the last page is finished. If the window cannot be made
        // active, the wait is skipped and the caller's QVERIFY fails.
        return korva::test::showActive(*preview_) &&
               waitUntil([&] { return preview_->Executed && !preview_->ppViewer1->isGenerating(); });
    }
    QScrollBar* vertical() { return preview_->ppViewer1->verticalScrollBar(); }
    int page() { return preview_->ppViewer1->absolutePageNo(); }

    // Declared first and so destroyed last, which keeps the report alive longer than the window
    // even where cleanup() has not reset them.
    std::unique_ptr<SampleReport> sample_;
    std::unique_ptr<ErrorLog> errors_;
    std::unique_ptr<TF_Preview> preview_;
};

// The class is declared in a source file, so the moc output is included after it; without that,
// its meta-object would be undefined at link time.
KORVA_UI_TEST_MAIN(PreviewTest)
#include "tst_preview.moc"
