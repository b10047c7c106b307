// The data layer's own connection and the session preparation every
// program runs on its connection.
#include "data/connection.h"
#include "data/database.h"
#include "data/database_error.h"
#include "data/query.h"
#include "data/session.h"
#include "tests/data/data_fixture.h"
#include "tests/support/session_state.h"

using namespace korva;
using korva::test::sessionState;

namespace {

QString conninfo() { return QString::fromStdString(korva::test::sharedDatabase().conninfo()); }

} // namespace

// The host is a socket directory that does not exist, so opening fails without any network. The
// message must name the database, for the user to see which one was meant, and keep the password
// out.
TEST(Connection, AFailedOpeningSaysWhereWithoutThePassword)
{
    const struct {
        const char* reason;
        // Wrapping the call gives both overloads of open() one type and delays the attempt until
        // the try block below.
        std::function<korva::Connection()> open;
    } rows[] = {
        {"connection string",
         [] { return korva::Connection::open(QStringLiteral("host=/nonexistent dbname=erp_x password=segredo")); }},
        {"server, login and password",
         [] {
             return korva::Connection::open(QStringLiteral("host=/nonexistent dbname=erp_x"), QStringLiteral("ana"),
                                            QStringLiteral("segredo"));
         }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.reason);
        try {
            (void)r.open();
            ADD_FAILURE() << "opened an unreachable server";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.sqlState(), QStringLiteral("08001"));
            EXPECT_TRUE(e.message().contains(QStringLiteral("dbname=erp_x"))) << e.what();
            EXPECT_FALSE(e.message().contains(QStringLiteral("segredo"))) << e.what();
        }
    }
}

// libpq's reason for a text it cannot parse quotes the text: such a text is
// told invalid, and nothing of it is shown.
TEST(Connection, AConnectionStringLibpqCannotParseIsToldWithoutItsContents)
{
    // Each row puts the secret where a parser's complaint could quote it: near a syntax error,
    // inside an open quote, in a bad percent escape (%CR is not hexadecimal) and as the keyword
    // itself.
    const struct {
        const char* reason;
        const char* text;
    } rows[] = {
        {"malformed keyword string", "host=/x password=S3CRET garbage"},
        {"unterminated quote", "host=/x password='S3CRET"},
        {"broken URI", "postgresql://ana:S3%CRET@/erp?host=/x"},
        {"unknown keyword", "host=/x S3CRET=1"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.reason);
        const QString text = QString::fromLatin1(r.text);
        EXPECT_FALSE(korva::conninfoParses(text));
        EXPECT_EQ(korva::describeServer(text), QStringLiteral("cadeia de conexão inválida"));
        // Both overloads get the same text, since a login and password given separately must not
        // bypass the check of the string.
        for (const auto& open : std::initializer_list<std::function<korva::Connection()>>{
                 [&] { return korva::Connection::open(text); },
                 [&] { return korva::Connection::open(text, QStringLiteral("ana"), QStringLiteral("S3CRET")); }}) {
            try {
                (void)open();
                ADD_FAILURE() << "opened";
            } catch (const DatabaseError& e) {
                EXPECT_EQ(e.sqlState(), QStringLiteral("08001"));
                EXPECT_TRUE(e.message().contains(QStringLiteral("cadeia de conexão inválida"))) << e.what();
                EXPECT_FALSE(e.message().contains(QStringLiteral("S3CRET"))) << e.what();
                // Only the first row contains this word. It shows that the rest of the text is
                // withheld too, not just the password.
                EXPECT_FALSE(e.message().contains(QStringLiteral("garbage"))) << e.what();
            }
        }
    }
    EXPECT_EQ(korva::describeServer(QStringLiteral("erp")), QStringLiteral("dbname=erp")); // a database name
}

TEST(Connection, OwnsItsConnectionUntilMovedOrClosed)
{
    korva::Connection first = korva::Connection::open(conninfo());
    ASSERT_TRUE(first);
    EXPECT_EQ(PQstatus(first.get()), CONNECTION_OK);
    PGconn* handle = first.get();
    korva::Connection second = std::move(first);
    // Moving hands over the same PGconn and leaves the source empty, so only one object is left to
    // close it.
    EXPECT_FALSE(first);
    EXPECT_EQ(second.get(), handle);
    second.close();
    EXPECT_FALSE(second);
    // User and password are left out of the description, and the remaining keywords change places:
    // dbname comes first although the text starts with host.
    EXPECT_EQ(korva::describeServer(QStringLiteral("host=/tmp port=5433 dbname=erp user=ana password=x")),
              QStringLiteral("dbname=erp host=/tmp port=5433")); // libpq's keyword order
}

TEST(Session, PreparationSetsDateStyleCompanyAndOnRequestTheRole)
{
    const korva::Connection conn = korva::Connection::open(conninfo());
    Database db(QStringLiteral("sessao"));
    // The database works on the handle that conn owns, so conn has to outlive the attachment;
    // detach() at the end comes before conn is destroyed.
    db.attach(conn.get());
    Query set(db);
    // A date style unlike the expected one, so that "ISO, DMY" below can only come from
    // prepareSession().
    set.setSql(QStringLiteral("SET datestyle = 'SQL, MDY'"));
    set.execSql();

    // Without a password the role is left alone: the session stays "korva" and gets only company 3
    // and the date style.
    prepareSession(db, {std::nullopt, 3});
    EXPECT_EQ(sessionState(db),
              (QStringList{QStringLiteral("korva"), QStringLiteral("3"), QStringLiteral("ISO, DMY")}));
    setCurrentCompany(db, 2);
    // The company can be changed later without preparing the session again.
    EXPECT_EQ(sessionState(db).at(1), QStringLiteral("2"));

    // A wrong password raises an error instead of carrying on quietly under the old role; the
    // right one below switches to "korva_user".
    EXPECT_THROW(prepareSession(db, {QStringLiteral("ERRADA"), 1}), DatabaseError);
    EXPECT_EQ(sessionState(db).at(0), QStringLiteral("korva")); // a refused role changes nothing
    prepareSession(db, {QString::fromStdString(korva::test::rolePassword()), 1});
    EXPECT_EQ(sessionState(db).at(0), QStringLiteral("korva_user"));
    db.detach();
}
