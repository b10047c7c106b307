#include "reports/sales_result/layouts/date_returns.h"

#include "data/query.h"
#include "query_views/query_data_source.h"
#include "reports/sales_result/queries/returns_by_date.h"

#include <algorithm>

namespace korva {

namespace {

// The rows [first, first + count) of a query as a source of their own:
// positions count from the range's first row, eof at its end.
class RowRange : public report::DataSource {
public:
    explicit RowRange(Query& query) : rows_(query) {}

    void show(const ReturnsByDate::Rows& range)
    {
        range_ = range;
        first();
    }

    void first() override { moveTo(0); }
    void next() override { moveTo(position() + 1); }
    bool eof() const override { return position() >= count(); }
    int fieldIndex(QStringView name) const override { return rows_.fieldIndex(name); }
    report::Value valueAt(int field) const override { return eof() ? report::Value() : rows_.valueAt(field); }
    long long position() const override
    {
        return std::clamp(rows_.position() - static_cast<long long>(range_.first), 0LL, count());
    }
    void moveTo(long long row) override
    {
        rows_.moveTo(static_cast<long long>(range_.first) + std::clamp(row, 0LL, count()));
    }

private:
    long long count() const { return static_cast<long long>(range_.count); }

    QueryDataSource rows_;
    ReturnsByDate::Rows range_; // none before the first date
};

class ReadByDate : public DateReturns {
public:
    explicit ReadByDate(Query& query) : byDate_(query), shown_(query) {}

    void restart(bool newGeneration) override
    {
        if (newGeneration)
            byDate_.readDates();
        DataDevolucao = QDate();
        shown_.show({});
    }

    void showDate(const QDate& date) override
    {
        if (date == DataDevolucao)
            return;
        DataDevolucao = date;
        shown_.show(byDate_.rowsOf(date));
    }

    report::DataSource& source() override { return shown_; }

private:
    ReturnsByDate byDate_;
    QDate DataDevolucao; // the date whose returns are shown; none at the start
    RowRange shown_;
};

} // namespace

std::unique_ptr<DateReturns> readByDate(Query& qDevolucoesPorData)
{
    return std::make_unique<ReadByDate>(qDevolucoesPorData);
}

} // namespace korva
