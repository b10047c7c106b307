/*
 * Adds the closing pages that statements share, namely comparison, margin chart and
 * reconciliation, and can also produce the reconciliation as a report of its own.
 * addReconciliation() stores the context and registers callbacks; these fetch the figures when the
 * report asks for them. Queries are opened in the first pass at most, and later passes read what
 * is already open.
 */
#include "reports/sales_result/layouts/statement_layout.h"

#include "data/query.h"
#include "reports/sales_result/layouts/reconciliation/header_lines.h"
#include "reports/sales_result/queries/query_binding.h"

namespace korva {

void StatementLayout::addReconciliation(const LayoutContext& context, reconciliation::Statement which,
                                        const QString& mainQuery, std::size_t headerExtrasFrom)
{
    // The callbacks below read these members, so they must be set before the report prints.
    context_ = context;
    statement_ = which;
    mainQuery_ = mainQuery;
    // Before the reconciliation, with the period compared read in the first pass.
    comparisonPage_ = std::make_unique<comparison::ComparisonPage>(
        report_, [this] { return compare(report_.pass() <= 1 && !context_.print->comparisonOpen); }, headerExtrasFrom,
        50.3);
    // With a comparison its pages have opened the period's lines just before.
    marginChart_ = std::make_unique<comparison::MarginChartPage>(
        report_,
        [this] {
            const StatementPrint& print = *context_.print;
            return periodLines(report_.pass() <= 1 && !print.comparisonOpen && !print.compararInicial.isValid());
        },
        headerExtrasFrom, 50.3);
    // Its item sums are read in the first pass and kept for the second.
    reconciliationPage_ = reconciliation::addReconciliationPage(
        report_, [this] { return reconcile(report_.pass() <= 1 && !context_.print->itemSumsOpen); }, headerExtrasFrom);
}

reconciliation::Reconciliation StatementLayout::reconcile(bool openItemSums)
{
    // The header lines are built anew on each call from the report's current state, so they match
    // what the statement shows.
    const QStringList header =
        reconciliation::headerLines(report_, captions_, headerSteps().frame(), context_.query(mainQuery_));
    return reconciliation::reconcile({statement_, context_.query, context_.print, header, openItemSums});
}

std::optional<std::pair<comparison::Comparison, comparison::Periods>> StatementLayout::compare(bool open)
{
    const StatementPrint& print = *context_.print;
    // Both ends of the compared period are needed; with either missing there is no comparison and
    // no query is opened.
    if (!print.compararInicial.isValid() || !print.compararFinal.isValid())
        return std::nullopt;
    Query& atual = context_.query(QStringLiteral("Q_Comparativo"));
    Query& anterior = context_.query(QStringLiteral("Q_ComparativoAnterior"));
    if (open) {
        AbrirConsulta(atual, print.filters);
        // Same filters as the line above, with only the dates replaced by the compared period.
        AbrirConsulta(anterior, print.filters, print.compararInicial, print.compararFinal);
    }
    return std::make_pair(
        comparison::compare(atual, anterior),
        comparison::Periods{comparison::periodText(print.filters.dataInicial, print.filters.dataFinal),
                            comparison::periodText(print.compararInicial, print.compararFinal)});
}

std::array<std::vector<comparison::Line>, 3> StatementLayout::periodLines(bool open)
{
    // This is the query compare() uses for the current period, so its rows can be read here
    // without opening it again.
    Query& atual = context_.query(QStringLiteral("Q_Comparativo"));
    if (open)
        AbrirConsulta(atual, context_.print->filters);
    return comparison::readPeriod(atual);
}

report::Report& StatementLayout::reconciliationOnly()
{
    // The header is filled before the captions are copied from its labels below.
    fillHeader();
    openSummarySources();
    const QStringList captions{report_.item<report::Label>(captions_.company).caption(),
                               report_.item<report::Label>(captions_.productLine).caption(),
                               report_.item<report::Label>(captions_.priceTable).caption()};
    // A further call replaces this object, so a report reference obtained earlier must no longer
    // be used.
    reconciliationOnly_ = std::make_unique<reconciliation::ReconciliationOnly>(
        context_.query(mainQuery_), captions, *context_.print, context_.logo,
        [this] { return reconcile(!context_.print->itemSumsOpen); });
    return reconciliationOnly_->report();
}

} // namespace korva
