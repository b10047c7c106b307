// The base windows driven as a person would: Enter through the fields, Esc,
// the guarded Visualiza and Imprime buttons, a field's exit check refusing a
// report, the toolbar in three languages, Localizar and the preview.
#include "tests/support/ui_test_support.h"
#include "tests/report_engine/sample_reports.h"

#include "controls/numedit.h"
#include "data/database_error.h"
#include "data_module/data_module.h"
#include "forms/consult_form5.h"
#include "forms/print_form5.h"
#include "forms/single_form5.h"
#include "messages/exception_handler.h"

#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QScreen>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>

using namespace korva;
using namespace korva::test;

namespace {

// The fields of a data-entry window, in tab order.
struct Fields {
    QLineEdit* edtPrimeiro;
    TNumEdit* dbeCodigo;
    QPlainTextEdit* dbeMemo;
    QTableView* grdItens;
    QLineEdit* edtUltimo;
    // The view holds a pointer to this model and does not own it, so the model lives here beside
    // the widgets. Three columns make column 2 the last one, which the wrap rows of enterKey count
    // on, and row 1 of the two is where they work.
    QStandardItemModel items{2, 3};

    // Makes the fields as children of the window, which then owns and deletes them. Qt's default
    // tab order is the order of creation, so moving a line here changes which field Enter is
    // expected to reach next. The object names are what fieldNamed and the focus checks look up.
    void build(QWidget* window, QVBoxLayout* body)
    {
        edtPrimeiro = new QLineEdit(window);
        edtPrimeiro->setObjectName(QStringLiteral("edtPrimeiro"));
        dbeCodigo = new TNumEdit(window);
        dbeCodigo->setObjectName(QStringLiteral("dbeCodigo"));
        // Whole numbers only: the codes typed in the tests are 12, 99 and 500.
        dbeCodigo->setDecimals(0);
        dbeMemo = new QPlainTextEdit(window);
        dbeMemo->setObjectName(QStringLiteral("dbeMemo"));
        grdItens = new QTableView(window);
        grdItens->setObjectName(QStringLiteral("grdItens"));
        grdItens->setModel(&items);
        edtUltimo = new QLineEdit(window);
        edtUltimo->setObjectName(QStringLiteral("edtUltimo"));
        // The layout takes the fields in the order of their creation, so what is seen from top to
        // bottom agrees with the tab order.
        for (QWidget* w : std::initializer_list<QWidget*>{edtPrimeiro, dbeCodigo, dbeMemo, grdItens, edtUltimo})
            body->addWidget(w);
    }
};

// Puts the same fields into any base window that offers body(), so one test can run against
// several windows. It has no Q_OBJECT because moc does not handle class templates; signals are
// connected to lambdas in the tests instead.
template <class Base> class FieldsWindow : public Base {
public:
    FieldsWindow()
    {
        // The members of Base are reached through this-> because Base depends on the template
        // parameter, and a plain body() would not be looked up there.
        fields.build(this, this->body());
        this->resize(420, 360);
    }
    // Closes while fields still exists: members are destroyed after this body and the base after
    // them, so whatever a close sets off can still use the fields and the grid's model. It also
    // means a test that returns early on a failed check leaves no window open for cleanup to
    // complain about.
    ~FieldsWindow() override { this->close(); }
    Fields fields;
};

using ReportWindow = FieldsWindow<TF_Print_Form5>;
using SingleWindow = FieldsWindow<TF_Single_Form5>;
using ConsultWindow = FieldsWindow<TF_Consult_Form5>;

// Searches the children at any depth and gives null for an unknown name, so callers pass names set
// in Fields::build.
QWidget* fieldNamed(QWidget& window, const QString& name) { return window.findChild<QWidget*>(name); }

} // namespace

// Qt Test calls initTestCase once, then init and cleanup around each data row, and cleanupTestCase
// at the end; a slot ending in _data supplies the rows for the slot of the same name. The rows
// share one data module, and with it the active language, so a test that changes the language
// depends on cleanup to put it back.
class FormsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        dataModule_ = std::make_unique<TDataModule_Library>();
        // The global only borrows the module; dataModule_ owns it. It is set before the first
        // window is built.
        DataModule_Library = dataModule_.get();
    }
    void cleanupTestCase()
    {
        // Cleared before the module is destroyed, so the global does not point at a deleted object
        // in between.
        DataModule_Library = nullptr;
        dataModule_.reset();
    }
    void init() { useBrazilianLocale(); }
    void cleanup()
    {
        // The dispatcher outlives each row. Without this reset a row that ends in English (3)
        // would hand its language to the next test; 1 is Portuguese.
        dataModule_->siLangDispatcher_Main.setActiveLanguage(1);
        // The test's own windows are already destroyed here, so a top-level window still visible
        // was left behind by the row that just ran. The message lists what was found.
        QVERIFY2(visibleTopLevels().isEmpty(), qPrintable(visibleTopLevels().join(u' ')));
    }

    void enterKey_data()
    {
        QTest::addColumn<bool>("singleForm");
        QTest::addColumn<QString>("start");
        // A start column of -1 means that no grid cell is chosen first, and an expected column of
        // -1 that none is checked.
        QTest::addColumn<int>("startColumn");
        QTest::addColumn<QString>("expectedFocus");
        QTest::addColumn<int>("expectedColumn");
        QTest::addColumn<QString>("expectedMemo");

        // The five cases run for both kinds of window, which gives ten rows; the prefix keeps
        // their names distinct.
        for (const bool single : {false, true}) {
            const char* kind = single ? "single form: " : "report form: ";
            QTest::newRow(qPrintable(QString::fromLatin1(kind) + "edit moves to the next field"))
                << single << "edtPrimeiro" << -1 << "dbeCodigo" << -1 << "";
            // The numeric edit's exit check passes, so the focus goes on.
            QTest::newRow(qPrintable(QString::fromLatin1(kind) + "numeric edit moves to the next field"))
                << single << "dbeCodigo" << -1 << "dbeMemo" << -1 << "";
            // The test types "10" first, so Return must give "10" and a line break, with the focus
            // still in the memo.
            QTest::newRow(qPrintable(QString::fromLatin1(kind) + "memo adds a line"))
                << single << "dbeMemo" << -1 << "dbeMemo" << -1 << "10\n";
            QTest::newRow(qPrintable(QString::fromLatin1(kind) + "grid moves one column right"))
                << single << "grdItens" << 0 << "grdItens" << 1 << "";
            // With columns 0 to 2, Return on column 2 has no column to its right and must land on
            // column 0.
            QTest::newRow(qPrintable(QString::fromLatin1(kind) + "grid wraps from the last column to the first"))
                << single << "grdItens" << 2 << "grdItens" << 0 << "";
        }
    }
    void enterKey()
    {
        QFETCH(bool, singleForm);
        QFETCH(QString, start);
        QFETCH(int, startColumn);
        QFETCH(QString, expectedFocus);
        QFETCH(int, expectedColumn);
        QFETCH(QString, expectedMemo);

        std::unique_ptr<QWidget> window;
        // The window is kept as a plain QWidget, which knows nothing of fields, so the pointer is
        // taken while the concrete type is still known. It is valid as long as window is.
        Fields* fields = nullptr;
        if (singleForm) {
            auto* w = new SingleWindow;
            fields = &w->fields;
            window.reset(w);
        } else {
            auto* w = new ReportWindow;
            fields = &w->fields;
            window.reset(w);
        }
        // The window has to be active before the focus is set: in an inactive window setFocus only
        // marks the field, and QApplication::focusWidget() would not return it.
        QVERIFY(showActive(*window));
        QWidget* field = fieldNamed(*window, start);
        field->setFocus();
        // The cell is in row 1, and the row is compared again at the end, so a move that changes
        // the row as well as the column is noticed.
        if (startColumn >= 0)
            fields->grdItens->setCurrentIndex(fields->items.index(1, startColumn));
        if (field == fields->dbeMemo)
            QTest::keyClicks(field, QStringLiteral("10"));

        QTest::keyClick(field, Qt::Key_Return);

        QCOMPARE(QApplication::focusWidget()->objectName(), expectedFocus);
        // Checked in each row, not only the memo's. When Return moves the focus from dbeCodigo to
        // dbeMemo, a key press that also reached the memo would leave a line break in it, and the
        // expected text is empty.
        QCOMPARE(fields->dbeMemo->toPlainText(), expectedMemo);
        if (expectedColumn >= 0) {
            QCOMPARE(fields->grdItens->currentIndex().column(), expectedColumn);
            QCOMPARE(fields->grdItens->currentIndex().row(), 1);
        }
    }

    void escape_data()
    {
        QTest::addColumn<bool>("singleForm");
        QTest::addColumn<bool>("closes");
        QTest::newRow("report window: only Sair closes it") << false << false;
        QTest::newRow("single form: Esc is Sair") << true << true;
    }
    void escape()
    {
        QFETCH(bool, singleForm);
        QFETCH(bool, closes);
        // The casts give both branches of the conditional the same type; the two window classes
        // are otherwise unrelated pointers to it. QWidget's virtual destructor lets the pointer
        // delete either one.
        std::unique_ptr<QWidget> window(singleForm ? static_cast<QWidget*>(new SingleWindow)
                                                   : static_cast<QWidget*>(new ReportWindow));
        QVERIFY(showActive(*window));
        fieldNamed(*window, QStringLiteral("edtPrimeiro"))->setFocus();
        // The key goes to the focused field, as it does for a person, and reaches the window only
        // if the field passes it on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(window->isVisible(), !closes);
    }

    // While the first report runs (its preview or a lookup is open), more
    // clicks on Visualiza or Imprime do nothing.
    void secondClickWhileRunningIsIgnored()
    {
        ReportWindow w;
        QVERIFY(showActive(w));
        QList<QObject*> senders;
        bool runningSeen = false;
        // Stands in for a report that is still running. The first call stays inside a nested event
        // loop while the timer clicks both buttons; it records each sender, so a click that got
        // through shows up as an extra entry.
        auto handler = [&](QObject* sender) {
            senders << sender;
            runningSeen = w.BotaoClicado;
            // A second call returns at once after being recorded. If the guard let a click
            // through, the comparison would fail instead of the handler opening loop within loop.
            if (senders.size() > 1)
                return;
            QEventLoop stillRunning;
            // With a delay of zero the timer fires when events are next processed, which is in the
            // loop started just below, so both clicks fall inside the first run.
            QTimer::singleShot(0, [&] {
                QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
                QTest::mouseClick(w.B_Imprime, Qt::LeftButton);
                stillRunning.quit();
            });
            stillRunning.exec();
        };
        w.EventoVisualizaFilho = handler;
        w.EventoImprimeFilho = handler;

        QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
        // Three clicks were made, one here and two from the timer, and just the first may have
        // called the handler.
        QCOMPARE(senders, QList<QObject*>{w.B_Visualiza});
        // The flag was true inside the handler and must be false once the click has returned.
        QVERIFY(runningSeen);
        QVERIFY(!w.BotaoClicado);

        // Once it has ended, the next click runs, and the handler tells the
        // buttons apart by the sender.
        QTest::mouseClick(w.B_Imprime, Qt::LeftButton);
        // The extra parentheses keep the macro from taking the comma inside the braces as one
        // between its arguments. This second run finds two entries in the list and so skips the
        // nested loop.
        QCOMPARE(senders, (QList<QObject*>{w.B_Visualiza, w.B_Imprime}));
    }

    void failingReportEndsTheRun_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QStringList>("handled");
        // SilentAbort must leave the log empty, while a DatabaseError must arrive there with its
        // text unchanged.
        QTest::newRow("validation already told the user: silent abort") << true << QStringList();
        QTest::newRow("database error reaches the exception handler")
            << false << QStringList{QStringLiteral("ERROR:  relation \"x\" does not exist")};
    }
    void failingReportEndsTheRun()
    {
        QFETCH(bool, silent);
        QFETCH(QStringList, handled);
        ErrorLog log;
        ReportWindow w;
        QVERIFY(showActive(w));
        int runs = 0;
        w.EventoVisualizaFilho = [&](QObject*) {
            ++runs;
            if (silent)
                throw SilentAbort();
            throw DatabaseError(QStringLiteral("ERROR:  relation \"x\" does not exist"), QStringLiteral("42P01"));
        };
        QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
        // Compared before the second click, because the handler throws on that one too.
        QCOMPARE(log.errors, handled);
        QVERIFY(!w.BotaoClicado);
        QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
        // The second click counts only if the exception released the guard; had BotaoClicado
        // stayed set, runs would still be 1.
        QCOMPARE(runs, 2);
    }

    // The focused field checks itself before the report starts; a field that
    // keeps the focus keeps the report from starting.
    void fieldExitCheckGuardsTheReport_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("exitKeepsFocus");
        QTest::addColumn<bool>("starts");
        QTest::newRow("valid code: the report starts") << "12" << false << true;
        // 99 is within 0 to 100, so the refusal comes from the exit handler alone; 500 in the next
        // row is refused for its range, with the handler not objecting.
        QTest::newRow("exit check refuses: no report") << "99" << true << false;
        QTest::newRow("out of the field's range: no report") << "500" << false << false;
    }
    void fieldExitCheckGuardsTheReport()
    {
        QFETCH(QString, typed);
        QFETCH(bool, exitKeepsFocus);
        QFETCH(bool, starts);
        ReportWindow w;
        TNumEdit* code = w.fields.dbeCodigo;
        code->setMinValue(0);
        code->setMaxValue(100);
        QSignalSpy exits(code, &TNumEdit::exited);
        // The refusal is given during the signal itself: the handler calls keepFocus() while the
        // field is being left, and the click must take that into account before the report starts.
        QObject::connect(code, &TNumEdit::exited, code, [&] {
            if (exitKeepsFocus)
                code->keepFocus();
        });
        int runs = 0;
        w.EventoVisualizaFilho = [&](QObject*) { ++runs; };
        QVERIFY(showActive(w));
        code->setFocus();
        QTest::keyClicks(code, typed);

        QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);

        QCOMPARE(runs, starts ? 1 : 0);
        // Both refusals, by the handler and by the range, must leave the focus in the field so the
        // value can be corrected; a report that starts has taken the focus away.
        QCOMPARE(code->hasFocus(), !starts);
        QVERIFY(!w.BotaoClicado);
        // A single click must run a passing exit check once, not once for the focus change and
        // again for the report.
        if (!exitKeepsFocus && starts)
            QCOMPARE(exits.count(), 1);
    }

    void toolbarFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("switchBeforeShowing");
        QTest::addColumn<QStringList>("texts"); // title, captions Visualiza Imprime Sair, hints Visualiza Imprime Sair
        const QStringList spanish{
            "Reporte",          "&Ver", "&Imprime", "&Salir", "Vea el informe en video", "Imprimir el informe",
            "Cierre la ventana"};
        const QStringList english{"Report",           "&View",           "&Print", "E&xit", "View the report on video",
                                  "Print the report", "Close the window"};
        const QStringList portuguese{
            "Relatorio",      "&Visualiza", "&Imprime", "&Sair", "Exibir o relatório em vídeo", "Imprimir o relatório",
            "Fechar a janela"};
        QTest::newRow("Spanish while the window is open") << 2 << false << spanish;
        QTest::newRow("English while the window is open") << 3 << false << english;
        QTest::newRow("Spanish chosen before the window opens") << 2 << true << spanish;
        QTest::newRow("back to Portuguese") << 1 << false << portuguese;
    }
    void toolbarFollowsTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(bool, switchBeforeShowing);
        QFETCH(QStringList, texts);
        LanguageDispatcher& dispatcher = dataModule_->siLangDispatcher_Main;
        ReportWindow w;
        // The window already exists at this point, so a language chosen between its construction
        // and its showing has to be picked up as well.
        if (switchBeforeShowing) {
            dispatcher.setActiveLanguage(language);
            QVERIFY(showActive(w));
        } else {
            QVERIFY(showActive(w));
            // A detour through another language makes the last call a real change. Portuguese is
            // already active when the row starts, so "back to Portuguese" goes 1, 3, 1; without
            // the detour it would pass even if an open window ignored the switch.
            dispatcher.setActiveLanguage(language == 1 ? 3 : 1);
            dispatcher.setActiveLanguage(language);
        }
        // The order must match the lists in the data function: title, three captions, three hints.
        const QStringList seen{w.windowTitle(),          w.B_Visualiza->text(),  w.B_Imprime->text(), w.B_Sair->text(),
                               w.B_Visualiza->toolTip(), w.B_Imprime->toolTip(), w.B_Sair->toolTip()};
        QCOMPARE(seen, texts);
    }

    // Every window opens centred on its screen, also when its parent is the
    // module's hidden application window (which would put it at the corner).
    void windowsOpenCentredOnTheScreen_data()
    {
        QTest::addColumn<int>("kind"); // 0 report, 1 single, 2 consult
        QTest::addColumn<bool>("hiddenParent");
        QTest::newRow("report window, no parent") << 0 << false;
        QTest::newRow("report window over a hidden application window") << 0 << true;
        QTest::newRow("single window over a hidden application window") << 1 << true;
        QTest::newRow("consult window, no parent") << 2 << false;
    }
    void windowsOpenCentredOnTheScreen()
    {
        QFETCH(int, kind);
        QFETCH(bool, hiddenParent);
        // Declared before window so that it is destroyed after it. The window then removes itself
        // from its parent first; in the other order the parent would delete the child that the
        // unique_ptr also owns.
        QWidget application;
        application.setAttribute(Qt::WA_DontShowOnScreen);
        QWidget* parent = hiddenParent ? &application : nullptr;
        std::unique_ptr<QDialog> window;
        if (kind == 0)
            window = std::make_unique<ReportWindow>();
        else if (kind == 1)
            window = std::make_unique<SingleWindow>();
        else
            window = std::make_unique<ConsultWindow>();
        // setParent without flags would turn the dialog into an embedded child. Passing its own
        // flags together with Qt::Window keeps it a top-level window with a parent.
        window->setParent(parent, window->windowFlags() | Qt::Window);
        window->resize(420, 300);
        QVERIFY(showActive(*window));
        const QRect area = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        // One pixel of difference is allowed, since centres are whole numbers and halving an odd
        // size rounds.
        QVERIFY2(std::abs(frame.center().x() - area.center().x()) <= 1 &&
                     std::abs(frame.center().y() - area.center().y()) <= 1,
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(area.width())
                                .arg(area.height())));
        // Shown again after a hide, it stays where the user left it.
        window->move(area.topLeft() + QPoint(10, 20));
        // The centring belongs to the first showing only; if it ran again, the window would jump
        // back from its place 10,20 inside the corner.
        window->hide();
        QVERIFY(showActive(*window));
        QCOMPARE(window->frameGeometry().topLeft(), area.topLeft() + QPoint(10, 20));
        window->close();
    }

    // Qt's own dialogs speak the module's language: a real file dialog's
    // caption in Portuguese and Spanish, Qt's English for English.
    void qtDialogsSpeakTheLanguage()
    {
        LanguageDispatcher& dispatcher = dataModule_->siLangDispatcher_Main;
        QStringList captions;
        // A new dialog is made after each switch, so its texts are created under that language.
        // The captions end up at index language minus 1.
        for (const int language : {1, 2, 3}) {
            dispatcher.setActiveLanguage(language);
            QFileDialog dialog;
            // The system's own file dialog has no Qt label to find, so Qt's widget version is
            // asked for.
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
            QVERIFY(lookIn);
            captions << lookIn->text();
        }
        QCOMPARE(captions.at(2), QStringLiteral("Look in:"));
        // The translated words are not spelled out, only required to differ. A translation that
        // failed to load would fall back to the English text and equal captions.at(2).
        QVERIFY2(captions.at(0) != captions.at(2) && captions.at(1) != captions.at(2) &&
                     captions.at(0) != captions.at(1),
                 qPrintable(captions.join(u'|')));
    }

    void localizarLeavesTheField_data()
    {
        QTest::addColumn<bool>("exitKeepsFocus");
        QTest::newRow("field lets the focus go") << false;
        QTest::newRow("field refuses") << true;
    }
    void localizarLeavesTheField()
    {
        QFETCH(bool, exitKeepsFocus);
        ConsultWindow w;
        TNumEdit* code = w.fields.dbeCodigo;
        QSignalSpy exits(code, &TNumEdit::exited);
        QObject::connect(code, &TNumEdit::exited, code, [&] {
            if (exitKeepsFocus)
                code->keepFocus();
        });
        QVERIFY(showActive(w));
        code->setFocus();
        QTest::mouseClick(w.B_Localiza, Qt::LeftButton);
        // The exit check runs once in both rows: a field that refuses has still been asked.
        QCOMPARE(exits.count(), 1);
        QCOMPARE(code->hasFocus(), exitKeepsFocus);
        if (!exitKeepsFocus) // nothing a person can see took the focus
            QVERIFY(!w.fields.edtPrimeiro->hasFocus() && !w.fields.edtUltimo->hasFocus());
    }

    void previewShowsAndReleasesItsWindow()
    {
        ReportWindow w;
        QVERIFY(showActive(w));
        report::test::SampleReport sample(10);
        // A QPointer turns null by itself when its object is deleted, which is how the end of the
        // test sees that the window was released.
        QPointer<QDialog> seen;
        // Set up before Preview is called, because the dialog has to be closed from within that
        // call.
        ModalDriver driver(QStringLiteral("F_Preview"), [&](QDialog& preview) {
            seen = &preview;
            preview.close();
        });
        w.Preview(w.B_Visualiza, sample.report);
        // seen is null from the start, so the last check means something only once the driver is
        // known to have met the dialog.
        QVERIFY(driver.ran());
        QVERIFY(!driver.leftOpen());
        QVERIFY(seen.isNull()); // released when the preview ended
    }

private:
    std::unique_ptr<TDataModule_Library> dataModule_;
};

KORVA_UI_TEST_MAIN(FormsTest)
#include "tst_forms.moc"
