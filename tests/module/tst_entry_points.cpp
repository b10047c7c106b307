/*
 * Drives the module through its entry points as a host program would, with a real connection. Each
 * test loads the module; most then hand it the host's connection with syncDatabase(), which turns
 * the session rows into parameters and a language, and open the report with showReport(). The
 * module works on the host's own connection, so a transaction the host leaves aborted also fails
 * the module's reads. The tests check what each call leaves behind: parameters, windows, messages
 * and exceptions.
 */
#include "data_module/data_module.h"
#include "messages/messages.h"
#include "module/entry_points.h"
#include "module/module_state.h"
#include "reports/sales_result/window/report_window.h"
#include "tests/support/qt_print.h"
#include "tests/support/test_database.h"
#include "tests/support/ui_test_support.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace korva;
using HostConnection = korva::test::Connection;
using korva::test::MessageLog;

namespace {

// Created on first use and shared by all the tests, so the database is set up once. Rows a test
// leaves in it are still there for the next.
korva::test::TestDatabase& database()
{
    static korva::test::TestDatabase db("module");
    return db;
}

// Searches the application's top-level windows by object name, so hidden windows count too. The
// module's own pointer would give just the latest one.
std::vector<QWidget*> reportWindows()
{
    std::vector<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("F_RDemonstrativoResultadoVendaFaturamento"))
            found.push_back(w);
    return found;
}

class EntryPoints : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_ = std::make_unique<HostConnection>(database().conninfo());
        ModuleState::instance().load();
        messages_ = std::make_unique<MessageLog>();
    }
    void TearDown() override
    {
        // The module is unloaded before the host's connection is closed, because the module may
        // still hold that connection. The test's clock is taken away too, so it does not reach the
        // next test.
        messages_.reset();
        setLocalClock({});
        ModuleState::instance().unload();
        host_.reset();
        // Checked after unloading, when even the modeless windows have to be gone.
        EXPECT_TRUE(reportWindows().empty());
    }

    void writeSessionRows(const std::string& values)
    {
        host_->exec("INSERT INTO korva.korva_session (name, c_value, n_value) VALUES " + values);
    }
    Database& database1() { return DataModule_Library->Database1; }

    // Runs a modal call, closing the window once it shows; returns its caption
    // and its Visualiza button's text, or empty when no window showed.
    QStringList runModal()
    {
        QStringList seen;
        QTimer closer; // dies with this call, so it never reaches a later one
        // showReport(true) does not return until the window closes, so the window has to be read
        // and closed from its event loop. The timer is started before the call for that reason.
        QObject::connect(&closer, &QTimer::timeout, [&seen] {
            for (QWidget* w : reportWindows())
                if (w->isVisible()) {
                    seen << w->windowTitle() << w->findChild<QToolButton*>(QStringLiteral("B_Visualiza"))->text();
                    w->close();
                }
        });
        closer.start(20);
        showReport(true);
        return seen;
    }

    std::unique_ptr<HostConnection> host_;
    std::unique_ptr<MessageLog> messages_;
};

TEST_F(EntryPoints, SessionRowsBecomeTheParameterListAndAreConsumed)
{
    // The last value gives the order: LANGUAGE has 1 and comes first, although it is inserted
    // second. The prefix is cut from the names, and a row with it further inside the name is
    // neither read nor deleted.
    writeSessionRows("('*BDE*DEFAULT COMPANY', '3', 2), ('*BDE*LANGUAGE', '2', 1), ('OUTRO*BDE*X', 'y', 0)");
    syncDatabase(host_->get());
    EXPECT_EQ(database1().params(), (QStringList{QStringLiteral("LANGUAGE=2"), QStringLiteral("DEFAULT COMPANY=3")}));
    EXPECT_EQ(database1().handle(), host_->get());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 2);
    EXPECT_EQ(host_->rows("select name from korva.korva_session"),
              (std::vector<std::vector<std::string>>{{"OUTRO*BDE*X"}}));
    EXPECT_EQ(runModal(),
              (QStringList{QStringLiteral("Demonstrativo de Resultado de Vendas"), QStringLiteral("&Ver")}));

    // The rows were consumed: a second call leaves no parameters and Portuguese.
    syncDatabase(host_->get());
    // No rows also clears the parameters of the first call; they are replaced, not merged.
    EXPECT_TRUE(database1().params().isEmpty());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 1);
    EXPECT_EQ(runModal().value(1), QStringLiteral("&Visualiza"));
}

// Covers a number, a text that is not one, and no language row at all. The last two both fall back
// to language 1.
TEST_F(EntryPoints, LanguageThatIsNoNumberIsPortuguese)
{
    const struct {
        const char* rows;
        int language;
        const char* caption;
    } cases[] = {
        {.rows = "('*BDE*LANGUAGE', '3', 1)", .language = 3, .caption = "&View"},
        {.rows = "('*BDE*LANGUAGE', 'inglês', 1)", .language = 1, .caption = "&Visualiza"},
        {.rows = "('*BDE*USER NAME', 'korva', 1)", .language = 1, .caption = "&Visualiza"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        // Each synchronisation deletes the rows it reads, so the cases do not add up.
        writeSessionRows(c.rows);
        syncDatabase(host_->get());
        EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), c.language);
        EXPECT_EQ(runModal().value(1), QString::fromUtf8(c.caption));
    }
}

TEST_F(EntryPoints, AFailedReadKeepsTheAttachmentParametersAndLanguage)
{
    writeSessionRows("('*BDE*LANGUAGE', '2', 1)");
    syncDatabase(host_->get());
    const QStringList params = database1().params();
    // A transaction left aborted by the host makes every statement fail.
    host_->exec("BEGIN");
    // The division by zero aborts the open transaction, and the database then refuses further
    // statements on this connection until the ROLLBACK.
    EXPECT_THROW(host_->exec("SELECT 1/0"), std::runtime_error);
    EXPECT_THROW(syncDatabase(host_->get()), std::exception);
    EXPECT_EQ(database1().handle(), host_->get());
    EXPECT_EQ(database1().params(), params);
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 2);
    host_->exec("ROLLBACK");
}

TEST_F(EntryPoints, ModalCallComparesTheClocks)
{
    syncDatabase(host_->get());
    // 26 hours behind is beyond the tolerance of 3 hours, so a message appears and no window
    // opens.
    setLocalClock([] { return QDateTime::currentDateTime().addSecs(-26 * 3600); });
    EXPECT_TRUE(runModal().isEmpty());
    EXPECT_EQ(messages_->texts(),
              QStringList{QStringLiteral("Data/hora do servidor é muito diferente do computador local.")});

    messages_->clear();
    // 2 hours and 50 minutes ahead is within the tolerance. Size 2 means that one window showed,
    // giving its caption and its button text.
    setLocalClock([] { return QDateTime::currentDateTime().addSecs(2 * 3600 + 50 * 60); });
    EXPECT_EQ(runModal().size(), 2);
    EXPECT_TRUE(messages_->texts().isEmpty());
    EXPECT_TRUE(reportWindows().empty()); // a modal window goes when it closes
}

TEST_F(EntryPoints, ModelessWindowsStayAndNeedNoClockCheck)
{
    syncDatabase(host_->get());
    // A day's difference would stop a modal call, so an empty message log shows that the clocks
    // are not compared here.
    setLocalClock([] { return QDateTime::currentDateTime().addDays(1); });
    showReport(false);
    // The pointer names the newest window, so the first one is kept here before the second call
    // replaces it.
    QWidget* first = F_RDemonstrativoResultadoVendaFaturamento;
    showReport(false);
    EXPECT_NE(F_RDemonstrativoResultadoVendaFaturamento, first);
    EXPECT_EQ(reportWindows().size(), 2u);
    EXPECT_TRUE(messages_->texts().isEmpty());
    first->close(); // hidden, not freed
    EXPECT_EQ(reportWindows().size(), 2u);
    // LibExit leaves them; unloading takes them with the application window.
    exitModule();
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_EQ(reportWindows().size(), 2u);
    // TearDown() unloads once more after this, so unloading twice has to be harmless.
    ModuleState::instance().unload();
    EXPECT_TRUE(reportWindows().empty());
}

TEST_F(EntryPoints, ServerClockFailureShowsNoWindow)
{
    syncDatabase(host_->get());
    host_->exec("BEGIN");
    EXPECT_THROW(host_->exec("SELECT 1/0"), std::runtime_error);
    // The failed reading of the server's time passes to the caller as an exception, before any
    // window is created.
    EXPECT_THROW(runModal(), std::exception);
    EXPECT_TRUE(reportWindows().empty());
    host_->exec("ROLLBACK");
}

TEST_F(EntryPoints, CallsOutOfOrder)
{
    // Before DBSync the first query opens a connection of the module's own.
    qputenv("KORVA_SERVER_NAME", QByteArray::fromStdString(database().conninfo()));
    qputenv("KORVA_USER_NAME", "korva");
    // SetUp() has already loaded the module with other settings, so it is released and loaded
    // again to read the ones just set.
    ModuleState::instance().release();
    ModuleState::instance().load(); // the default parameters come from the settings at load
    EXPECT_EQ(runModal().size(), 2);
    // Connected but not attached: the connection is the module's own and not the host's.
    EXPECT_FALSE(database1().isAttached());
    EXPECT_TRUE(database1().connected());
    qunsetenv("KORVA_SERVER_NAME");
    qunsetenv("KORVA_USER_NAME");

    EXPECT_THROW(syncDatabase(nullptr), std::invalid_argument);
    exitModule();
    exitModule(); // twice: nothing left to release
    // After the exit even a good connection is refused, with a logic_error, whereas the null
    // handle above is an invalid_argument.
    EXPECT_THROW(syncDatabase(host_->get()), std::logic_error);
    EXPECT_THROW(showReport(false), std::logic_error);
}

} // namespace
