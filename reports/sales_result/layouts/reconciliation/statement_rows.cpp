/*
 * Reads figures out of a query's row set by row number and column name, leaving the query's cursor
 * where it is. Small helpers turn a missing column, a NULL or unreadable text into an empty value,
 * and the public functions build on them: single values, the last row's totals, and groupings by
 * day. The groupings make one pass in row order and depend on that order, since a group ends where
 * the day or the type changes.
 */
#include "reports/sales_result/layouts/reconciliation/statement_rows.h"

#include "data/query.h"

namespace korva::reconciliation {

namespace {

// Returns -1 for an unknown name; dayAt() and decimalAt() accept that and give an empty value.
int columnOf(const Query& query, const QString& column)
{
    const auto& columns = query.rows().columns();
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(column, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// The raw value is a view, so its size is passed along rather than relying on a terminating zero.
// Callers must pass a valid column.
QString text(const Query& query, std::size_t row, int column)
{
    const std::string_view raw = query.rows().value(row, column);
    return QString::fromUtf8(raw.data(), qsizetype(raw.size()));
}

// The first ten characters drop a time part: "2024-03-15 00:00:00" becomes 2024-03-15. A NULL
// gives the null date, and such rows gather under that one key.
QDate dayAt(const Query& query, std::size_t row, int column)
{
    if (column < 0 || query.rows().isNull(row, column))
        return {};
    return QDate::fromString(text(query, row, column).left(10), Qt::ISODate);
}

// The row is checked against the count before the NULL test, so callers may ask for row 0 of an
// empty source.
Decimal decimalAt(const Query& query, std::size_t row, int column)
{
    if (column < 0 || row >= query.recordCount() || query.rows().isNull(row, column))
        return {};
    return Decimal::parse(text(query, row, column)).value_or(Decimal());
}

} // namespace

Decimal valueAt(const Query& query, std::size_t row, const QString& column)
{
    return decimalAt(query, row, columnOf(query, column));
}

std::map<QDate, ReturnsList> returnsLists(const Query& returns)
{
    static const QStringList kLines{QStringLiteral("QUANTIDADE"), QStringLiteral("VENDA_BRUTA"),
                                    QStringLiteral("VENDA_LIQUIDA"), QStringLiteral("CUSTO_TOTAL")};
    static const QStringList kTotals{QStringLiteral("VENDA_BRUTA_GERAL"), QStringLiteral("TOTAL_VENDA_LIQUIDA_GERAL"),
                                     QStringLiteral("CUSTO_TOTAL_GERAL")};
    std::map<QDate, ReturnsList> lists;
    const int day = columnOf(returns, QStringLiteral("P_DATA_INICIAL"));
    const int type = columnOf(returns, QStringLiteral("DESCRICAO_TIPO"));
    std::vector<int> lineColumns;
    for (const QString& name : kLines)
        lineColumns.push_back(columnOf(returns, name));
    QString lastType;
    QDate lastDay;
    for (std::size_t r = 0; r < returns.recordCount(); ++r) {
        const QDate d = dayAt(returns, r, day);
        auto [it, added] = lists.try_emplace(d);
        ReturnsList& list = it->second;
        // The totals are taken once, from the day's first row, while the line sums below grow with
        // each row.
        if (added)
            for (const QString& name : kTotals)
                list.totals.insert(name, valueAt(returns, r, name));
        for (int i = 0; i < kLines.size(); ++i)
            list.lineSums[kLines[i]] += decimalAt(returns, r, lineColumns[std::size_t(i)]);
        const QString t = type < 0 ? QString() : text(returns, r, type);
        // A new sum starts when the list is new or when type or day differs from the row before.
        // Types A, A, B with nets 10, 5, 7 give 15 and 7. A type that comes back after another
        // gets a second sum, so rows must arrive grouped by type.
        if (added || t != lastType || d != lastDay)
            list.typeNetSums.emplace_back();
        // A list's first row has just added an entry, so back() exists. Index 2 is VENDA_LIQUIDA
        // in kLines and must follow that order.
        list.typeNetSums.back() += decimalAt(returns, r, lineColumns[2]);
        lastType = t;
        lastDay = d;
    }
    return lists;
}

std::map<QDate, QHash<QString, Decimal>> dateTotals(const Query& qRelatorio)
{
    static const QStringList kColumns{QStringLiteral("TOTAL_VENDA_LIQUIDA_DATA"),
                                      QStringLiteral("CUSTO_TOTAL_GERAL_DATA"),
                                      QStringLiteral("VENDA_BRUTA_GERAL_DATA")};
    std::map<QDate, QHash<QString, Decimal>> totals;
    const int day = columnOf(qRelatorio, QStringLiteral("DATA_FATURAMENTO"));
    std::vector<int> columns;
    for (const QString& name : kColumns)
        columns.push_back(columnOf(qRelatorio, name));
    const RowSet& set = qRelatorio.rows();
    const std::size_t rows = qRelatorio.recordCount();
    // The footer sees a date's last row; rows read as a stream keep only
    // those (and the first) once printed.
    for (std::size_t r = 0; r < rows; ++r) {
        // Skips rows no longer held and rows whose held successor has the same day. If only rows 0
        // and 2 of a day remain, row 0 passes because row 1 is gone, and row 2 then overwrites its
        // values, since insert() replaces an existing key.
        if (!set.holds(r) || (r + 1 < rows && set.holds(r + 1) && set.value(r, day) == set.value(r + 1, day)))
            continue;
        auto& date = totals[dayAt(qRelatorio, r, day)];
        for (int i = 0; i < kColumns.size(); ++i)
            date.insert(kColumns[i], decimalAt(qRelatorio, r, columns[std::size_t(i)]));
    }
    return totals;
}

Decimal lastRow(const Query& query, const QString& column)
{
    // The count is unsigned, so an empty source must be caught before 1 is taken from it.
    const std::size_t rows = query.recordCount();
    return rows == 0 ? Decimal() : valueAt(query, rows - 1, column);
}

} // namespace korva::reconciliation
