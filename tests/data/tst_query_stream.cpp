// A query read as a stream: its rows arrive as the cursor moves on to them,
// the rows passed can be let go (the first row and the last row of each
// value of a named column stay), another statement on the connection first
// reads the rest, and an error after some rows (a server error, a cancel, a
// lost connection) throws from the move that meets it and leaves the
// connection ready for the next statement.
#include "data/database_error.h"
#include "data/query.h"
#include "data/result_wait.h"
#include "tests/data/data_fixture.h"

#include <string>

using namespace korva;
using korva::test::AttachedDataBase;

namespace {

using QueryStreamTest = AttachedDataBase;

// 20,000 rows in groups of 100, about 200 bytes each.
const QString kRows = QStringLiteral("select n, n / 100 as grupo, repeat('x', 200) as texto "
                                     "from generate_series(1, 20000) n");

std::string text(const Query& q, const char* field)
{
    return q.fieldByName(QString::fromLatin1(field)).asString().toStdString();
}

} // namespace

TEST_F(QueryStreamTest, ReadsTheRowsOfAWholeResultLettingThePassedOnesGo)
{
    Query whole(dataBase());
    whole.setSql(kRows);
    whole.open();
    ASSERT_EQ(whole.recordCount(), 20000u);
    whole.release(15000); // a whole result keeps every row
    EXPECT_TRUE(whole.rows().holds(10));

    Query stream(dataBase());
    stream.setStreaming(true);
    stream.keepLastRowOf(QStringLiteral("GRUPO"));
    stream.setSql(kRows);
    stream.open();
    EXPECT_TRUE(stream.receiving());
    EXPECT_LT(stream.recordCount(), 20000u);
    std::size_t rows = 0;
    for (stream.first(); !stream.eof(); stream.next(), whole.next(), ++rows) {
        ASSERT_FALSE(whole.eof());
        ASSERT_EQ(text(stream, "n"), text(whole, "n"));
        ASSERT_EQ(text(stream, "texto"), text(whole, "texto"));
        stream.release(stream.recNo());
    }
    EXPECT_EQ(rows, 20000u);
    EXPECT_TRUE(whole.eof());
    EXPECT_FALSE(stream.receiving());
    EXPECT_EQ(stream.recordCount(), 20000u);
    EXPECT_LE(stream.rows().largestWindow(), 2u);
    EXPECT_LT(stream.rows().memoryBytes() * 2, whole.rows().memoryBytes());
    // The first row and each group's last row stay; the others are gone.
    const struct {
        std::size_t row;
        bool held;
    } cases[] = {{0, true},   {1, false},  {50, false},   {98, true},
                 {99, false}, {198, true}, {19998, true}, {19999, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_EQ(stream.rows().holds(c.row), c.held);
        if (c.held) {
            EXPECT_EQ(stream.rows().value(c.row, 0), whole.rows().value(c.row, 0));
            EXPECT_EQ(stream.rows().value(c.row, 2), whole.rows().value(c.row, 2));
        } else {
            EXPECT_THROW((void)stream.rows().value(c.row, 0), std::out_of_range);
        }
    }
}

// A connection reading a stream runs nothing else: a statement on it first
// reads the remaining rows, which stay readable.
TEST_F(QueryStreamTest, AnotherStatementOnTheConnectionFirstReadsTheRest)
{
    Query stream(dataBase());
    stream.setStreaming(true);
    stream.setSql(kRows);
    stream.open();
    ASSERT_TRUE(stream.receiving());
    Query other(dataBase());
    other.setSql(QStringLiteral("select 41 + 1 as n"));
    other.open();
    EXPECT_EQ(text(other, "n"), "42");
    EXPECT_FALSE(stream.receiving());
    ASSERT_EQ(stream.recordCount(), 20000u);
    stream.moveTo(19999);
    EXPECT_EQ(text(stream, "n"), "20000");
    stream.first();
    EXPECT_EQ(text(stream, "n"), "1");
}

// Closed or destroyed halfway: the server stops the statement and the
// connection runs the next one.
TEST_F(QueryStreamTest, AStreamLeftHalfwayStopsItsStatement)
{
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "closed");
        auto stream = std::make_unique<Query>(dataBase());
        stream->setStreaming(true);
        // Run to its end, the statement would leave its session holding an advisory lock.
        stream->setSql(QStringLiteral("select n, pg_sleep(case when n = 5000 then 3 else 0 end), "
                                      "case when n = 10000 then pg_advisory_lock(4242) end "
                                      "from generate_series(1, 10000) n"));
        stream->open();
        for (int i = 0; i < 100; ++i)
            stream->next();
        ASSERT_FALSE(stream->eof());
        destroyed ? stream.reset() : stream->close();
        const korva::test::Connection observer(korva::test::sharedDatabase().conninfo());
        const std::string pid = std::to_string(PQbackendPID(host().get()));
        EXPECT_EQ(observer.scalar("select count(*) from pg_stat_activity where state <> 'idle' and pid = " + pid), "0");
        EXPECT_EQ(observer.scalar("select count(*) from pg_locks where locktype = 'advisory' and objid = 4242 "
                                  "and pid = " +
                                  pid),
                  "0");
        Query next(dataBase());
        next.setSql(QStringLiteral("select 7 as n"));
        next.open();
        EXPECT_EQ(text(next, "n"), "7");
    }
}

// An error after some rows throws from the move that meets it, with the
// server's SQLSTATE; the rows read are gone with the query. The connection
// is ready for the next statement unless it was lost.
TEST_F(QueryStreamTest, AnErrorAfterSomeRowsThrowsFromTheMoveThatMeetsIt)
{
    enum class Act { Nothing, Cancel, Terminate };
    const struct {
        const char* what;
        const char* sql;
        Act act; // at the 100th row
        QString sqlState;
    } cases[] = {
        {"a server error", "select n, 1 / (n - 15000) as q from generate_series(1, 20000) n", Act::Nothing,
         QStringLiteral("22012")},
        {"cancelled", "select n, pg_sleep(case when n = 15000 then 60 else 0 end) from generate_series(1, 20000) n",
         Act::Cancel, QString::fromLatin1(kQueryCanceled)},
        {"the connection lost",
         "select n, pg_sleep(case when n = 15000 then 60 else 0 end) from generate_series(1, 20000) n", Act::Terminate,
         QString::fromLatin1(kConnectionFailure)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        korva::test::Connection owner(korva::test::sharedDatabase().conninfo());
        Database db(QStringLiteral("fluxo"));
        db.attach(owner.get());
        Query q(db);
        q.setStreaming(true);
        q.setSql(QString::fromLatin1(c.sql));
        q.open();
        std::size_t read = 0;
        QString state;
        try {
            for (; !q.eof(); q.next(), ++read) {
                if (read == 100 && c.act == Act::Cancel) {
                    ASSERT_TRUE(cancelStatement(owner.get()));
                }
                if (read == 100 && c.act == Act::Terminate)
                    host().exec("select pg_terminate_backend(" + std::to_string(PQbackendPID(owner.get())) + ")");
            }
        } catch (const DatabaseError& e) {
            state = e.sqlState();
        }
        EXPECT_EQ(state, c.sqlState);
        EXPECT_GT(read, 100u);
        EXPECT_LT(read, 15000u);
        EXPECT_FALSE(q.active());
        EXPECT_TRUE(q.eof());
        EXPECT_EQ(q.recordCount(), 0u);
        if (c.act != Act::Terminate) {
            Query next(db);
            next.setSql(QStringLiteral("select 7 as n"));
            next.open();
            EXPECT_EQ(text(next, "n"), "7");
        }
        db.detach();
    }
}
