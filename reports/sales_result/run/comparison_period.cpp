/*
 * Works out the period a statement is compared with by shifting the main period's dates or taking
 * the typed ones.
 */
#include "reports/sales_result/run/comparison_period.h"

namespace korva {

namespace {

bool wholeMonth(const Period& p)
{
    return p.inicial.day() == 1 && p.final.year() == p.inicial.year() && p.final.month() == p.inicial.month() &&
           p.final.day() == p.final.daysInMonth();
}

} // namespace

Period previousMonth(const Period& period)
{
    // Shifting both ends alone would lose days: 01/02/2023 to 28/02/2023 would give 01/01 to
    // 28/01, while this branch ends on 31/01.
    if (wholeMonth(period)) {
        const QDate first = period.inicial.addMonths(-1);
        return {first, QDate(first.year(), first.month(), first.daysInMonth())};
    }
    // QDate clamps a day past the month's end to its last day.
    return {period.inicial.addMonths(-1), period.final.addMonths(-1)};
}

Period yearBefore(const Period& period) { return {period.inicial.addYears(-1), period.final.addYears(-1)}; }

std::optional<Period> comparisonPeriod(const StatementRequest& request, const Period& period)
{
    switch (Comparacao(request.comparacao)) {
    case Comparacao::Nenhuma: break;
    case Comparacao::MesAnterior: return previousMonth(period);
    case Comparacao::AnoAnterior: return yearBefore(period);
    case Comparacao::OutroPeriodo: return Period{request.compararInicial.date, request.compararFinal.date};
    }
    // Reached for no comparison and also for an index outside the enum.
    return std::nullopt;
}

} // namespace korva
