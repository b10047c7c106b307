// Statements waited for with the event loop running: the same rows as a
// blocking wait, the loop's timers firing meanwhile, a cancel that ends the
// statement on the server and leaves the connection ready for the next.
#include "tests/data/data_fixture.h"

#include "data/database_error.h"
#include "data/query.h"
#include "data/result_wait.h"

#include <QTimer>

namespace korva::test {

namespace {

using ResultWaitTest = AttachedDataBase;

// Every row's text in one string, to compare whole results.
std::string allRows(Query& q)
{
    std::string text;
    for (q.first(); !q.eof(); q.next())
        text += q.field(0).asString().toStdString() + "|" + q.field(1).asString().toStdString() + "\n";
    return text;
}

const char* const kManyRows = "SELECT g, repeat(md5(g::text), 8) FROM generate_series(1, 40000) g";

TEST_F(ResultWaitTest, RowsAreTheSameAndTheLoopRunsWhileTheyCome)
{
    Query blocking;
    blocking.setSql(QString::fromLatin1(kManyRows));
    blocking.open();

    EventLoopWaiter waiter;
    const ScopedResultWaiter scope(waiter);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(10);
    Query slow;
    slow.setSql(QStringLiteral("SELECT pg_sleep(0.3), 1"));
    slow.open();
    EXPECT_GT(ticks, 5); // the timer kept firing while the server slept

    Query waited;
    waited.setSql(QString::fromLatin1(kManyRows));
    waited.open();
    ASSERT_EQ(waited.recordCount(), 40000u);
    EXPECT_EQ(allRows(waited), allRows(blocking));
    EXPECT_FALSE(waiter.cancelled());
}

TEST_F(ResultWaitTest, CancelEndsTheStatementAndTheConnectionGoesOn)
{
    EventLoopWaiter waiter;
    {
        const ScopedResultWaiter scope(waiter);
        QTimer::singleShot(200, [&waiter] { waiter.cancel(); });
        Query q;
        q.setSql(QStringLiteral("SELECT pg_sleep(60)"));
        try {
            q.open();
            ADD_FAILURE() << "the statement was not cancelled";
        } catch (const DatabaseError& e) {
            EXPECT_EQ(e.sqlState(), QLatin1String(kQueryCanceled));
        }
        EXPECT_TRUE(waiter.cancelled());
        EXPECT_EQ(host().scalar("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                                "AND state = 'active' AND pid <> pg_backend_pid()"),
                  std::optional<std::string>("0"));
    }
    // Outside the scope statements wait as before, on the same connection.
    Query next;
    next.setSql(QStringLiteral("SELECT 41 + 1"));
    next.open();
    EXPECT_EQ(next.field(0).asInteger(), 42);
}

TEST_F(ResultWaitTest, ErrorsOfTheServerStillArriveWhole)
{
    EventLoopWaiter waiter;
    const ScopedResultWaiter scope(waiter);
    Query q;
    q.setSql(QStringLiteral("SELECT 1 / (g - 3) FROM generate_series(1, 5) g"));
    try {
        q.open();
        ADD_FAILURE() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.sqlState(), QLatin1String("22012")); // division by zero
    }
    EXPECT_FALSE(q.active());
}

} // namespace

} // namespace korva::test
