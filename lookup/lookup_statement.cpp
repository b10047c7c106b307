/*
 * Builds and edits lookup statements as lists of lines. The caller's SQL is wrapped once, and
 * later searches and orderings find their place by the marker lines and replace just what belongs
 * to them. A search yields two parts that belong together: a line for the statement and a value to
 * bind to its parameter. The older word search and title-click ordering work on plain text instead
 * and need no markers.
 */
#include "lookup/lookup_statement.h"

namespace korva {

namespace {

struct OperatorText {
    SearchOperator op;
    const char* text;
};

// One table serves both directions, caption to operator and back, and its order is the order of
// operatorCaptions.
constexpr OperatorText kOperators[] = {
    {SearchOperator::StartsWith, "Iniciado"},
    {SearchOperator::EndsWith, "Finalizado"},
    {SearchOperator::Contains, "Contendo"},
    {SearchOperator::Equal, "="},
    {SearchOperator::Less, "<"},
    {SearchOperator::LessOrEqual, "<="},
    {SearchOperator::Greater, ">"},
    {SearchOperator::GreaterOrEqual, ">="},
    {SearchOperator::NotEqual, "<>"},
};

bool matchesText(SearchOperator op)
{
    return op == SearchOperator::StartsWith || op == SearchOperator::EndsWith || op == SearchOperator::Contains;
}

// Searches from the end because the caller's SQL stands before the wrapper's own markers and may
// contain the same text; the last match is the wrapper's.
qsizetype lastLineWith(const QStringList& lines, const QString& marker)
{
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (lines.at(i).contains(marker))
            return i;
    return -1;
}

} // namespace

QString operatorCaption(SearchOperator op)
{
    for (const OperatorText& o : kOperators)
        if (o.op == op)
            return QString::fromUtf8(o.text);
    return {};
}

QStringList operatorCaptions()
{
    QStringList captions;
    for (const OperatorText& o : kOperators)
        captions << QString::fromUtf8(o.text);
    return captions;
}

// The caption must match exactly, letter case included; " =" with a leading space already falls
// back to Contains.
SearchOperator operatorOfCaption(const QString& text)
{
    for (const OperatorText& o : kOperators)
        if (text == QLatin1String(o.text))
            return o.op;
    return SearchOperator::Contains;
}

// Doubling keeps an embedded quote inside the name: a"b becomes "a""b".
QString quotedIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QStringList lookupStatement(const QString& sql, const QString& orderField)
{
    // PostgreSQL wants a name for a sub-select in FROM.
    QStringList lines{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(") pesquisa"), kWhereMarker,
                      kOrderByMarker};
    if (!orderField.trimmed().isEmpty())
        lines << QStringLiteral("ORDER BY ") + quotedIdentifier(orderField.trimmed());
    return lines;
}

QStringList reportLookupStatement(const QString& sql)
{
    return {QStringLiteral("SELECT T.*  FROM ("), sql, QStringLiteral(") T "), kWhereMarker, kOrderByMarker};
}

// Contains gives "LIKE :korva_pesquisa" and LessOrEqual gives "<= :korva_pesquisa". The captions
// of the comparison operators double as their SQL, so changing one in kOperators changes the
// statement.
QString searchPredicate(SearchOperator op)
{
    const QString parameter = QLatin1Char(':') + kSearchParameter;
    return matchesText(op) ? QStringLiteral("LIKE ") + parameter : operatorCaption(op) + QLatin1Char(' ') + parameter;
}

// For column nome, Contains, Upper and the text " ana ", the line is WHERE Upper("nome"::text)
// LIKE :korva_pesquisa and the value is %ANA%. Column and value must get the same letter case, or
// the comparison would miss rows.
SearchCondition searchCondition(const QString& column, SearchOperator op, LetterCase letterCase, const QString& text)
{
    QString value = text.trimmed();
    const QString name = quotedIdentifier(column);
    QString expression;
    switch (letterCase) {
    case LetterCase::Upper:
        value = value.toUpper();
        expression = QStringLiteral("Upper(") + name + QStringLiteral("::text)");
        break;
    case LetterCase::Lower:
        value = value.toLower();
        expression = QStringLiteral("Lower(") + name + QStringLiteral("::text)");
        break;
    case LetterCase::AsTyped: expression = matchesText(op) ? name + QStringLiteral("::text") : name; break;
    }
    if (op == SearchOperator::Contains)
        value = QLatin1Char('%') + value + QLatin1Char('%');
    else if (op == SearchOperator::StartsWith)
        value += QLatin1Char('%');
    else if (op == SearchOperator::EndsWith)
        value.prepend(QLatin1Char('%'));
    return {QStringLiteral("WHERE ") + expression + QLatin1Char(' ') + searchPredicate(op), value};
}

void replaceCondition(QStringList& lines, const QString& conditionLine)
{
    qsizetype where = lastLineWith(lines, kWhereMarker);
    const qsizetype orderBy = lastLineWith(lines, kOrderByMarker);
    if (where < 0 || orderBy < where) {
        // A statement without its markers gets them back before its ordering.
        where = orderBy < 0 ? lines.size() : orderBy;
        lines.insert(where, kWhereMarker);
        if (orderBy < 0)
            lines.append(kOrderByMarker);
    } else {
        lines.remove(where, orderBy - where);
        lines.insert(where, kWhereMarker);
    }
    if (!conditionLine.isEmpty())
        lines.insert(where + 1, conditionLine);
}

void replaceOrdering(QStringList& lines, const QString& column)
{
    replaceTail(lines, QStringLiteral("ORDER BY ") + quotedIdentifier(column));
}

// Cutting from the marker to the end drops an earlier ordering of any length; a list without the
// marker simply gets marker and line appended.
void replaceTail(QStringList& lines, const QString& line)
{
    const qsizetype orderBy = lastLineWith(lines, kOrderByMarker);
    if (orderBy >= 0)
        lines.remove(orderBy, lines.size() - orderBy);
    lines << kOrderByMarker << line;
}

// Both boxes ticked or both clear means no restriction. The line starts with AND, so it has to
// follow a WHERE line.
QString activeFlagLine(const QString& column, bool active, bool inactive)
{
    if (active && !inactive)
        return QStringLiteral(" AND ") + quotedIdentifier(column) + QStringLiteral(" = 1 ");
    if (inactive && !active)
        return QStringLiteral(" AND ") + quotedIdentifier(column) + QStringLiteral(" = 0 ");
    return QString();
}

// The text " jo " gives "%JO%", "JO%" or "%JO" by mode; an empty text leaves just the wildcards.
QString wordSearchValue(const QString& text, WordSearchMode mode)
{
    const QString value = text.trimmed().toUpper();
    switch (mode) {
    case WordSearchMode::Contains: return QLatin1Char('%') + value + QLatin1Char('%');
    case WordSearchMode::StartsWith: return value + QLatin1Char('%');
    case WordSearchMode::EndsWith: return QLatin1Char('%') + value;
    }
    return value;
}

QString toggledOrdering(const QString& sql, const QString& column)
{
    // Starting at the first WHERE skips an ORDER BY that stands before it; without a WHERE the
    // search starts at the beginning.
    const qsizetype where = sql.indexOf(QLatin1String("where"), 0, Qt::CaseInsensitive);
    const qsizetype orderBy = sql.indexOf(QLatin1String("order by"), where < 0 ? 0 : where, Qt::CaseInsensitive);
    const QString head = orderBy < 0 ? sql : sql.left(orderBy);
    // 8 is the length of "order by"; what follows is the present ordering.
    const QString currentOrdering = orderBy < 0 ? QString() : sql.mid(orderBy + 8).trimmed();
    const QString name = quotedIdentifier(column);
    if (currentOrdering == name)
        return head;
    // Trailing blanks and line breaks are cut so that repeated clicks don't pile up empty lines.
    QString base = head;
    while (base.endsWith(QLatin1Char(' ')) || base.endsWith(QLatin1Char('\n')))
        base.chop(1);
    // Clicking nome repeatedly gives "nome" ASC, then "nome" DESC, then ASC again, since the DESC
    // text no longer contains "nome" ASC. Another column starts at ASC.
    const bool wasAscending = currentOrdering.contains(name + QStringLiteral(" ASC"), Qt::CaseInsensitive);
    return base + QStringLiteral("\nORDER BY ") + name +
           (wasAscending ? QStringLiteral(" DESC /* ORDER DESC */") : QStringLiteral(" ASC /* ORDER ASC */"));
}

} // namespace korva
