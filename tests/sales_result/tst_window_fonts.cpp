// The window on a machine whose fonts hold no Liberation Sans (a private
// FONTCONFIG_FILE, set by CTest for this program alone): "&Imprime" and
// "&Visualiza" stop with the error dialog naming the missing font, the
// preview shows no page drawn in another face, and no file is written.
#include "tests/sales_result/window_fixture.h"

#include "controls/date_edit.h"
#include "controls/numedit.h"
#include "controls/radio_group.h"
#include "preview/preview_window.h"
#include "report_engine/printer_device.h"
#include "report_engine/viewer.h"
#include "tests/support/wait.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRadioButton>

using namespace korva;
using namespace korva::test;

namespace {

using Window = TF_RDemonstrativoResultadoVendaFaturamento;

// Each test compares this whole text as a one-element list, so a second error or other wording
// fails it as well.
const QString kMissing = QStringLiteral(
    "Fonte não instalada: Liberation Sans (pacote fonts-liberation2); o relatório não pode ser impresso sem ela");

// Both tests start from these same filters and differ in the button they click.
void statementOfMarch(Window& w)
{
    typeAndLeave(w.dbeAlmoxarifado, QStringLiteral("1"));
    typeDate(w.cxDataInicial, QStringLiteral("01032026"));
    typeDate(w.cxDataFinal, QStringLiteral("31032026"));
    QTest::mouseClick(w.rdgTipoRel->item(0), Qt::LeftButton);
}

} // namespace

class WindowFontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Checked before the harness is made: with the machine's usual font configuration the font
        // may be found, and neither test would get its error. A failure in initTestCase keeps Qt
        // Test from running the test slots.
        QVERIFY2(qEnvironmentVariableIsSet("FONTCONFIG_FILE"), "run by CTest, with its font configuration");
        harness_ = std::make_unique<WindowHarness>("janela_fontes");
    }
    void cleanupTestCase() { harness_.reset(); }
    void init() { useBrazilianLocale(); }
    void cleanup() { QVERIFY2(visibleTopLevels().isEmpty(), qPrintable(visibleTopLevels().join(u' '))); }

    void printingStopsNamingTheFont()
    {
        const auto window = harness_->open();
        Window& w = *window;
        statementOfMarch(w);
        const QString pdf = QString::fromStdString(outputDir()) + QStringLiteral("/janela_sem_fonte.pdf");
        // A PDF left by an earlier run would otherwise be taken for one written by this print.
        QFile::remove(pdf);
        const auto previous = report::setPrintDialog([&pdf](QPrinter& printer, int, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        MessageLog log;
        ErrorLog errors;
        QTest::mouseClick(w.B_Imprime, Qt::LeftButton);
        // Put back before the first check: a failed QCOMPARE returns from the slot, and the
        // replacement would stay behind with a reference to a dead pdf string.
        report::setPrintDialog(previous);
        QCOMPARE(errors.errors, QStringList{kMissing});
        QCOMPARE(log.texts(), QStringList());
        QVERIFY(!QFile::exists(pdf));
        // An unfinished file under a hidden name beside the target also counts as a file written.
        QCOMPARE(QDir(QString::fromStdString(outputDir()))
                     .entryList({".janela_sem_fonte.pdf.*"}, QDir::Files | QDir::Hidden),
                 QStringList());
        QVERIFY(!w.BotaoClicado && w.isEnabled());
    }

    void previewStopsNamingTheFont()
    {
        const auto window = harness_->open();
        Window& w = *window;
        statementOfMarch(w);
        MessageLog log;
        ErrorLog errors;
        // Stays -1 if the driver never gets to count; 0 means no document, or one without pages.
        int pagesShown = -1;
        ModalDriver preview(
            QStringLiteral("F_Preview"),
            [&](QDialog& dialog) {
                // Waiting for the error first keeps the count from being taken too early. QVERIFY
                // leaves the lambda alone, so after a timeout pagesShown is still -1 and the
                // checks after the click fail.
                QVERIFY(waitUntil([&] { return !errors.errors.isEmpty(); }, 30000));
                pagesShown = static_cast<TF_Preview&>(dialog).ppViewer1->document()
                                 ? static_cast<TF_Preview&>(dialog).ppViewer1->document()->pageCount()
                                 : 0;
            },
            60000);
        QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
        QVERIFY(preview.ran());
        QCOMPARE(errors.errors, QStringList{kMissing});
        QCOMPARE(pagesShown, 0);
        QCOMPARE(log.texts(), QStringList());
    }

private:
    std::unique_ptr<WindowHarness> harness_;
};

KORVA_UI_TEST_MAIN(WindowFontsTest)
#include "tst_window_fonts.moc"
