#include "reports/sales_result/layouts/date_returns.h"

#include "query_views/query_data_source.h"
#include "reports/sales_result/queries/abrir_consulta.h"

namespace korva {

namespace {

class ReopenedPerDate : public DateReturns {
public:
    ReopenedPerDate(Query& query, const StatementPrint& print) : query_(query), source_(query), print_(print) {}

    void restart() override { DataDevolucao = QDate(); }

    void showDate(const QDate& date) override
    {
        if (date != DataDevolucao)
            AbrirConsulta(query_, print_.filtros, date, date);
        DataDevolucao = date;
    }

    report::DataSource& source() override { return source_; }

private:
    Query& query_;
    QueryDataSource source_;
    const StatementPrint& print_;
    QDate DataDevolucao;  // the date Q_Devolucoes was last opened for; none at the start
};

} // namespace

std::unique_ptr<DateReturns> reopenedPerDate(Query& qDevolucoes, const StatementPrint& print)
{
    return std::make_unique<ReopenedPerDate>(qDevolucoes, print);
}

} // namespace korva
