// Statement building of the lookups: the shape with its two marker lines, the
// search condition on a bound parameter, orderings, the active-flag line.
#include "lookup/lookup_statement.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

using namespace korva;

namespace {

// The line break is inside the string on purpose: the caller's statement stays one entry of the
// list, however many lines it has.
const QString kSql = QStringLiteral("select codigo \"Código\"\n  from t");

} // namespace

// The markers are SQL comments, so the statement can run as it stands, and they mark where a
// condition and an ordering go later. Without an ordering the list ends at the second marker.
TEST(LookupStatement, Shape)
{
    EXPECT_EQ(lookupStatement(kSql, QString()),
              (QStringList{"SELECT * FROM (", kSql, ") pesquisa", "/* Clausula WHERE */", "/* Clausula ORDER BY */"}))
        << "no ordering";
    // The caller's spaces are cut before quoting. Kept inside the quotes, they would name another
    // column.
    EXPECT_EQ(lookupStatement(kSql, QStringLiteral(" Descrição ")),
              (QStringList{"SELECT * FROM (", kSql, ") pesquisa", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                           "ORDER BY \"Descrição\""}))
        << "ordering trimmed and quoted";
}

// Text and column are put in the same case, or an upper-cased text would miss mixed-case values. "
// ab " with Contains and Upper is trimmed, upper-cased and wrapped into %AB%, against Upper of the
// column. The cast to text appears for LIKE and for a changed case; a comparison as typed goes
// without it.
TEST(LookupStatement, Condition)
{
    const struct {
        const char* reason;
        SearchOperator op;
        LetterCase letterCase;
        QString text;
        // The line carries just the parameter's name. The text travels apart, in value, and so
        // needs no escaping for quotes.
        QString line;
        QString value;
    } rows[] = {
        {"contains, upper case: the column's text upper-cased", SearchOperator::Contains, LetterCase::Upper,
         QStringLiteral(" ab "), QStringLiteral("WHERE Upper(\"Descrição\"::text) LIKE :korva_pesquisa"),
         QStringLiteral("%AB%")},
        {"starts, lower case", SearchOperator::StartsWith, LetterCase::Lower, QStringLiteral("CÂM"),
         QStringLiteral("WHERE Lower(\"Descrição\"::text) LIKE :korva_pesquisa"), QStringLiteral("câm%")},
        {"ends, as typed: still a text match", SearchOperator::EndsWith, LetterCase::AsTyped, QStringLiteral("Fria"),
         QStringLiteral("WHERE \"Descrição\"::text LIKE :korva_pesquisa"), QStringLiteral("%Fria")},
        // Compared in the column's own type, as the database reads the text.
        {"comparison as typed", SearchOperator::GreaterOrEqual, LetterCase::AsTyped, QStringLiteral("10"),
         QStringLiteral("WHERE \"Descrição\" >= :korva_pesquisa"), QStringLiteral("10")},
        {"different, upper case", SearchOperator::NotEqual, LetterCase::Upper, QStringLiteral("x"),
         QStringLiteral("WHERE Upper(\"Descrição\"::text) <> :korva_pesquisa"), QStringLiteral("X")},
        // A quote is text like any other: it never reaches the statement.
        {"quote in the text", SearchOperator::Contains, LetterCase::Upper, QStringLiteral("d'água"),
         QStringLiteral("WHERE Upper(\"Descrição\"::text) LIKE :korva_pesquisa"), QStringLiteral("%D'ÁGUA%")},
        {"empty text matches every non-null value", SearchOperator::Contains, LetterCase::AsTyped, QString(),
         QStringLiteral("WHERE \"Descrição\"::text LIKE :korva_pesquisa"), QStringLiteral("%%")},
    };
    for (const auto& r : rows) {
        // Names the failing row in the output, since the rows share the same two checks.
        SCOPED_TRACE(r.reason);
        const SearchCondition c = searchCondition(QStringLiteral("Descrição"), r.op, r.letterCase, r.text);
        EXPECT_EQ(c.line, r.line);
        EXPECT_EQ(c.value, r.value);
    }
}

// A quote inside a name is doubled, so the whole name remains one identifier and nothing after the
// quote is read as SQL.
TEST(LookupStatement, QuotedColumnName)
{
    EXPECT_EQ(quotedIdentifier(QStringLiteral("a\"; drop table x; --")), QStringLiteral("\"a\"\"; drop table x; --\""));
    // The same quoting has to apply when the name reaches the statement through a search
    // condition.
    EXPECT_EQ(searchCondition(QStringLiteral("Nome \"curto\""), SearchOperator::Equal, LetterCase::AsTyped,
                              QStringLiteral("x"))
                  .line,
              QStringLiteral("WHERE \"Nome \"\"curto\"\"\" = :korva_pesquisa"));
}

// Each caption goes to its operator and back. Two captions mapped to one operator would fail,
// since that operator has one caption to give back.
TEST(LookupStatement, OperatorCaptions)
{
    for (const QString caption : {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"})
        EXPECT_EQ(operatorCaption(operatorOfCaption(caption)), caption);
}

// Search and ordering each replace only their own lines, in any order.
TEST(LookupStatement, SearchAndOrderingKeepEachOther)
{
    QStringList lines = lookupStatement(QStringLiteral("select 1 a"));
    replaceCondition(lines, QStringLiteral("WHERE a = 1"));
    replaceOrdering(lines, QStringLiteral("a"));
    // The second condition takes the place of the first. Were it added instead, the statement
    // would hold two WHERE lines.
    replaceCondition(lines, QStringLiteral("WHERE a = 2"));
    EXPECT_EQ(lines, (QStringList{"SELECT * FROM (", "select 1 a", ") pesquisa", "/* Clausula WHERE */", "WHERE a = 2",
                                  "/* Clausula ORDER BY */", "ORDER BY \"a\""}));
    replaceOrdering(lines, QStringLiteral("b"));
    // An empty condition removes the WHERE line but leaves its marker, so a later search still
    // finds its place. The ordering set just before is not touched.
    replaceCondition(lines, QString());
    EXPECT_EQ(lines, (QStringList{"SELECT * FROM (", "select 1 a", ") pesquisa", "/* Clausula WHERE */",
                                  "/* Clausula ORDER BY */", "ORDER BY \"b\""}));
}

// The line begins with AND and comes after the ordering marker. The marker is a comment to the
// database, so the text reads as WHERE x AND "ativo" = 1. It therefore needs a condition before
// it.
TEST(LookupStatement, ActiveFlagLines)
{
    const struct {
        const char* reason;
        bool active;
        bool inactive;
        // With both kinds wanted the line is empty, and the expected list below still ends with
        // that empty entry.
        QString line;
    } rows[] = {
        {.reason = "active only", .active = true, .inactive = false, .line = QStringLiteral(" AND \"ativo\" = 1 ")},
        {.reason = "inactive only", .active = false, .inactive = true, .line = QStringLiteral(" AND \"ativo\" = 0 ")},
        {.reason = "both: no restriction", .active = true, .inactive = true, .line = QString()},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.reason);
        EXPECT_EQ(activeFlagLine(QStringLiteral("ativo"), r.active, r.inactive), r.line);
        QStringList lines = reportLookupStatement(QStringLiteral("select 1 ativo"));
        replaceCondition(lines, QStringLiteral("WHERE x"));
        // The tail is the last entry, after both markers, so the condition put in beforehand stays
        // where it was.
        replaceTail(lines, activeFlagLine(QStringLiteral("ativo"), r.active, r.inactive));
        EXPECT_EQ(lines, (QStringList{"SELECT T.*  FROM (", "select 1 ativo", ") T ", "/* Clausula WHERE */", "WHERE x",
                                      "/* Clausula ORDER BY */", r.line}));
    }
}

// The text is trimmed and upper-cased in every mode, accents included, and the mode just decides
// on which side the % goes: " câmara " becomes CÂMARA% for StartsWith.
TEST(LookupStatement, FirstGenerationSearchValue)
{
    const struct {
        WordSearchMode mode;
        const char* value;
    } rows[] = {{WordSearchMode::Contains, "%CÂMARA%"},
                {WordSearchMode::StartsWith, "CÂMARA%"},
                {WordSearchMode::EndsWith, "%CÂMARA"}};
    for (const auto& r : rows)
        EXPECT_EQ(wordSearchValue(QStringLiteral(" câmara "), r.mode), QString::fromUtf8(r.value));
}

// Follows repeated clicks on one column title. The first click adds an ascending order and the
// next ones switch between descending and ascending. An ordering on another column is replaced,
// and one on the same column without a direction is removed, leaving the space that stood before
// it.
TEST(LookupStatement, FirstGenerationOrdering)
{
    const struct {
        const char* reason;
        const char* sql;
        const char* expected;
    } rows[] = {
        {"no ordering yet: ascending", "select a \"Nome\" from t where a like :WordSearch",
         "select a \"Nome\" from t where a like :WordSearch\nORDER BY \"Nome\" ASC /* ORDER ASC */"},
        {"ascending on the column: descending",
         "select a \"Nome\" from t where a like :WordSearch\nORDER BY \"Nome\" ASC /* ORDER ASC */",
         "select a \"Nome\" from t where a like :WordSearch\nORDER BY \"Nome\" DESC /* ORDER DESC */"},
        {"descending: ascending again", "select a \"Nome\" from t\nORDER BY \"Nome\" DESC /* ORDER DESC */",
         "select a \"Nome\" from t\nORDER BY \"Nome\" ASC /* ORDER ASC */"},
        {"another column: ascending on the clicked one", "select a \"Nome\", b from t order by b",
         "select a \"Nome\", b from t\nORDER BY \"Nome\" ASC /* ORDER ASC */"},
        {"the column with no direction: no ordering", "select a \"Nome\" from t order by \"Nome\"",
         "select a \"Nome\" from t "},
        // An ORDER BY inside a sub-select before the WHERE stays.
        {"ordering of a sub-select kept", "select * from (select a \"Nome\" from t order by a) s where 1 = 1",
         "select * from (select a \"Nome\" from t order by a) s where 1 = 1\nORDER BY \"Nome\" ASC /* ORDER ASC */"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.reason);
        // The clicked column is "Nome" in every row; what changes is the ordering the statement
        // already has.
        EXPECT_EQ(toggledOrdering(QString::fromUtf8(r.sql), QStringLiteral("Nome")), QString::fromUtf8(r.expected));
    }
}
