/*
 * Feeds a table of SQL texts to korva::parseNamedParameters and checks both halves of its answer:
 * the statement rewritten with $1, $2 and so on, and the list of names. The two belong together,
 * since the name at list position 0 is the one behind $1. No database is involved; the cases
 * settle which colons start a parameter and which belong to casts, quoted text or comments.
 */
#include "data/named_parameters.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* reason;
    const char* sql;
    const char* expected;
    // Spelled as at the first use and ordered by number: "f(:b, :a, :b)" gives {"b", "a"}, and the
    // second :b takes $1 again.
    std::vector<const char*> names;
};

const Case kCases[] = {
    {"one name binds every occurrence", "a = :x or :x is null", "a = $1 or $1 is null", {"x"}},
    {"names match without regard to case",
     "a = :Chave and b = :CHAVE and c = :chave",
     "a = $1 and b = $1 and c = $1",
     {"Chave"}},
    {"numbers in first-use order", "f(:b, :a, :b)", "f($1, $2, $1)", {"b", "a"}},
    {"a cast is no parameter", "select :v::numeric, x::text", "select $1::numeric, x::text", {"v"}},
    {"quoted text is left alone", "select ':no', 'it''s :no' , :yes", "select ':no', 'it''s :no' , $1", {"yes"}},
    {"quoted identifiers are left alone", "select 1 \"a:b\", :p", "select 1 \"a:b\", $1", {"p"}},
    {"line comments are left alone", "select 1 -- :no\n, :p", "select 1 -- :no\n, $1", {"p"}},
    {"block comments, nested", "select /* :no /* :no */ :no */ :p", "select /* :no /* :no */ :no */ $1", {"p"}},
    {"escape strings keep backslash quotes", "select E'a\\':no', :p", "select E'a\\':no', $1", {"p"}},
    {"dollar quotes are left alone", "select $f$ :no $f$, :p", "select $f$ :no $f$, $1", {"p"}},
    {"numeric names", "where 1 = :1", "where 1 = $1", {"1"}},
    {"names with underscores and digits", ":p_data_inicial + :p_2", "$1 + $2", {"p_data_inicial", "p_2"}},
    {"a lone colon stays", "select 'x' || : || 'y'", "select 'x' || : || 'y'", {}},
    {"an unterminated string ends the scan", "select ':x", "select ':x", {}},
};

TEST(NamedParameters, TableOfCases)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.reason);
        const auto parsed = korva::parseNamedParameters(QString::fromUtf8(c.sql));
        EXPECT_EQ(parsed.sql.toStdString(), c.expected);
        QStringList names;
        for (const char* n : c.names)
            names << QString::fromUtf8(n);
        // Compares length, order and letter case, so "chave" would not pass where the first use
        // wrote "Chave".
        EXPECT_EQ(parsed.names, names);
    }
}

} // namespace
