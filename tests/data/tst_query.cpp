/*
 * Runs Query against a live PostgreSQL server on the connection its fixture attaches. The order of
 * calls matters: setSql makes the parameter names known, paramByName binds values to them, open
 * runs the statement and fieldByName then reads the cursor's current row. A Query built without a
 * database argument uses the fixture's, which is why closing that database's datasets reaches it.
 * Failures come back as DatabaseError, or as std::invalid_argument when a value is refused while
 * it is being bound. The last test attaches a second connection of its own and breaks it.
 */
#include "data/database_error.h"
#include "data/query.h"
#include "numbers/date_text.h"
#include "tests/data/data_fixture.h"
#include "tests/support/system_calls.h"

using namespace korva;
using korva::test::AttachedDataBase;

using QueryTest = AttachedDataBase;

TEST_F(QueryTest, OneNameBindsEveryOccurrenceWithItsType)
{
    Query q;
    q.setSql(QStringList{QStringLiteral("select :n + 1 as mais, :N * 2 as vezes, pg_typeof(:n)::text tipo,"),
                         QStringLiteral("       :d::date + 1 as amanha, :s || 'x' as texto, :i as inteiro")});
    // Arrives as numeric, as tipo confirms below, so the server's arithmetic on it is decimal. The
    // one value serves :n and :N alike.
    q.paramByName(QStringLiteral("n")).setAsFloat(0.1);
    // The statement's cast to date drops 23:59:59, and one day after 28/02/2026, in a year without
    // a 29th, is 01/03/2026.
    q.paramByName(QStringLiteral("D")).setAsDateTime(calendarDateTime(QDate(2026, 2, 28), QTime(23, 59, 59)));
    // The apostrophe must come back untouched in it'sx: the value is never read as part of the SQL
    // text.
    q.paramByName(QStringLiteral("s")).setAsString(QStringLiteral("it's"));
    q.paramByName(QStringLiteral("i")).setAsInteger(7);
    q.open();
    ASSERT_EQ(q.recordCount(), 1u);
    EXPECT_EQ(q.fieldByName(QStringLiteral("MAIS")).asDecimalText(),
              QStringLiteral("1.1")); // exact, not 1.1000000000000001
    EXPECT_EQ(q.fieldByName(QStringLiteral("vezes")).asDecimalText(), QStringLiteral("0.2"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("tipo")).asString(), QStringLiteral("numeric"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("amanha")).asDateTime(), calendarDateTime(QDate(2026, 3, 1)));
    EXPECT_EQ(q.fieldByName(QStringLiteral("texto")).asString(), QStringLiteral("it'sx"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("inteiro")).asInteger(), 7);
    EXPECT_EQ(q.fieldByName(QStringLiteral("mais")).type(), FieldType::Float);
    // asString writes for people, with a decimal comma; asDecimalText above gives the same value
    // with a point.
    EXPECT_EQ(q.fieldByName(QStringLiteral("mais")).asString(), QStringLiteral("1,1"));
}

TEST_F(QueryTest, NullsAndEmptyStringsReachTheServerAsNull)
{
    Query q;
    q.setSql(QStringLiteral("select coalesce(:a, 'nulo') a, (:b::numeric is null) b_nulo, :c::numeric c"));
    // Had this arrived as '' instead of NULL, coalesce would have kept it and the field would read
    // empty, not nulo.
    q.paramByName(QStringLiteral("a")).setAsString(QString());
    // clear() counts as binding: the parameter is NULL and the query opens. A parameter that was
    // given nothing makes open() throw, as the :nunca query further down shows.
    q.paramByName(QStringLiteral("b")).clear();
    q.paramByName(QStringLiteral("c")).setAsDecimal(QStringLiteral("1234.56"));
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("a")).asString(), QStringLiteral("nulo"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("b_nulo")).asString(), QStringLiteral("True"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("c")).asDecimalText(), QStringLiteral("1234.56"));
    // Decimal text takes a point only. The refusal comes from the setter, before any statement is
    // sent.
    EXPECT_THROW(q.paramByName(QStringLiteral("c")).setAsDecimal(QStringLiteral("12,5")), std::invalid_argument);
}

TEST_F(QueryTest, DecimalArraysReachTheServerAsNumericArrays)
{
    Query q;
    // SQL arrays count from 1, so (:a)[2] is the second element. The empty array is measured with
    // cardinality because array_length gives NULL for it, which would look the same as a NULL
    // array; cardinality gives 0 for the one and NULL for the other.
    q.setSql(QStringLiteral("select pg_typeof(:a)::text tipo, array_length(:a, 1) n, (:a)[2] segundo, "
                            "cardinality(:vazio) vazio, 7 = ANY (:a) tem_sete"));
    // Spaces around an element are accepted: " 1234.56 " reads back as 1234.56.
    q.paramByName(QStringLiteral("a")).setAsDecimalArray({QStringLiteral("7"), QStringLiteral(" 1234.56 ")});
    q.paramByName(QStringLiteral("vazio")).setAsDecimalArray({});
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("tipo")).asString(), QStringLiteral("numeric[]"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("n")).asInteger(), 2);
    EXPECT_EQ(q.fieldByName(QStringLiteral("segundo")).asDecimalText(), QStringLiteral("1234.56"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("vazio")).asInteger(), 0); // the empty array, not NULL
    EXPECT_EQ(q.fieldByName(QStringLiteral("tem_sete")).asString(), QStringLiteral("True"));
    // An element that is no number never reaches the array's text.
    for (const char* bad : {"12,5", "1}", "1,2", ""})
        EXPECT_THROW(q.paramByName(QStringLiteral("a")).setAsDecimalArray({QStringLiteral("1"), QLatin1String(bad)}),
                     std::invalid_argument)
            << bad;
}

TEST_F(QueryTest, ServerErrorsCarryMessageStateAndStatement)
{
    Query q;
    q.setSql(QStringLiteral("select 1 / :zero"));
    q.paramByName(QStringLiteral("zero")).setAsInteger(0);
    try {
        q.open();
        FAIL() << "division by zero did not fail";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("division by zero"))) << e.what();
        EXPECT_EQ(e.sqlState(), QStringLiteral("22012"));
        // The error carries the statement as the caller wrote it, with :zero and not the $1 that
        // the server receives.
        EXPECT_EQ(e.statement(), QStringLiteral("select 1 / :zero"));
    }
    // A failed open leaves the query closed, so there are no half-read rows to clean up.
    EXPECT_FALSE(q.active());

    Query unbound;
    unbound.setSql(QStringLiteral("select :nunca"));
    // nunca is in the statement but was given no value, so open() refuses to run. The next line
    // fails for another reason: paramByName does not create a name that the statement lacks.
    EXPECT_THROW(unbound.open(), DatabaseError);
    EXPECT_THROW(unbound.paramByName(QStringLiteral("outro")), DatabaseError);
}

TEST_F(QueryTest, RowsNavigationAndFieldsByNameWithoutCase)
{
    Query q;
    q.setSql(
        QStringLiteral("select g \"Código\", 'v' || g valor, null::text nada, g codigo from generate_series(1, 3) g"));
    q.open();
    EXPECT_EQ(q.recordCount(), 3u);
    EXPECT_EQ(q.fieldNames(), (QStringList{QStringLiteral("Código"), QStringLiteral("valor"), QStringLiteral("nada"),
                                           QStringLiteral("codigo")}));
    QStringList seen;
    for (q.first(); !q.eof(); q.next())
        seen << q.fieldByName(QStringLiteral("VALOR")).asString();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("v1"), QStringLiteral("v2"), QStringLiteral("v3")}));
    // The loop left the cursor past the last row; it has to return to a row before fields are read
    // again.
    q.first();
    EXPECT_TRUE(q.fieldByName(QStringLiteral("nada")).isNull());
    EXPECT_EQ(q.fieldByName(QStringLiteral("nada")).value().tag(), Variant::Null);
    EXPECT_EQ(q.fieldByName(QStringLiteral("código")).asInteger(), 1);
    EXPECT_THROW(q.fieldByName(QStringLiteral("inexistente")), DatabaseError);
    EXPECT_GE(q.rows().memoryBytes(), q.rows().textBytes());

    // A closed query behaves as an empty one: eof() is true and the count is 0, so a loop over it
    // ends at once without an error.
    q.close();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.recordCount(), 0u);
}

TEST_F(QueryTest, ParameterValuesSurviveAChangeOfStatement)
{
    Query q;
    q.setSql(QStringLiteral("select :x::int + 1 r"));
    q.paramByName(QStringLiteral("x")).setAsInteger(41);
    // sql() hands out the query's own list, so this edit changes the statement after x was bound.
    // The new text uses :x twice and both take the kept 41: the row passes 41 > 0 and r is 41 + 1
    // = 42.
    q.sql().append(QStringLiteral("where :x::int > 0"));
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("r")).asInteger(), 42);
}

TEST_F(QueryTest, ClosingTheDatabaseClosesItsQueries)
{
    Query q;
    q.setSql(QStringLiteral("select 1"));
    q.open();
    // q was never handed to the database explicitly, yet it is closed: the database knows which
    // queries are open on it.
    dataBase().closeDatasets();
    EXPECT_FALSE(q.active());
}

// A statement reads its dates for every row and every item that prints
// them: a read parses the row's text once and never asks the system for its
// time zone (which costs a stat of /etc/localtime each time).
TEST_F(QueryTest, AFieldReadAMillionTimesMakesNoSystemCall)
{
    Query q;
    // Row g lies g days and g seconds after the first midnight. Row 0 is thus 06/09/2026 exactly,
    // shown without a time, and row 9 is 15/09/2026 00:00:09, shown with one.
    q.setSql(QStringLiteral("select timestamp '2026-09-06 00:00:00' + g * interval '1 day 1 second' quando "
                            "from generate_series(0, 9) g"));
    q.open();
    ASSERT_EQ(q.recordCount(), 10u);
    qint64 days = 0;
    const auto readAll = [&](int reads) {
        for (int i = 0; i < reads; ++i) {
            q.moveTo(static_cast<std::size_t>(i % 10)); // a new row each time: every read parses
            days += q.fieldByName(QStringLiteral("quando")).asDateTime().date().day();
        }
    };
    // A first pass outside the count, so that work done once on first use is not taken for a cost
    // of every read.
    readAll(10);
    const auto calls = korva::test::systemCallsOf([&] { readAll(1000000); });
    // Skipping returns from the test, so the two text checks below run only where calls can be
    // counted.
    if (!calls)
        GTEST_SKIP() << "system calls cannot be counted here (seccomp)";
    EXPECT_EQ(calls->count, 0) << "the first was system call " << calls->first;
    q.moveTo(0);
    EXPECT_EQ(q.fieldByName(QStringLiteral("quando")).asString(), QStringLiteral("06/09/2026"));
    q.moveTo(9);
    EXPECT_EQ(q.fieldByName(QStringLiteral("quando")).asString(), QStringLiteral("15/09/2026 00:00:09"));
}

// A connection that breaks (here its server process is ended) is told as
// lost, with what its owner's advice says brings it back, and the data layer
// never makes again a connection that is not its own.
TEST_F(QueryTest, ALostAttachedConnectionIsToldAndLeftToItsOwner)
{
    const struct {
        const char* reason;
        // When not empty, it becomes the second line of the error message.
        QString advice;
    } rows[] = {
        {"no advice (a program's own connection)", QString()},
        {"the host's advice", QStringLiteral("O ERP precisa se reconectar.")},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.reason);
        // Separate from the fixture's connection, because host() must stay alive to end this one's
        // server process.
        korva::test::Connection owner(korva::test::sharedDatabase().conninfo());
        Database db(QStringLiteral("perdida"));
        db.setReconnectAdvice(r.advice);
        // Lends the handle without giving it away: after the failures db must still hold this same
        // handle, and detach() ends the loan.
        db.attach(owner.get());
        host().exec("select pg_terminate_backend(" + std::to_string(PQbackendPID(owner.get())) + ")");
        Query q(db);
        q.setSql(QStringLiteral("select 1"));
        // The second attempt starts from a connection already known to be broken. It must report
        // the same loss again rather than reconnect.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                q.open();
                ADD_FAILURE() << "ran on an ended connection";
            } catch (const DatabaseError& e) {
                EXPECT_EQ(e.sqlState(), QString::fromLatin1(kConnectionFailure));
                EXPECT_TRUE(e.isConnectionFailure());
                const QStringList lines = e.message().split(QLatin1Char('\n'));
                EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("A conexão com o banco de dados foi perdida: ")))
                    << e.what();
                // The fixed prefix is 44 characters long, its final space included, so a size
                // above 45 proves that more text follows it.
                EXPECT_GT(lines.at(0).size(), 45) << "libpq's reason follows";
                EXPECT_EQ(lines.size(), r.advice.isEmpty() ? 1 : 2) << e.what();
                // value(1) gives an empty string when there is no second line, so this also holds
                // for the row without advice.
                EXPECT_EQ(lines.value(1), r.advice);
            }
        }
        EXPECT_EQ(db.handle(), owner.get());
        EXPECT_EQ(PQstatus(owner.get()), CONNECTION_BAD); // not reset: it is its owner's
        db.detach();
    }
}
