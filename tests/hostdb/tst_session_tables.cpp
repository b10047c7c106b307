// korva.clausula_in and korva.korva_session behave like Oracle global
// temporary tables, written with the module's own statements.
#include "tests/hostdb/hostdb_test.h"

#include <chrono>
#include <thread>

using korva::test::Connection;
using korva::test::hostDatabase;

namespace {

// How one session-private table is written, read and emptied by the module.
struct SessionTable {
    const char* name;
    // Looked up in pg_class without a schema, because each session's temporary table sits in a
    // schema of its own under this same name.
    const char* tempTable;
    const char* insert; // $1 a distinguishing value
    // Filters on the same condition as clear, so a count of zero after clear means that every row
    // clear was meant to take is gone.
    const char* count;
    const char* clear;
};

// In both entries $1 goes to a numeric column, so two inserts with the same value make rows that
// nothing can tell apart.
const SessionTable kSessionTables[] = {
    {"clausula_in", "sessao_clausula_in", "INSERT INTO korva.clausula_in ( chave , numero ) VALUES ( 2 , $1 )",
     "SELECT count(*) FROM korva.clausula_in WHERE chave = 2", "DELETE FROM korva.clausula_in WHERE chave = 2"},
    {"korva_session", "sessao_korva_session",
     "INSERT INTO korva.korva_session (name, c_value, n_value) VALUES ('*BDE*SERVER NAME', 'x', $1)",
     "select count(*) from korva.korva_session where name like '*BDE*%'",
     "delete from korva.korva_session where name like '*BDE*%'"},
};

class SessionTableTest : public ::testing::TestWithParam<SessionTable> {};

// count(*) gives one row even on an empty table. If no value came back, value() would throw and
// fail the test rather than pass for zero.
int countOf(const Connection& c, const char* sql) { return std::stoi(c.scalar(sql).value()); }

// pg_class lists the temporary relations of every session in the database, so one connection can
// count the tables that others still hold: two writing sessions give 2.
int tempTablesNamed(const Connection& c, const char* name)
{
    return std::stoi(
        c.scalar("SELECT count(*) FROM pg_class WHERE relpersistence = 't' AND relname = $1", {std::string(name)})
            .value());
}

} // namespace

TEST_P(SessionTableTest, sessionsNeverSeeOrDeleteEachOthersRows)
{
    const SessionTable& t = GetParam();
    // Held by pointer so that this session can be closed in the middle of the test while b stays
    // connected.
    auto a = std::make_unique<Connection>(hostDatabase().conninfo());
    Connection b(hostDatabase().conninfo());

    a->rows(t.insert, {"1"});
    a->rows(t.insert, {"1"}); // duplicates are two rows, and both go on delete
    b.rows(t.insert, {"2"});
    EXPECT_EQ(countOf(*a, t.count), 2);
    EXPECT_EQ(countOf(b, t.count), 1);

    // Runs after both sessions have written, so a delete that crossed sessions would show as 0 in
    // b instead of 1.
    a->rows(t.clear);
    EXPECT_EQ(countOf(*a, t.count), 0);
    EXPECT_EQ(countOf(b, t.count), 1) << "a delete in one session reached another";

    // Leaves a row in session a when it closes, and shows that the table still takes rows after it
    // has been cleared.
    a->rows(t.insert, {"3"});
    // The server drops a closed session's temporary tables a little after the client is gone, so
    // the loop below polls for up to 50 times 100 ms, about five seconds, before the count is
    // checked.
    a.reset();
    // A closed session leaves no table behind; only b's remains.
    for (int i = 0; i < 50 && tempTablesNamed(b, t.tempTable) > 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(tempTablesNamed(b, t.tempTable), 1);
    // A third, fresh session sees neither the row with 3 that a left behind nor the row with 2
    // that b still holds.
    EXPECT_EQ(countOf(Connection(hostDatabase().conninfo()), t.count), 0);
    b.rows(t.clear);
}

// The name becomes the last part of the test's full name, so it must be unique in the table and
// made of letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(HostDb, SessionTableTest, ::testing::ValuesIn(kSessionTables),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SessionTables, readingBeforeAnyWriteGivesNoRowsAndMakesNoTable)
{
    // Needs a connection of its own: a session that had already written would own the table and
    // make the last check fail.
    Connection c(hostDatabase().conninfo());
    EXPECT_EQ(countOf(c, "SELECT count(*) FROM korva.clausula_in"), 0);
    EXPECT_EQ(countOf(c, "SELECT count(*) FROM korva_fis.inconsistencia_contabilizacao"), 0);
    // to_regclass gives null for an unknown name where a cast would raise an error, and pg_temp
    // means this session's own schema. It has to come after the reads, since it proves that they
    // created nothing.
    EXPECT_EQ(c.scalar("SELECT to_regclass('pg_temp.sessao_clausula_in')"), std::nullopt);
}

// Values arrive as untyped text (libpq type 0) and take the column's type.
struct UntypedInsert {
    // Spliced into the statement, because a column name can't be a bound parameter; the text
    // beside it is bound as $2.
    const char* column;
    const char* text;
    // What the column gives back when cast to text, so a date without a time returns with
    // 00:00:00.
    const char* stored;
};

TEST(SessionTables, untypedTextLandsInTheColumnsType)
{
    // In the day-first rows the 15 can't be a month, so a session reading month first would refuse
    // them rather than swap day and month unnoticed.
    const UntypedInsert cases[] = {
        {"numero", "12", "12"},
        {"numero", "12.5", "12.5"},
        {"data", "2026-03-15 10:30:00", "2026-03-15 10:30:00"},
        {"data", "15/03/2026", "2026-03-15 00:00:00"}, // day first
        {"data", "15/03/2026 10:30:00", "2026-03-15 10:30:00"},
        {"caracter", "ABC 'x'", "ABC 'x'"},
    };
    Connection c(hostDatabase().conninfo());
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.column) + " <- " + k.text);
        // Empties key 7 before each case, so that the select below finds the one row just written.
        c.rows("DELETE FROM korva.clausula_in WHERE chave = $1", {"7"});
        c.rows(std::string("INSERT INTO korva.clausula_in ( chave , \n") + k.column + " ) \nVALUES ( $1 , $2 )",
               {"7", std::string(k.text)});
        // The order numero, data, caracter fixes the positions 0, 1 and 2 that col picks from.
        const auto rows = c.rows("SELECT numero::text, data::text, caracter FROM korva.clausula_in WHERE chave = 7");
        // Has to stop the test here, as rows[0] is read next.
        ASSERT_EQ(rows.size(), 1u);
        const int col = std::string(k.column) == "numero" ? 0 : std::string(k.column) == "data" ? 1 : 2;
        // Checks all three columns: for "12.5" in numero, position 0 must hold 12.5 and positions
        // 1 and 2 must be null, which the helper returns as "<null>".
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(rows[0][i], i == col ? k.stored : "<null>") << "column " << i;
    }
    // The row of the last case is still there, so LIMIT 1 has something to return. pg_typeof
    // reports the declared type even where the value is null.
    EXPECT_EQ(c.rows("SELECT pg_typeof(numero)::text, pg_typeof(data)::text, pg_typeof(caracter)::text "
                     "FROM korva.clausula_in LIMIT 1")[0],
              (std::vector<std::string>{"numeric", "timestamp without time zone", "character varying"}));
}

TEST(SessionTables, deleteByKeyTakesEveryValueColumnAndOnlyThatKey)
{
    Connection c(hostDatabase().conninfo());
    // Key 4 gets three rows, each filling a different value column and leaving the others null;
    // key 5 repeats the value 1 to show that the key alone decides.
    c.exec("INSERT INTO korva.clausula_in (chave, numero) VALUES (4, 1);"
           "INSERT INTO korva.clausula_in (chave, data) VALUES (4, '01/02/2026');"
           "INSERT INTO korva.clausula_in (chave, caracter) VALUES (4, 'A');"
           "INSERT INTO korva.clausula_in (chave, numero) VALUES (5, 1);");
    c.rows("DELETE FROM korva.clausula_in WHERE chave = $1", {"4"});
    EXPECT_EQ(c.rows("SELECT chave, numero FROM korva.clausula_in ORDER BY 1"),
              (std::vector<std::vector<std::string>>{{"5", "1"}}));
}

TEST(SessionTables, sessionParametersAreReadInOrderAndOnlyByPrefix)
{
    Connection c(hostDatabase().conninfo());
    // Inserted with n_value 2 before 1, so the expected order can't come from insertion order. In
    // LIKE the asterisks are plain characters and the pattern is anchored at the start, which
    // leaves 'X*BDE*OTHER' out.
    c.exec("INSERT INTO korva.korva_session (name, c_value, n_value) VALUES "
           "('*BDE*SERVER NAME', 'srv', 2), ('*BDE*LANGUAGE', '1', 1), ('X*BDE*OTHER', 'keep', 0)");
    EXPECT_EQ(c.rows("select * from korva.korva_session where name like '*BDE*%' order by n_value"),
              (std::vector<std::vector<std::string>>{{"*BDE*LANGUAGE", "1", "1"}, {"*BDE*SERVER NAME", "srv", "2"}}));
    c.exec("delete from korva.korva_session where name like '*BDE*%'");
    EXPECT_EQ(c.rows("select name from korva.korva_session"), (std::vector<std::vector<std::string>>{{"X*BDE*OTHER"}}));
    // One row is left by now, so the select without a condition below can mean no other.
    c.exec("UPDATE korva.korva_session SET c_value = 'changed' WHERE name = 'X*BDE*OTHER'");
    EXPECT_EQ(c.scalar("select c_value from korva.korva_session"), "changed");
}

TEST(SessionTables, dayFirstDatesFollowTheSessionSetUp)
{
    Connection c(hostDatabase().conninfo());
    // Overrides the date order for this session alone. With month first, 15/03/2026 has no valid
    // month and the insert must fail.
    c.exec("SET datestyle = 'ISO, MDY'");
    korva::test::expectFailure(c, "INSERT INTO korva.clausula_in (chave, data) VALUES (1, $1)", {"15/03/2026"});
    // Sets day-first reading again within the same session, so the text refused a moment ago is
    // now taken as 15 March.
    c.exec("CALL korva.set_nls_parameters()");
    c.rows("INSERT INTO korva.clausula_in (chave, data) VALUES (1, $1)", {"15/03/2026"});
    EXPECT_EQ(c.scalar("SELECT data::date::text FROM korva.clausula_in WHERE chave = 1"), "2026-03-15");
}

// The key-list sub-selects of the report run once per statement and are
// hashed, not evaluated again for each of many rows.
TEST(SessionTables, keyListSubSelectsAreEvaluatedOnceAndHashed)
{
    Connection c(hostDatabase().conninfo());
    // Fifty numbers under key 2 and fifty texts under key 5. Against a series of 20000, IN
    // therefore counts 50 and NOT EXISTS counts 20000 - 50 = 19950.
    c.exec("INSERT INTO korva.clausula_in (chave, numero) SELECT 2, g FROM generate_series(1, 50) g;"
           "INSERT INTO korva.clausula_in (chave, caracter) SELECT 5, g::text FROM generate_series(1, 50) g;");
    struct Case {
        const char* sql;
        const char* count;
        // Text the plan must contain. An IN below an OR can't be turned into a join and stays a
        // sub-plan, while a top-level IN or NOT EXISTS can become a hash join.
        const char* shape;
    } const cases[] = {
        {"SELECT count(*) FROM generate_series(1, 20000) g "
         "WHERE (1 = 1 AND g::numeric IN (SELECT numero FROM korva.clausula_in WHERE chave = 2)) OR 1 = 0",
         "50", "hashed SubPlan"},
        {"SELECT count(*) FROM generate_series(1, 20000) g "
         "WHERE g::numeric IN (SELECT numero FROM korva.clausula_in WHERE chave = 2)",
         "50", "Hash"},
        {"SELECT count(*) FROM generate_series(1, 20000) g "
         "WHERE not exists (select 1 from korva.clausula_in where chave = 5 and caracter = g::text)",
         "19950", "Hash Anti Join"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.sql);
        EXPECT_EQ(c.scalar(k.sql), k.count);
        std::string plan;
        // ANALYZE really runs the statement, so the loops figures are measured and not estimated;
        // the other options drop costs and times from the plan.
        for (const auto& row : c.rows(std::string("EXPLAIN (ANALYZE, COSTS OFF, TIMING OFF, SUMMARY OFF) ") + k.sql))
            plan += row[0] + "\n";
        EXPECT_NE(plan.find(k.shape), std::string::npos) << plan;
        // linhas_sessao is the function through which the plan reads the session's rows. Its
        // position is where the next search starts, so a plan without it ends the test.
        const auto scan = plan.find("Function Scan on linhas_sessao");
        ASSERT_NE(scan, std::string::npos) << plan;
        // The closing bracket belongs to the pattern: without it, loops=10 or loops=100 would
        // match as well.
        EXPECT_NE(plan.find("loops=1)", scan), std::string::npos) << plan;
        // 20000 is the length of the outer series, so this figure would mean that some step ran
        // again for each outer row.
        EXPECT_EQ(plan.find("loops=20000"), std::string::npos) << plan;
    }
}
