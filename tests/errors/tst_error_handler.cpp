// The module's own lifecycle around the exception dialog: the dialogs made
// hidden at load, DBSync handing every escaped error to F_Erro, silent aborts
// never reaching it, and the plain message box again after LibExit.
#include "tests/support/ui_test_support.h"

#include "data/database_error.h"
#include "data_module/data_module.h"
#include "errors/error_dialog.h"
#include "lookup/pesquisa_global.h"
#include "lookup/pesquisa_global2.h"
#include "lookup/pesquisa_global5.h"
#include "lookup/pesquisa_global5_report.h"
#include "messages/exception_handler.h"
#include "module/entry_points.h"
#include "module/module_state.h"

#include <QPlainTextEdit>

using namespace korva;
using namespace korva::test;

class ErrorHandlerTest : public QObject {
    Q_OBJECT

private slots:
    void init() { useBrazilianLocale(); }
    void cleanup() { QVERIFY2(visibleTopLevels().isEmpty(), qPrintable(visibleTopLevels().join(u' '))); }

    void dbSyncInstallsTheExceptionDialog()
    {
        TestDatabase database("error_handler");
        korva::test::Connection host(database.conninfo());
        ModuleState::instance().load();
        const QList<QWidget*> dialogs{F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, F_PesquisaGlobal5Report,
                                      F_Erro};
        QVERIFY(!dialogs.contains(nullptr));
        for (QWidget* dialog : dialogs)
            QVERIFY(!dialog->isVisible());

        syncDatabase(host.get());
        QString shown;
        // The dialog is modal and blocks guarded until it is closed, so the driver that reads and
        // accepts it has to exist before the error is thrown.
        ModalDriver driver(QStringLiteral("F_Erro"), [&](QDialog& d) {
            shown = static_cast<TF_Erro&>(d).Memo1->toPlainText();
            d.accept();
        });
        guarded([] { throw SilentAbort(); }); // dropped before the handler
        guarded([] { throw DatabaseError(QStringLiteral("ERROR:  division by zero"), QStringLiteral("22012")); });
        QVERIFY(driver.ran());
        QCOMPARE(shown, QStringLiteral("Divisão por zero no cálculo. Verifique os valores informados."));

        exitModule();
        // The globals are read again instead of the dialogs list: exitModule resets the globals,
        // while the list still holds the old addresses and must not be dereferenced from here on.
        QVERIFY(!F_Erro && !F_PesquisaGlobal && !F_PesquisaGlobal5Report && !DataModule_Library);
        // With the module gone, handleException no longer finds F_Erro and falls back to the plain
        // message box, whose text MessageLog collects.
        MessageLog messages;
        handleException(std::runtime_error("depois do LibExit"));
        QCOMPARE(messages.texts(), QStringList{"depois do LibExit"});
        ModuleState::instance().unload();
        // The handler is state of the whole process, so it is cleared here and no later code
        // inherits one that belongs to this test.
        setExceptionHandler({});
    }
};

KORVA_UI_TEST_MAIN(ErrorHandlerTest)
#include "tst_error_handler.moc"
