// The statement window while its database server is stopped and started
// again, on a server of the test's own: one clear message when the
// connection is lost, and a window that works again once the server answers,
// on the host's connection (which the host makes again and hands over with
// DBSync, as korva_host does) and on a connection of the module's own.
#include "tests/sales_result/window_fixture.h"

#include "controls/date_edit.h"
#include "controls/numedit.h"
#include "controls/radio_group.h"
#include "data/session.h"
#include "data_module/data_module.h"
#include "errors/error_dialog.h"
#include "host/connection_watch.h"
#include "lookup/pesquisa_global5.h"
#include "lookup/pesquisa_global5_report.h"
#include "module/entry_points.h"
#include "tests/support/throwaway_server.h"
#include "tests/support/wait.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace korva;
using namespace korva::test;

namespace {

using Window = TF_RDemonstrativoResultadoVendaFaturamento;

// Every exception dialog shown: its text, then OK.
class ErrorDialogs {
public:
    ErrorDialogs()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<TF_Erro*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            shown << dialog->Memo1->toPlainText();
            dialog->SpeedButton1->click();
        });
        timer_.start(20);
    }
    QStringList shown;

private:
    QTimer timer_;
};

void validFilters(Window& w)
{
    typeDate(w.cxDataInicial, QStringLiteral("03032026"));
    typeDate(w.cxDataFinal, QStringLiteral("03032026"));
    w.rdgTipoRel->item(0)->setFocus(Qt::TabFocusReason);
}

} // namespace

class WindowConnectionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        server_ = std::make_unique<ThrowawayServer>("janela", fileText("tests/queries/fixtures/vendas.sql") +
                                                                  fileText("tests/sales_result/fixtures/janela.sql"));
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
        F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report;
        F_Erro = new TF_Erro;
    }
    void cleanupTestCase()
    {
        delete std::exchange(F_Erro, nullptr);
        delete std::exchange(F_PesquisaGlobal5Report, nullptr);
        delete std::exchange(F_PesquisaGlobal5, nullptr);
        server_.reset();
    }
    void init()
    {
        useBrazilianLocale();
        previousHandler_ = setExceptionHandler([](const std::exception& e) { F_Erro->Translate(nullptr, e); });
    }
    // Also after a failed row: the server runs again and nothing of the row stays.
    void cleanup()
    {
        server_->start();
        window_.reset();
        watch_.reset();
        if (dataModule_)
            dataModule_->Database1.close();
        DataModule_Library = nullptr;
        dataModule_.reset();
        host_.reset();
        qunsetenv("KORVA_SERVER_NAME");
        qunsetenv("KORVA_USER_NAME");
        setExceptionHandler(previousHandler_);
        QVERIFY2(visibleTopLevels().isEmpty(), qPrintable(visibleTopLevels().join(u' ')));
    }

    void aLostConnectionIsToldOnceAndTheWindowWorksOnceTheServerAnswers_data()
    {
        QTest::addColumn<bool>("hosts");     // the host's connection handed over, else the module's own
        QTest::addColumn<QString>("remedy"); // what the message says brings the connection back
        QTest::newRow("the host's connection: the host makes it again")
            << true << QStringLiteral("o ERP precisa se reconectar");
        QTest::newRow("the module's own connection: made again by the module")
            << false << QStringLiteral("Ela será refeita na próxima operação");
    }
    void aLostConnectionIsToldOnceAndTheWindowWorksOnceTheServerAnswers()
    {
        QFETCH(bool, hosts);
        QFETCH(QString, remedy);
        const MessageLog messages;
        handedOver_ = 0;
        if (hosts) {
            host_ = std::make_unique<korva::test::Connection>(server_->conninfo());
        } else {
            qputenv("KORVA_SERVER_NAME", QByteArray::fromStdString(server_->conninfo()));
            qputenv("KORVA_USER_NAME", "korva");
        }
        dataModule_ = std::make_unique<TDataModule_Library>();
        DataModule_Library = dataModule_.get();
        if (hosts) {
            // As korva_host: its session, DBSync, and both again once it made a broken connection again.
            const auto handOver = [this, host = host_->get()] {
                Database session(QStringLiteral("Host"));
                session.attach(host);
                prepareSession(session, {std::nullopt, 1});
                syncDatabase(host);
                ++handedOver_;
            };
            handOver();
            watch_ = std::make_unique<ConnectionWatch>(host_->get(), handOver, 50);
        }
        window_ = std::make_unique<Window>();
        Window& window = *window_;
        QVERIFY(showActive(window));
        typeAndLeave(window.dbeAlmoxarifado, QStringLiteral("1"));
        QCOMPARE(window.lblAlmoxarifado->text(), QStringLiteral("CAMARA FRIA"));
        validFilters(window);

        server_->stop();
        // The module's own connection is tried again at each statement.
        for (int attempt = 0; attempt < (hosts ? 1 : 2); ++attempt) {
            ErrorDialogs errors;
            window.B_Visualiza->click();
            QCOMPARE(errors.shown.size(), 1);
            QVERIFY2(errors.shown.at(0).startsWith(QStringLiteral("A conexão com o banco de dados foi perdida: ")),
                     qPrintable(errors.shown.at(0)));
            QVERIFY2(errors.shown.at(0).contains(remedy), qPrintable(errors.shown.at(0)));
            QVERIFY(!window.BotaoClicado); // the next click starts a run
        }

        server_->start();
        if (hosts)
            QVERIFY(waitUntil([this] { return handedOver_ == 2; }));
        ErrorDialogs errors;
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        typeAndLeave(window.dbeAlmoxarifado, QStringLiteral("2"));
        QCOMPARE(window.lblAlmoxarifado->text(), QStringLiteral("EXPEDICAO"));
        validFilters(window);
        const RunOutput run = clickToolbar(window.B_Visualiza);
        QVERIFY(run.previewed);
        QVERIFY2(errors.shown.isEmpty(), qPrintable(errors.shown.join(u'\n')));
        window.close();
    }

private:
    std::unique_ptr<ThrowawayServer> server_;
    ExceptionHandler previousHandler_;
    std::unique_ptr<korva::test::Connection> host_;
    std::unique_ptr<TDataModule_Library> dataModule_;
    std::unique_ptr<ConnectionWatch> watch_;
    std::unique_ptr<Window> window_;
    int handedOver_ = 0;
};

KORVA_UI_TEST_MAIN(WindowConnectionTest)
#include "tst_window_connection.moc"
