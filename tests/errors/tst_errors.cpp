// The exception dialog on the real database: the message the server gives
// for an error, the copy command, two errors in a row, the accounting road
// with its inconsistency window and its printing, and a failure inside the
// handler itself.
#include "tests/support/ui_test_support.h"

#include "data/database_error.h"
#include "data/query.h"
#include "data_module/data_module.h"
#include "errors/error_dialog.h"
#include "errors/inconsistency_report.h"
#include "errors/inconsistency_window.h"
#include "messages/exception_handler.h"
#include "report_engine/printer_device.h"
#include "tests/support/pdf_text.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTableView>
#include <QToolButton>

#include <stdexcept>

using namespace korva;
using namespace korva::test;

namespace {

// Company 1 is stored in mixed case, while the accounting window is expected to show FRIGORIFICO
// UNIAO LTDA, so the tests also cover the change to capitals.
const char* kSetup = R"sql(
    INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorifico Uniao Ltda', 'SP');
)sql";

// The error a statement raises on the module's connection.
DatabaseError errorOf(const QString& sql)
{
    Query q(QStringLiteral("Data_Base"));
    q.setSql(sql);
    try {
        q.open();
    } catch (const DatabaseError& e) {
        return e;
    }
    // A statement that succeeds would leave the test without an error to translate. Throwing
    // another type stops the test at once and names the statement, so it cannot be mistaken for
    // the expected DatabaseError.
    throw std::logic_error("the statement did not fail: " + sql.toStdString());
}

// What the exception dialog showed while it was open.
struct Shown {
    // Filled by readAndClose while the dialog is still open: the visible text, the dialog's
    // sMensagemTecnica, and what the copy command placed on the clipboard.
    QString memo;
    QString technical;
    QString clipboard;
};

} // namespace

// One database and one F_Erro serve all the slots, so the dialog's sMensagemTecnica and rows left
// in tables carry over from one slot to the next. A slot that changes the database or a global
// hook has to put it back.
class ErrorsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The database comes first because Translate looks up the message on the module's
        // connection. cleanupTestCase goes in the opposite order and deletes the dialog before the
        // connection goes away.
        db_ = std::make_unique<AttachedDatabase>("errors", kSetup);
        F_Erro = new TF_Erro;
    }
    void cleanupTestCase()
    {
        // The exchange clears the global before the deletion starts, so nothing that runs during
        // the destructor can reach the dialog through F_Erro.
        delete std::exchange(F_Erro, nullptr);
        db_.reset();
    }
    void init() { useBrazilianLocale(); }
    void cleanup()
    {
        // The printer hook is global and one slot installs a lambda that refers to its own local
        // variables. Resetting it after every slot also covers a slot that a failed check has left
        // early.
        setInconsistencyPrinter({});
        QVERIFY2(visibleTopLevels().isEmpty(), qPrintable(visibleTopLevels().join(u' ')));
    }

    void translateShowsTheServersMessage_data()
    {
        QTest::addColumn<QString>("failing"); // a statement, or empty for an error outside the database
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("sqlState");
        QTest::newRow("application error of a stored routine")
            << "DO $$ BEGIN RAISE EXCEPTION 'KORVA-20001: Cliente bloqueado para faturamento.'; END $$"
            << "Cliente bloqueado para faturamento."
            << "P0001";
        QTest::newRow("division by zero") << "select 1/0"
                                          << "Divisão por zero no cálculo. Verifique os valores informados."
                                          << "22012";
        // Only the exact marker takes the accounting road.
        QTest::newRow("marker in lower case: an ordinary error")
            << "DO $$ BEGIN RAISE EXCEPTION 'KORVA-20900: ctb_online pendente'; END $$"
            << "ctb_online pendente"
            << "P0001";
        QTest::newRow("error outside the database") << ""
                                                    << "Arquivo de layout ausente"
                                                    << "";
    }
    void translateShowsTheServersMessage()
    {
        QFETCH(QString, failing);
        QFETCH(QString, memo);
        QFETCH(QString, sqlState);
        Shown shown;
        ModalDriver driver(QStringLiteral("F_Erro"), [&](QDialog& dialog) { shown = readAndClose(dialog); });
        // An empty statement selects the road for errors outside the database; memo then serves
        // both as the thrown text and as the expected one, because such a message is shown
        // unchanged.
        if (failing.isEmpty())
            F_Erro->Translate(nullptr, std::runtime_error(memo.toStdString()));
        else
            F_Erro->Translate(nullptr, errorOf(failing));

        QVERIFY(driver.ran());
        QVERIFY2(!driver.leftOpen(), "Enter closes the dialog");
        QCOMPARE(shown.memo, memo);
        if (sqlState.isEmpty()) {
            QCOMPARE(shown.technical, memo);
        } else {
            // For select 1/0 the technical text ends with "SQLSTATE: 22012", then "Instrução
            // SQL:", then the statement itself. Checking the end proves that nothing follows the
            // statement.
            QVERIFY2(shown.technical.contains(QStringLiteral("\nSQLSTATE: ") + sqlState), qPrintable(shown.technical));
            QVERIFY2(shown.technical.endsWith(QStringLiteral("Instrução SQL:\n") + failing),
                     qPrintable(shown.technical));
        }
    }

    void copyPutsTheExactText()
    {
        Shown shown;
        ModalDriver driver(QStringLiteral("F_Erro"), [&](QDialog& dialog) { shown = readAndClose(dialog); });
        F_Erro->Translate(nullptr, errorOf(QStringLiteral("select 1/0")));
        // The technical text is kept with plain line feeds, but the clipboard gets CR LF
        // throughout, also between the SQLSTATE and the statement. The comparison covers the whole
        // text, including the two empty lines before the second header and the final break.
        QCOMPARE(shown.clipboard, QStringLiteral("****** Mensagem Exibida ******\r\n"
                                                 "Divisão por zero no cálculo. Verifique os valores informados.\r\n"
                                                 "\r\n"
                                                 "\r\n"
                                                 "****** Mensagem Técnica ******\r\n"
                                                 "ERROR:  division by zero\r\n"
                                                 "SQLSTATE: 22012\r\n"
                                                 "Instrução SQL:\r\n"
                                                 "select 1/0\r\n"));
    }

    void secondErrorReplacesTheFirst()
    {
        QStringList memos;
        for (const QString& sql : {QStringLiteral("select 1/0"), QStringLiteral("select 'x'::numeric")}) {
            // A new driver for each pass: it is destroyed at the end of the iteration, before the
            // next error opens the same dialog again.
            ModalDriver driver(QStringLiteral("F_Erro"), [&](QDialog& dialog) { memos << readAndClose(dialog).memo; });
            F_Erro->Translate(nullptr, errorOf(sql));
        }
        QCOMPARE(memos, (QStringList{"Divisão por zero no cálculo. Verifique os valores informados.",
                                     "Valor informado inválido."}));
        // sMensagemTecnica outlives the closed dialog. It must hold the second error alone, since
        // text appended to the first would give support a mixture of both.
        QVERIFY(F_Erro->sMensagemTecnica.contains(QStringLiteral("SQLSTATE: 22P02")));
        QVERIFY(!F_Erro->sMensagemTecnica.contains(QStringLiteral("division by zero")));
    }

    void accountingRoad_data()
    {
        QTest::addColumn<int>("pending");
        QTest::addColumn<QString>("total");
        QTest::newRow("no inconsistency: nothing shown, the calls still run") << 0 << "";
        QTest::newRow("two inconsistencies listed") << 2 << "Total:2";
        QTest::newRow("count grouped by thousands") << 1234 << "Total:1.234";
    }
    void accountingRoad()
    {
        // Pending rows are numbered from 1 and row i is dated i days before 2026-03-05, so the
        // highest number has the oldest date. With pending at 0 the SQL loop 1..0 does not run and
        // nothing is registered.
        QFETCH(int, pending);
        QFETCH(QString, total);
        // The integration's pending list belongs to the module's session.
        db_->host().exec("DO $$ BEGIN FOR i IN 1.." + std::to_string(pending) +
                         " LOOP CALL pkg_inconsistencia_contabil.registra_inconsistencia(1, "
                         "timestamp '2026-03-05' - i * interval '1 day', i, 'NF-e ' || i, 'DOC' || i, "
                         "'Conta contábil não informada'); END LOOP; END $$");
        // errorOf needs a statement that fails, so the case without pending rows builds its error
        // by hand. The text carries the upper-case CTB_ONLINE marker, which sends it down the
        // accounting road all the same.
        const DatabaseError error =
            pending > 0 ? errorOf(QStringLiteral("select pkg_inconsistencia_contabil.verifica_contabilizacao()"))
                        : DatabaseError(QStringLiteral("ERROR:  KORVA-20900: CTB_ONLINE - sem pendências"), "P0001");

        struct ListShown {
            int rows = -1;
            QStringList captions;
            QList<int> widths;
            QString total, firstDate, empresa, periodo, title;
        } list;
        // This driver is expected not to run. If the error dialog does appear, it is rejected
        // here, so the test fails on the check below instead of hanging in a modal loop.
        ModalDriver errorDialog(
            QStringLiteral("F_Erro"), [](QDialog& d) { d.reject(); }, 2000);
        // Translate returns only after the window has closed, so everything to be compared is
        // copied into list first and the click on B_Sair comes last.
        ModalDriver window(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"), [&](QDialog& d) {
            auto& w = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(d);
            list.rows = w.cxGrid1->model()->rowCount();
            for (int c = 0; c < w.cxGrid1->model()->columnCount(); ++c) {
                list.captions << w.cxGrid1->model()->headerData(c, Qt::Horizontal).toString();
                list.widths << w.cxGrid1->columnWidth(c);
            }
            list.total = w.lblTotal->text();
            list.firstDate = w.cxGrid1->model()->index(0, 1).data().toString();
            list.empresa = w.sEmpresaContabil;
            list.periodo = w.sPeriodoContabil;
            list.title = w.windowTitle();
            QTest::mouseClick(w.B_Sair, Qt::LeftButton);
        });
        // An earlier slot may have left text in the shared dialog. Comparing with the value from
        // before the call, and not with an empty one, shows that the accounting road leaves it
        // alone.
        const QString technicalBefore = F_Erro->sMensagemTecnica;

        F_Erro->Translate(nullptr, error);

        QVERIFY2(!errorDialog.ran(), "the accounting road never shows the error dialog");
        QCOMPARE(F_Erro->sMensagemTecnica, technicalBefore);
        QCOMPARE(window.ran(), pending > 0);
        QVERIFY(!window.leftOpen());
        if (pending > 0) {
            const QString today = scalar("select to_char(localtimestamp, 'DD/MM/YYYY')");
            QCOMPARE(list.title, QStringLiteral("Inconsistências Contábeis"));
            QCOMPARE(list.rows, pending);
            QCOMPARE(list.captions, (QStringList{"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"}));
            // The first five widths are fixed; the sixth column, Descrição, is left out of the
            // comparison.
            QCOMPARE(list.widths.mid(0, 5), (QList<int>{76, 74, 69, 126, 146}));
            QCOMPARE(list.total, total);
            // Ordered by date: the oldest inconsistency first.
            const QDate oldest = QDate(2026, 3, 5).addDays(-pending);
            // With two pending rows the dates are 04/03/2026 and 03/03/2026. The oldest,
            // 2026-03-05 minus 2 days, must stand in the first row although it was registered
            // last.
            QCOMPARE(list.firstDate, oldest.toString(QStringLiteral("dd/MM/yyyy")));
            QCOMPARE(list.empresa, QStringLiteral("FRIGORIFICO UNIAO LTDA"));
            QCOMPARE(list.periodo, today + QStringLiteral(" a ") + today);
        }
        // Recorded for the window, then cleared on the server.
        QCOMPARE(scalar("select count(*) from korva_fis.inconsistencia_contabilizacao"), QStringLiteral("0"));
        QCOMPARE(scalar("select count(*) from pkg_inconsistencia_contabil.inconsistencia_pendente"),
                 QStringLiteral("0"));
    }

    void printButtonHandsTheListToItsPrinter()
    {
        MessageLog messages;
        TF_ProcessarContabilizacaoInconsistencia window;
        window.show();
        QTest::mouseClick(window.B_Imprime, Qt::LeftButton);
        // cleanup leaves no printer installed, so the first click reports that printing is
        // unavailable. The second click, on the same window, finds the printer set in between: the
        // hook is looked up at the click, not when the window is built.
        QCOMPARE(messages.texts(), QStringList{"A impressão da relação de inconsistências não está disponível."});

        QString printedCompany;
        setInconsistencyPrinter(
            [&](TF_ProcessarContabilizacaoInconsistencia& w) { printedCompany = w.sEmpresaContabil; });
        QTest::mouseClick(window.B_Imprime, Qt::LeftButton);
        QCOMPARE(printedCompany, QStringLiteral("FRIGORIFICO UNIAO LTDA"));
        window.close();
    }

    void imprimeGoesThroughThePrintDialog_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("printer chosen: the list printed") << true;
        QTest::newRow("dialog cancelled: nothing printed") << false;
    }
    void imprimeGoesThroughThePrintDialog()
    {
        QFETCH(bool, confirmed);
        db_->host().exec("INSERT INTO korva_fis.inconsistencia_contabilizacao "
                         "(codigo_empresa, data, chave, especie, documento, descricao_erro) VALUES "
                         "(1, '2026-03-02', 101, 'NF-e', 'DOC101', 'Conta contábil não informada')");
        const QString path =
            QDir(QString::fromStdString(outputDir())).filePath(QStringLiteral("inconsistencias-impressora.pdf"));
        // Both data rows use the same path. Without the removal, the file printed by the confirmed
        // case, or by an earlier run, would make the cancelled case look as if it had printed.
        QFile::remove(path);
        int asked = 0;
        // Stands in for the system's print dialog. The PDF output is set up even when the answer
        // is a cancellation, so a list printed in spite of it would leave a file and fail the
        // check on exists.
        korva::report::setPrintDialog([&](QPrinter& printer, int, QWidget*) {
            ++asked;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return confirmed;
        });
        setInconsistencyPrinter(&printInconsistencies);
        TF_ProcessarContabilizacaoInconsistencia window;
        window.show();
        QTest::mouseClick(window.B_Imprime, Qt::LeftButton);
        window.close();
        // The lambda refers to local variables, so it is removed before they go out of scope. This
        // and the deletion of the row come before the comparisons, because a failed QCOMPARE
        // returns from the slot at once.
        korva::report::setPrintDialog({});
        db_->host().exec("DELETE FROM korva_fis.inconsistencia_contabilizacao");

        QCOMPARE(asked, 1);
        QCOMPARE(QFile::exists(path), confirmed);
        if (confirmed) {
            const QString text = pdfText(path).simplified();
            QVERIFY2(text.contains(QStringLiteral("Relação Inconsistências Contabilização")) &&
                         text.contains(QStringLiteral("DOC101")),
                     qPrintable(text));
        }
    }

    // Nothing is silent: an error whose text cannot be looked up is shown as
    // it is, and a broken connection (which cannot look anything up) says so
    // without asking the database.
    void anErrorWhoseTextCannotBeLookedUpIsShownAsItIs_data()
    {
        QTest::addColumn<bool>("lookupFails");
        QTest::addColumn<QString>("sqlState");
        QTest::addColumn<QString>("message");
        QTest::newRow("the lookup function is missing") << true << QString() << QStringLiteral("falha original");
        QTest::newRow("a broken connection, shown without a lookup")
            << false << QStringLiteral("08006")
            << QStringLiteral("A conexão com o banco de dados foi perdida: server closed the connection "
                              "unexpectedly\nEla será refeita na próxima operação, assim que o servidor responder.");
    }
    void anErrorWhoseTextCannotBeLookedUpIsShownAsItIs()
    {
        QFETCH(bool, lookupFails);
        QFETCH(QString, sqlState);
        QFETCH(QString, message);
        if (lookupFails)
            db_->database().exec("ALTER FUNCTION pkg_erro.mensagem_erro(text) RENAME TO mensagem_erro_fora");
        Shown shown;
        int shows = 0;
        ModalDriver driver(QStringLiteral("F_Erro"), [&](QDialog& dialog) {
            ++shows;
            shown = readAndClose(dialog);
        });
        // The errors go through handleException, as they do in the module, so a failure inside
        // Translate meets the same handler. Counting the dialogs shows that the failed lookup
        // neither opens a second one nor hides the first error.
        const ExceptionHandler previous =
            setExceptionHandler([](const std::exception& e) { F_Erro->Translate(nullptr, e); });
        if (sqlState.isEmpty())
            handleException(std::runtime_error(message.toStdString()));
        else
            handleException(DatabaseError(message, sqlState));
        setExceptionHandler(previous);
        // The function gets its name back before the first comparison, since a failed check would
        // leave the slot and the other slots need the lookup on this shared database.
        if (lookupFails)
            db_->database().exec("ALTER FUNCTION pkg_erro.mensagem_erro_fora(text) RENAME TO mensagem_erro");
        QCOMPARE(shows, 1);
        QCOMPARE(shown.memo, message);
        QVERIFY2(shown.technical.startsWith(message), qPrintable(shown.technical));
    }

private:
    QString scalar(const std::string& sql) { return QString::fromStdString(db_->host().scalar(sql).value_or("")); }

    // Reads the dialog, copies the technical information, closes with Enter.
    static Shown readAndClose(QDialog& dialog)
    {
        // The cast is unchecked and relies on the drivers calling this for the dialog named F_Erro
        // and no other.
        auto& erro = static_cast<TF_Erro&>(dialog);
        Shown shown{erro.Memo1->toPlainText(), erro.sMensagemTecnica, {}};
        // Emptied first, so that text copied by an earlier case cannot pass for the result of this
        // trigger.
        QApplication::clipboard()->clear();
        erro.Copiarinformaestcnicas1->trigger();
        shown.clipboard = QApplication::clipboard()->text();
        QTest::keyClick(&dialog, Qt::Key_Return);
        return shown;
    }

    std::unique_ptr<AttachedDatabase> db_;
};

KORVA_UI_TEST_MAIN(ErrorsTest)
#include "tst_errors.moc"
