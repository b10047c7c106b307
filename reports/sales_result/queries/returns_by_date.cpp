/*
 * Indexes one open result by date, so that a date's rows are found without another query.
 * readDates walks the rows once and records a range for each date; rowsOf searches those ranges
 * and moveTo places the query on the first row. The ranges hold row positions, so they must be
 * read again whenever the query is reopened.
 */
#include "reports/sales_result/queries/returns_by_date.h"

#include "data/database_error.h"
#include "reports/sales_result/queries/query_binding.h"
#include "reports/sales_result/queries/query_texts.h"

#include <algorithm>

namespace korva {

namespace {

// The column that carries a row's date: the period of a list of that date.
constexpr QLatin1String kDateColumn("P_DATA_INICIAL");

} // namespace

ReturnsByDate::ReturnsByDate(Query& query) : query_(&query)
{
    const QString name = QStringLiteral("Q_DevolucoesPorData");
    if (!isSqlOf(query_->sql(), name))
        query_->setSql(sqlOf(name));
}

void ReturnsByDate::open(const ReportFilters& filters)
{
    // Cleared before opening, so a failed statement leaves no ranges from the previous result.
    dates_.clear();
    AbrirConsulta(*query_, filters);
    readDates();
}

void ReturnsByDate::readDates()
{
    dates_.clear();
    if (!query_->active())
        throw DatabaseError(QStringLiteral("Q_DevolucoesPorData não foi aberta"));
    const Field date = query_->fieldByName(kDateColumn);
    for (std::size_t row = 0; row < query_->recordCount(); ++row) {
        query_->moveTo(row);
        const QDate d = date.asDateTime().date();
        // A new range starts when the date changes: rows dated 1, 1 and 3 May give {0, 2} and {2,
        // 1}.
        if (dates_.empty() || dates_.back().date != d) {
            // A date going backwards would break the binary search in rowsOf, so it is an error.
            if (!dates_.empty() && d < dates_.back().date)
                throw DatabaseError(QStringLiteral("Q_DevolucoesPorData fora da ordem das datas na linha %1").arg(row));
            dates_.push_back({d, {row, 0}});
        }
        ++dates_.back().rows.count;
    }
    query_->first();
}

ReturnsByDate::Rows ReturnsByDate::rowsOf(const QDate& date) const
{
    const auto it = std::lower_bound(dates_.begin(), dates_.end(), date,
                                     [](const DateRows& d, const QDate& wanted) { return d.date < wanted; });
    if (it == dates_.end() || it->date != date)
        return {};
    return it->rows;
}

bool ReturnsByDate::moveTo(const QDate& date)
{
    const Rows rows = rowsOf(date);
    if (rows.empty())
        return false;
    query_->moveTo(rows.first);
    return true;
}

} // namespace korva
