// The preview window driven as a person would: it generates on showing,
// pages with its buttons, box and keys, zooms, prints, closes.
#include "tests/report/sample_reports.h"
#include "tests/report/wait.h"

#include "controls/numedit.h"
#include "messages/exception_handler.h"
#include "preview/preview_window.h"
#include "report/printer_device.h"
#include "report/viewer.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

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

using korva::TF_Preview;
using korva::report::ReportViewer;
using korva::report::test::SampleReport;
using korva::report::test::waitUntil;

namespace {

class PreviewTest : public ::testing::Test {
protected:
    PreviewTest() : sample(49 * 6)
    {
        previousHandler = korva::setExceptionHandler([this](const std::exception& e) { errors << e.what(); });
        preview.resize(1000, 700);
        preview.setReport(sample.report);
    }
    ~PreviewTest() override
    {
        preview.close();
        korva::setExceptionHandler(previousHandler);
        for (QWidget* w : QApplication::topLevelWidgets())  // no dialog left open
            EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
    }

    // Shows the window as Execute would, without its modal loop.
    void showAndGenerate()
    {
        preview.show();
        preview.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&preview));
        ASSERT_TRUE(waitUntil([&] { return preview.Executed && !preview.ppViewer1->isGenerating(); }));
    }
    QScrollBar* vertical() { return preview.ppViewer1->verticalScrollBar(); }
    int page() { return preview.ppViewer1->absolutePageNo(); }

    SampleReport sample;
    TF_Preview preview;
    QStringList errors;
    korva::ExceptionHandler previousHandler;
};

TEST_F(PreviewTest, HasTheComponentsOfTheWindow)
{
    EXPECT_EQ(preview.windowTitle(), "Visualização");
    for (const char* name : {"ToolBar1", "B_Sair", "B_Imprime", "ToolButton7", "Panel2", "Label2", "SpeedButton3",
                             "SpeedButton4", "NumEdit1", "SpeedButton5", "SpeedButton6", "Panel3", "Label3",
                             "AdrockComboBox1", "ppViewer1", "Panel1", "L_Status", "PopupMenu1"})
        EXPECT_TRUE(preview.findChild<QObject*>(name)) << name;
    EXPECT_EQ(preview.B_Sair->text(), "&Sair");
    EXPECT_EQ(preview.B_Sair->toolTip(), "Fechar a janela");
    EXPECT_EQ(preview.B_Imprime->text(), "&Imprime");
    EXPECT_EQ(preview.B_Imprime->toolTip(), "Imprimir o relatório");
    EXPECT_EQ(preview.Label2->text(), "Paginação");
    EXPECT_EQ(preview.Label3->text(), "Zoom");
    EXPECT_EQ(preview.SpeedButton3->toolTip(), "Primeira página");
    EXPECT_EQ(preview.SpeedButton4->toolTip(), "Página anterior");
    EXPECT_EQ(preview.SpeedButton5->toolTip(), "Próxima página");
    EXPECT_EQ(preview.SpeedButton6->toolTip(), "Última página");
    EXPECT_EQ(preview.NumEdit1->toolTip(), "Ir para a página ...");
    EXPECT_EQ(preview.NumEdit1->value(), 1);
    EXPECT_EQ(preview.NumEdit1->decimals(), 0);
    EXPECT_EQ(preview.L_Status->text(), "...");
    QStringList zoom;
    for (int i = 0; i < preview.AdrockComboBox1->count(); ++i)
        zoom << preview.AdrockComboBox1->itemText(i);
    EXPECT_EQ(zoom.join(','), "Largura da Página,Página Inteira,Tamanho Normal,10%,25%,50%,75%,100%,150%");
    QStringList menu;
    for (QAction* a : preview.PopupMenu1->actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->text() + ' ' + a->shortcut().toString());
    EXPECT_EQ(menu.join(','), "Imprime Ctrl+P,-,Ir para página ... Ctrl+G,Zoom Ctrl+Z,-,Sair Esc");
}

TEST_F(PreviewTest, GeneratesOnceWhenTheBoxFirstTakesTheFocus)
{
    EXPECT_FALSE(preview.Executed);
    showAndGenerate();
    EXPECT_EQ(QApplication::focusWidget(), preview.NumEdit1);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(preview.L_Status->text(), "Página 1 de 6");
    EXPECT_EQ(preview.AdrockComboBox1->currentIndex(), 0);
    EXPECT_EQ(sample.starts, 1);

    preview.AdrockComboBox1->setFocus();
    preview.NumEdit1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(sample.starts, 1) << "focus coming back must not generate again";
}

TEST_F(PreviewTest, TypedPageAndButtonsMoveTheViewerAndTheBoxFollows)
{
    showAndGenerate();
    preview.NumEdit1->selectAll();
    QTest::keyClicks(preview.NumEdit1, "3");
    QTest::keyClick(preview.NumEdit1, Qt::Key_Return);
    EXPECT_EQ(page(), 3);
    EXPECT_EQ(QApplication::focusWidget(), preview.NumEdit1);
    EXPECT_EQ(preview.L_Status->text(), "Página 3 de 6");

    struct Click {
        QToolButton* button;
        int expected;
    };
    for (const Click& c : {Click{preview.SpeedButton5, 4}, Click{preview.SpeedButton6, 6},
                           Click{preview.SpeedButton4, 5}, Click{preview.SpeedButton3, 1}}) {
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(page(), c.expected) << c.button->objectName().toStdString();
        EXPECT_EQ(preview.NumEdit1->value(), c.expected);
    }
}

TEST_F(PreviewTest, KeysOfTheBoxPageAndScroll)
{
    showAndGenerate();
    const int step = vertical()->singleStep();
    const int bottom = vertical()->maximum();
    ASSERT_GT(bottom, 10 * step) << "the page must be taller than the window for this test";
    struct KeyCase {
        const char* reason;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int pageBefore;
        int scrollBefore;  // -1: the bottom
        int pageAfter;
        int scrollAfter;
    };
    const KeyCase cases[] = {
        {"Page Down mid-page scrolls ten steps", Qt::Key_PageDown, {}, 2, 0, 2, 10 * step},
        {"Page Down at the bottom: next page, its top", Qt::Key_PageDown, {}, 2, -1, 3, 0},
        {"Page Up mid-page scrolls ten steps back", Qt::Key_PageUp, {}, 3, 10 * step, 3, 0},
        {"Page Up at the top: previous page, its bottom", Qt::Key_PageUp, {}, 3, 0, 2, -1},
        {"Ctrl+End: last page", Qt::Key_End, Qt::ControlModifier, 2, 0, 6, 0},
        {"Ctrl+Shift+End only scrolls to the bottom", Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier, 2, 0, 2, -1},
        {"End scrolls to the bottom", Qt::Key_End, {}, 2, 0, 2, -1},
        {"Ctrl+Home: first page", Qt::Key_Home, Qt::ControlModifier, 4, 0, 1, 0},
        {"Home scrolls to the top", Qt::Key_Home, {}, 4, -1, 4, 0},
        {"Down scrolls one step", Qt::Key_Down, {}, 2, 0, 2, step},
        {"Up scrolls one step back", Qt::Key_Up, {}, 2, 2 * step, 2, step},
        {"other keys do nothing", Qt::Key_F5, {}, 2, step, 2, step},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.reason);
        preview.ppViewer1->gotoPage(c.pageBefore);
        vertical()->setValue(c.scrollBefore < 0 ? bottom : c.scrollBefore);
        QTest::keyClick(preview.NumEdit1, c.key, c.modifiers);
        EXPECT_EQ(page(), c.pageAfter);
        EXPECT_EQ(vertical()->value(), c.scrollAfter < 0 ? bottom : c.scrollAfter);
        EXPECT_EQ(preview.NumEdit1->value(), c.pageAfter);
    }

    preview.AdrockComboBox1->setCurrentIndex(8);  // 150%: wider than the window
    emit preview.AdrockComboBox1->activated(8);
    QScrollBar* horizontal = preview.ppViewer1->horizontalScrollBar();
    ASSERT_GT(horizontal->maximum(), 0);
    horizontal->setValue(0);
    QTest::keyClick(preview.NumEdit1, Qt::Key_Right);
    EXPECT_EQ(horizontal->value(), horizontal->singleStep());
    QTest::keyClick(preview.NumEdit1, Qt::Key_Left);
    EXPECT_EQ(horizontal->value(), 0);
}

TEST_F(PreviewTest, ZoomEntriesSetTheViewerWithoutGeneratingAgain)
{
    showAndGenerate();
    ReportViewer* viewer = preview.ppViewer1;
    auto choose = [&](int index) {
        preview.AdrockComboBox1->setFocus();
        preview.AdrockComboBox1->setCurrentIndex(index);
        emit preview.AdrockComboBox1->activated(index);
    };
    choose(1);
    EXPECT_EQ(viewer->zoomSetting(), ReportViewer::Zoom::WholePage);
    EXPECT_EQ(QApplication::focusWidget(), preview.NumEdit1);
    choose(2);
    const double normal = viewer->pixelsPerMm();
    EXPECT_EQ(viewer->zoomPercentage(), 100);
    choose(7);
    EXPECT_EQ(viewer->pixelsPerMm(), normal) << "\"Tamanho Normal\" and \"100%\" are the same zoom";
    for (auto [index, percent] : {std::pair{3, 10}, {4, 25}, {5, 50}, {6, 75}, {8, 150}}) {
        choose(index);
        EXPECT_EQ(viewer->zoomPercentage(), percent);
    }
    choose(0);
    EXPECT_EQ(viewer->zoomSetting(), ReportViewer::Zoom::PageWidth);
    EXPECT_EQ(sample.starts, 1);
    EXPECT_EQ(page(), 1);
}

TEST_F(PreviewTest, PageNumberThatIsNoIntegerGoesToTheExceptionHandler)
{
    showAndGenerate();
    preview.ppViewer1->gotoPage(2);
    preview.NumEdit1->setValue(1e20);
    QTest::keyClick(preview.NumEdit1, Qt::Key_Return);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains("não é um valor inteiro válido")) << errors.front().toStdString();
    EXPECT_EQ(page(), 2);
}

TEST_F(PreviewTest, PrintsFromTheButtonAndCtrlP)
{
    showAndGenerate();
    const QString path = QDir(QString::fromStdString(korva::test::outputDir())).filePath("preview_printed.pdf");
    QFile::remove(path);
    int asked = 0;
    auto previous = korva::report::setPrintDialog([&](QPrinter& printer, int lastPage, QWidget*) {
        ++asked;
        EXPECT_EQ(lastPage, 6);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });
    QTest::mouseClick(preview.B_Imprime, Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    QProcess text;
    text.start("pdftotext", {"-f", "6", "-l", "6", path, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString lastPage = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(lastPage.contains("linha 294")) << lastPage.toStdString();
    EXPECT_TRUE(lastPage.contains("Página 6"));

    QTest::keyClick(preview.NumEdit1, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(sample.starts, 1) << "printing uses the pages already generated";
    korva::report::setPrintDialog(previous);
}

TEST_F(PreviewTest, MenuShortcutsMoveTheFocusAndEscCloses)
{
    showAndGenerate();
    QTest::keyClick(preview.NumEdit1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), preview.AdrockComboBox1);
    QTest::keyClick(preview.AdrockComboBox1, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), preview.NumEdit1);
    QTest::keyClick(preview.NumEdit1, Qt::Key_Escape);
    EXPECT_FALSE(preview.isVisible());
}

TEST_F(PreviewTest, ExecuteReturnsWhenTheWindowCloses)
{
    QTimer::singleShot(0, &preview, [&] {
        waitUntil([&] { return preview.Executed && !preview.ppViewer1->isGenerating(); });
        QTest::mouseClick(preview.B_Sair, Qt::LeftButton);
    });
    preview.Execute(sample.report);
    EXPECT_TRUE(preview.Executed);
    EXPECT_FALSE(preview.isVisible());
    EXPECT_TRUE(preview.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(preview.L_Status->text(), "Página 1 de 6");
}

} // namespace
