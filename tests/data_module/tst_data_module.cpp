/*
 * Checks how TDataModule_Library opens its own connection from environment variables and a
 * settings file, and how its localizer translates toolkit texts. The OwnConnection fixture points
 * the environment at the test database before a test and clears it afterwards; the module is built
 * inside the test, after the values it should meet are set. The connection opens on first use,
 * through sessionState or Query::open, so parameters and variables must be in place before that
 * call. The failure cases check the exception's text both for what it must tell and for what it
 * must withhold.
 */
#include "data/database_error.h"
#include "data/query.h"
#include "data/settings.h"
#include "data_module/data_module.h"
#include "tests/support/session_state.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

using namespace korva;
using korva::test::sessionState;

namespace {

const korva::test::TestDatabase& moduleDatabase()
{
    static const korva::test::TestDatabase db("data_module");
    return db;
}

// The module opens a connection of its own from the settings: point them at
// the test database; the role password comes from the test run's settings file.
class OwnConnection : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("KORVA_SERVER_NAME", QByteArray::fromStdString(moduleDatabase().conninfo()));
        qputenv("KORVA_USER_NAME", "korva");
    }
    void TearDown() override
    {
        qunsetenv("KORVA_SERVER_NAME");
        qunsetenv("KORVA_USER_NAME");
        // SetUp does not set this variable; one test does. Clearing it here keeps that test's
        // wrong password from overriding the settings file in the tests that run after it.
        qunsetenv("KORVA_ROLE_PASSWORD");
    }
};

} // namespace

TEST_F(OwnConnection, ConnectStatementsRunWithCompanyOneByDefault)
{
    TDataModule_Library dm;
    EXPECT_FALSE(dm.Database1.connected());
    // Nothing opened the connection explicitly, so reading the session is what opens it. The login
    // user is korva, yet the session reports korva_user: the connect statements switched the role,
    // set company 1 and chose the DMY date style.
    EXPECT_EQ(sessionState(dm.Database1),
              (QStringList{QStringLiteral("korva_user"), QStringLiteral("1"), QStringLiteral("ISO, DMY")}));
    EXPECT_FALSE(dm.Database1.isAttached());
}

TEST_F(OwnConnection, DefaultCompanyParameterChoosesTheCompany)
{
    TDataModule_Library dm;
    QStringList params = dm.Database1.params();
    params.replaceInStrings(QStringLiteral("DEFAULT COMPANY=1"), QStringLiteral("DEFAULT COMPANY=3"));
    dm.Database1.setParams(params);
    EXPECT_EQ(sessionState(dm.Database1).at(1), QStringLiteral("3"));
    // The default company takes effect when a session starts, so the open one is closed before the
    // parameters change again. The local list already holds COMPANY=3 from the first replacement,
    // hence the new search text. A value that is not a number falls back to company 1.
    dm.Database1.close();
    params.replaceInStrings(QStringLiteral("DEFAULT COMPANY=3"), QStringLiteral("DEFAULT COMPANY=três"));
    dm.Database1.setParams(params);
    EXPECT_EQ(sessionState(dm.Database1).at(1), QStringLiteral("1"));
}

TEST_F(OwnConnection, SetEmpresaMakesTheSessionsCurrentCompany)
{
    TDataModule_Library dm;
    dm.SetEmpresa(4);
    EXPECT_EQ(sessionState(dm.Database1).at(1), QStringLiteral("4"));
}

TEST_F(OwnConnection, AnAttachedConnectionRunsNoConnectStatements)
{
    // Declared before the module, so it is destroyed after it: the module borrows this connection
    // and must not outlive it. The session stays with the login user korva because attaching skips
    // the role switch.
    korva::test::Connection host(moduleDatabase().conninfo());
    TDataModule_Library dm;
    dm.Database1.attach(host.get());
    EXPECT_EQ(sessionState(dm.Database1).at(0), QStringLiteral("korva"));
    EXPECT_THROW(dm.Database1.setParams({}), DatabaseError);
    dm.Database1.close();
    EXPECT_EQ(PQstatus(host.get()), CONNECTION_OK); // the host's connection is never closed here
}

TEST_F(OwnConnection, WrongRolePasswordKeepsNoConnection)
{
    qputenv("KORVA_ROLE_PASSWORD", "ERRADA");
    TDataModule_Library dm;
    Query q(dm.Database1);
    q.setSql(QStringLiteral("select 1"));
    try {
        q.open();
        FAIL() << "a wrong role password was accepted";
    } catch (const DatabaseError& e) {
        EXPECT_FALSE(e.message().contains(QStringLiteral("ERRADA")));
    }
    // The login itself can succeed before the role is refused. A connection kept at that point
    // would let later queries run without the role, so the failure has to close it.
    EXPECT_FALSE(dm.Database1.connected());
}

TEST_F(OwnConnection, MissingSettingsAndUnreachableServerSayWhatWasTried)
{
    qunsetenv("KORVA_SERVER_NAME");
    const QByteArray settingsFile = qgetenv("KORVA_SETTINGS");
    qputenv("KORVA_SETTINGS", "/nonexistent/korva.ini");
    {
        TDataModule_Library dm;
        Query q(dm.Database1);
        q.setSql(QStringLiteral("select 1"));
        try {
            q.open();
            FAIL() << "opened without a server";
        } catch (const SettingsError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("\"server\""))) << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("KORVA_SERVER_NAME"))) << e.what();
        }
    }
    // A host that begins with a slash is a socket directory to libpq, so this fails at once
    // without touching the network. The message must keep dbname=erp_x, which helps to find the
    // wrong setting, and drop the password standing in the same string.
    qputenv("KORVA_SERVER_NAME", "host=/nonexistent-socket-dir dbname=erp_x password=segredo");
    {
        TDataModule_Library dm;
        Query q(dm.Database1);
        q.setSql(QStringLiteral("select 1"));
        try {
            q.open();
            FAIL() << "opened an unreachable server";
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("dbname=erp_x"))) << e.what();
            EXPECT_FALSE(e.message().contains(QStringLiteral("segredo"))) << e.what();
        }
    }
    qputenv("KORVA_SETTINGS", settingsFile);
}

// Cron mails what a run prints: no password reaches a message, whatever is
// wrong with the server setting or with the file that holds it.
TEST_F(OwnConnection, NoPasswordInAnyMessageAndNoFileOthersMayRead)
{
    qunsetenv("KORVA_SERVER_NAME");
    const QByteArray settingsFile = qgetenv("KORVA_SETTINGS");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("korva.ini"));
    qputenv("KORVA_SETTINGS", QFile::encodeName(file));
    // Each row describes one settings file and, optionally, a variable that competes with it; told
    // lists fragments the message must contain. The fourth row's file is well formed, so a message
    // naming KORVA_SERVER_NAME shows that the variable takes precedence over the file.
    const struct {
        const char* reason;
        const char* server; // in the file
        QFile::Permissions permissions;
        const char* environment; // KORVA_SERVER_NAME, when set
        QStringList told;
    } rows[] = {
        {.reason = "malformed keyword string",
         .server = "host=/x password=S3CRET garbage",
         .permissions = QFile::ReadOwner | QFile::WriteOwner,
         .environment = nullptr,
         .told = {"cadeia de conexão inválida", file, "\"server\""}},
        {.reason = "unterminated quote",
         .server = "host=/x password='S3CRET",
         .permissions = QFile::ReadOwner | QFile::WriteOwner,
         .environment = nullptr,
         .told = {"cadeia de conexão inválida", file}},
        {.reason = "broken URI",
         .server = "postgresql://ana:S3%CRET@/erp?host=/x",
         .permissions = QFile::ReadOwner | QFile::WriteOwner,
         .environment = nullptr,
         .told = {"cadeia de conexão inválida", file}},
        {.reason = "the variable's value",
         .server = "dbname=erp",
         .permissions = QFile::ReadOwner | QFile::WriteOwner,
         .environment = "host=/x password=S3CRET garbage",
         .told = {"cadeia de conexão inválida", "KORVA_SERVER_NAME"}},
        {.reason = "a file the group may read",
         .server = "host=/x dbname=erp password=S3CRET",
         .permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup,
         .environment = nullptr,
         .told = {file, "0640", "chmod 600"}},
        {.reason = "a file everybody may read",
         .server = "host=/x dbname=erp password=S3CRET",
         .permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther,
         .environment = nullptr,
         .told = {file, "0644", "chmod 600"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.reason);
        QFile::remove(file);
        QFile ini(file);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Text));
        ini.write(QByteArray("[database]\nserver=") + r.server + "\nuser=ana\npassword=S3CRET\nrole_password=S3CRET\n");
        ini.close();
        // Set explicitly because the mode of a newly created file depends on the umask. Owner read
        // and write plus group read gives 0640, and adding read for others gives 0644, the numbers
        // the last two rows expect in the message.
        ASSERT_TRUE(QFile::setPermissions(file, r.permissions));
        if (r.environment)
            qputenv("KORVA_SERVER_NAME", r.environment);
        QString message;
        try {
            TDataModule_Library dm;
            Query q(dm.Database1);
            q.setSql(QStringLiteral("select 1"));
            q.open();
            // Unlike FAIL, this does not leave the test, so the remaining rows still run; message
            // stays empty and the told checks below fail too.
            ADD_FAILURE() << "opened a connection";
        } catch (const std::exception& e) {
            message = QString::fromUtf8(e.what());
        }
        qunsetenv("KORVA_SERVER_NAME");
        EXPECT_FALSE(message.contains(QStringLiteral("S3CRET"))) << message.toStdString();
        for (const QString& part : r.told)
            EXPECT_TRUE(message.contains(part)) << message.toStdString() << "\nlacks: " << part.toStdString();
    }
    qputenv("KORVA_SETTINGS", settingsFile);
}

TEST(Localizer, SecondSectionOfTheFileTranslatesTheToolkitTexts)
{
    QTemporaryDir dir;
    QFile ini(dir.filePath(QStringLiteral("traducaodevexpress.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Text));
    ini.write("[ENU]\nCancel=Cancel\n[PTB]\nCancel=Cancelar\nQLineEdit::&Copy=&Copiar\n");
    ini.close();
    ToolkitLocalizer::setFolder(dir.path());
    {
        TDataModule_Library dm;
        EXPECT_TRUE(dm.cxLocalizer.active());
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copiar"));
    }
    // The module has been destroyed at the end of the block and took its translations with it; the
    // application is back to the source text.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    ToolkitLocalizer::setFolder(QStringLiteral("/nonexistent"));
    TDataModule_Library without;
    EXPECT_FALSE(without.cxLocalizer.active());
    ToolkitLocalizer::setFolder(QString());
}
