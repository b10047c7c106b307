/*
 * Loads the two summed queries into plain rows and answers later questions from memory. read()
 * fills both row sets through readRows(), and the public sums and invoice lists are thin calls to
 * sumOf() and invoicesOf() over one of them. Until read() has run the sets are empty, so sums come
 * out zero and lists empty.
 */
#include "reports/sales_result/layouts/reconciliation/item_sums.h"

#include "data/query.h"

#include <algorithm>

namespace korva::reconciliation {

namespace {

QString text(const RowSet& rows, std::size_t row, int column)
{
    const std::string_view raw = rows.value(row, column);
    return QString::fromUtf8(raw.data(), qsizetype(raw.size()));
}

// Places each column by its upper-case name, whatever the column order. A NULL is skipped and
// leaves the default: no date, false, or no hash entry, which later lookups read as zero or empty
// text.
std::vector<SumRow> readRows(const Query& query)
{
    std::vector<SumRow> rows;
    const RowSet& set = query.rows();
    for (std::size_t r = 0; r < query.recordCount(); ++r) {
        SumRow row;
        for (int f = 0; f < int(set.columns().size()); ++f) {
            const QString name = set.columns()[std::size_t(f)].name.toUpper();
            if (set.isNull(r, f))
                continue;
            // The NOTAS test must come before the last branch, or invoice lists would be parsed as
            // numbers; text that does not parse there is stored as zero.
            if (name == u"DIA")
                row.day = QDate::fromString(text(set, r, f).left(10), Qt::ISODate);
            else if (name == u"SEM_CLIENTE")
                row.withoutClient = text(set, r, f) == u"1";
            else if (name.endsWith(u"NOTAS"))
                row.invoices.insert(name, text(set, r, f));
            else
                row.sums.insert(name, Decimal::parse(text(set, r, f)).value_or(Decimal()));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

Decimal sumOf(const std::vector<SumRow>& rows, const QString& column, const RowFilter& filter)
{
    Decimal total;
    for (const SumRow& row : rows)
        if (!filter || filter(row))
            total += row.sums.value(column);
    return total;
}

QStringList invoicesOf(const std::vector<SumRow>& rows, const QString& column, const RowFilter& filter)
{
    // Sorted as integers, so 9 comes before 10, and duplicates are dropped across rows: "10 9" and
    // "9 12" give 9, 10, 12. The cut to kFirstInvoices comes last, to keep the lowest.
    std::vector<qlonglong> numbers;
    for (const SumRow& row : rows)
        if (!filter || filter(row))
            for (const QString& n : row.invoices.value(column).split(u' ', Qt::SkipEmptyParts))
                numbers.push_back(n.toLongLong());
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    QStringList first;
    for (std::size_t i = 0; i < numbers.size() && i < std::size_t(kFirstInvoices); ++i)
        first << QString::number(numbers[i]);
    return first;
}

} // namespace

void ItemSums::read(const Query& sales, const Query& deductions)
{
    sales_ = readRows(sales);
    deductions_ = readRows(deductions);
}

int ItemSums::amountDecimals() const
{
    if (sales_.empty())
        return 2;
    long long decimals = 0;
    // The largest value wins, so rows with 0 and 2 give 2.
    for (const SumRow& row : sales_)
        decimals = std::max(decimals, row.sums.value(QStringLiteral("CASAS_A")).toInteger());
    return int(decimals);
}

Decimal ItemSums::sales(const QString& column, const RowFilter& filter) const { return sumOf(sales_, column, filter); }

Decimal ItemSums::deductions(const QString& column, const RowFilter& filter) const
{
    return sumOf(deductions_, column, filter);
}

QStringList ItemSums::salesInvoices(const QString& column, const RowFilter& filter) const
{
    return invoicesOf(sales_, column, filter);
}

QStringList ItemSums::deductionInvoices(const QString& column, const RowFilter& filter) const
{
    return invoicesOf(deductions_, column, filter);
}

} // namespace korva::reconciliation
