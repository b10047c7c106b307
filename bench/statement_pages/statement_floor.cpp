#include "statement_floor.h"

#include "data/query.h"
#include "reports/sales_result/queries/abrir_consulta.h"
#include "reports/sales_result/queries/query_texts.h"

#include <QElapsedTimer>

#include <vector>

namespace bench {

double allQueriesMs(korva::Database& db, const korva::ReportFilters& filtros)
{
    QElapsedTimer clock;
    clock.start();
    korva::Query sales(db);
    sales.setSql(korva::sqlOf(QStringLiteral("Q_Relatorio")));
    korva::AbrirConsulta(sales, filtros);
    std::vector<QDate> dates;
    for (sales.first(); !sales.eof(); sales.next()) {
        const QDate d = sales.fieldByName(QStringLiteral("DATA_FATURAMENTO")).asDateTime().date();
        if (dates.empty() || dates.back() != d)
            dates.push_back(d);
    }
    korva::Query returns(db);
    returns.setSql(korva::sqlOf(QStringLiteral("Q_Devolucoes")));
    for (const QDate& d : dates)
        korva::AbrirConsulta(returns, filtros, d, d);
    sales.last();
    korva::Query total(db);
    total.setSql(korva::sqlOf(QStringLiteral("Q_Total")));
    korva::openTotals(total, filtros, sales);
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace bench
