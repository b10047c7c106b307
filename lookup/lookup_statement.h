#pragma once
// The statement of a lookup dialog: the caller's statement wrapped in a
// SELECT, a marker line before the search condition and one before the
// ordering, so that a search or an ordering replaces only its own lines.
// The search text never enters the statement: it is bound to the parameter
// kSearchParameter; column names are written as quoted identifiers.

#include "data/variant.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace korva {

// Values a caller binds into its own statement, by parameter name: what a
// user typed reaches the lookup's SQL this way, never as text in it.
using LookupParams = std::vector<std::pair<QString, Variant>>;

inline constexpr QLatin1String kWhereMarker("/* Clausula WHERE */");
inline constexpr QLatin1String kOrderByMarker("/* Clausula ORDER BY */");
inline constexpr QLatin1String kSearchParameter("korva_pesquisa");

// The operators of a search, in the order of TF_PesquisaGlobal5's list.
enum class SearchOperator {
    StartsWith,
    EndsWith,
    Contains,
    Equal,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    NotEqual
};
// The case option of a search: compare upper-cased, lower-cased or as typed.
enum class LetterCase { Upper, Lower, AsTyped };

// Captions as the operator lists show them ("Iniciado", "=", ...).
QString operatorCaption(SearchOperator op);
// Every operator's caption, in the order above.
QStringList operatorCaptions();
// The operator of a caption; Contains for an unknown one.
SearchOperator operatorOfCaption(const QString& text);

// A name as a quoted identifier: "name", embedded quotes doubled.
QString quotedIdentifier(const QString& name);

// "SELECT * FROM (", sql, ") pesquisa", the two markers and, when
// orderField is not blank, "ORDER BY" and the quoted name.
QStringList lookupStatement(const QString& sql, const QString& orderField = {});
// The multiple-selection dialog's shape: "SELECT T.*  FROM (", sql, ") T ",
// the two markers.
QStringList reportLookupStatement(const QString& sql);

struct SearchCondition {
    QString line;  // "WHERE " + column expression + " " + predicate
    QString value; // what kSearchParameter is bound to
};

// The predicate of an operator on the bound parameter: "LIKE :p" for the
// three text matches, "<op> :p" otherwise.
QString searchPredicate(SearchOperator op);

// The search condition for `text` on column `column`: the text is trimmed,
// upper- or lower-cased by the case option, and wrapped in % for the text
// matches. Upper and lower compare the column's text form, as do the text
// matches; a comparison as typed compares values of the column's own type.
SearchCondition searchCondition(const QString& column, SearchOperator op, LetterCase letterCase, const QString& text);

// Replaces the lines from the last WHERE marker up to, not including, the
// last ORDER BY marker by the marker and `conditionLine` (none when empty).
void replaceCondition(QStringList& lines, const QString& conditionLine);
// Replaces every line from the last ORDER BY marker to the end by the marker
// and "ORDER BY " with the quoted column.
void replaceOrdering(QStringList& lines, const QString& column);
// Replaces every line after the last ORDER BY marker by `line`.
void replaceTail(QStringList& lines, const QString& line);

// The active-flag line of the multiple-selection search: " AND col = 1 "
// (active only), " AND col = 0 " (inactive only) or empty (both).
QString activeFlagLine(const QString& column, bool active, bool inactive);

// The first lookup generation's search text: trimmed, upper-cased and
// wrapped in % by the mode.
enum class WordSearchMode { Contains, StartsWith, EndsWith };
QString wordSearchValue(const QString& text, WordSearchMode mode);

// The first generation's ordering by a title click: the text up to its first
// ORDER BY (after its first WHERE) and an ordering on the quoted column,
// ascending, or descending when it was ascending on that column; nothing
// appended when it was exactly that column with no direction.
QString toggledOrdering(const QString& sql, const QString& column);

} // namespace korva
