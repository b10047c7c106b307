// The loaded module prints the inconsistency list: Imprime of the window
// reaches the print dialog instead of saying the list cannot be printed.
#include "tests/support/ui_test_support.h"

#include "errors/inconsistency_window.h"
#include "messages/exception_handler.h"
#include "module/entry_points.h"
#include "module/module_state.h"
#include "report_engine/printer_device.h"

#include <QPrinter>

using namespace korva;
using namespace korva::test;

class ModulePrintingTest : public QObject {
    Q_OBJECT

private slots:
    void init() { useBrazilianLocale(); }
    void cleanup() { QVERIFY2(visibleTopLevels().isEmpty(), qPrintable(visibleTopLevels().join(u' '))); }

    void imprimeReachesThePrintDialog()
    {
        TestDatabase database("module_printing");
        korva::test::Connection host(database.conninfo());
        ModuleState::instance().load();
        syncDatabase(host.get());

        // Stays -1 if the dialog is never asked, so a value above 0 proves both the call and a
        // page to print.
        int pages = -1;
        report::setPrintDialog([&](QPrinter&, int lastPage, QWidget*) {
            pages = lastPage;
            return false; // cancelled: nothing reaches a printer
        });
        MessageLog messages;
        {
            TF_ProcessarContabilizacaoInconsistencia window;
            window.show();
            QTest::mouseClick(window.B_Imprime, Qt::LeftButton);
        }
        // The handler writes to the local pages, so it is removed before that variable goes.
        report::setPrintDialog({});
        exitModule();
        ModuleState::instance().unload();
        setExceptionHandler({});

        QVERIFY2(pages > 0, "the print dialog was asked");
        QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join(u'\n')));
    }
};

KORVA_UI_TEST_MAIN(ModulePrintingTest)
#include "tst_module_printing.moc"
