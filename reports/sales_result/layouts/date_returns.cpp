#include "reports/sales_result/layouts/date_returns.h"

#include "data/query.h"
#include "query_views/query_data_source.h"
#include "reports/sales_result/queries/abrir_consulta.h"

#include <map>
#include <memory>

namespace korva {

namespace {

// The source of the date shown: the rows of one date's query; none before
// the first date.
class ShownDate : public report::DataSource {
public:
    void show(report::DataSource* rows) { rows_ = rows; }

    void first() override { if (rows_) rows_->first(); }
    void next() override { if (rows_) rows_->next(); }
    bool eof() const override { return !rows_ || rows_->eof(); }
    int fieldIndex(QStringView name) const override { return rows_ ? rows_->fieldIndex(name) : -1; }
    report::Value valueAt(int field) const override { return rows_ ? rows_->valueAt(field) : report::Value(); }
    long long position() const override { return rows_ ? rows_->position() : 0; }
    void moveTo(long long row) override { if (rows_) rows_->moveTo(row); }

private:
    report::DataSource* rows_ = nullptr;
};

// Q_Devolucoes opened with AbrirConsulta for each date once in a generation:
// the counting pass opens them, the drawing pass reads the same rows again.
class ReopenedPerDate : public DateReturns {
public:
    ReopenedPerDate(Query& query, const StatementPrint& print) : query_(query), print_(print) {}

    void restart(bool newGeneration) override
    {
        DataDevolucao = QDate();
        shown_.show(nullptr);
        if (newGeneration)
            dates_.clear();
    }

    void showDate(const QDate& date) override
    {
        if (date == DataDevolucao)
            return;
        DataDevolucao = date;
        auto& rows = dates_[date];
        if (!rows) {
            rows = std::make_unique<DateRows>(query_);
            AbrirConsulta(rows->query, print_.filtros, date, date);
        }
        shown_.show(&rows->source);
    }

    report::DataSource& source() override { return shown_; }

private:
    struct DateRows {
        explicit DateRows(const Query& like) : query(like.database()), source(query) { query.setSql(like.sql()); }
        Query query;
        QueryDataSource source;
    };

    const Query& query_;
    const StatementPrint& print_;
    QDate DataDevolucao;  // the date whose returns are shown; none at the start
    std::map<QDate, std::unique_ptr<DateRows>> dates_;
    ShownDate shown_;
};

} // namespace

std::unique_ptr<DateReturns> reopenedPerDate(Query& qDevolucoes, const StatementPrint& print)
{
    return std::make_unique<ReopenedPerDate>(qDevolucoes, print);
}

} // namespace korva
