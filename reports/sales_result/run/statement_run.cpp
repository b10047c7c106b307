/*
 * Runs the statement in two stages that share one RunState: filter checks and key lists first,
 * then the report type's queries. The order matters because the queries are opened with
 * state.filters, which prepareRun completes by copying the rebuilt lists into it. Progress and
 * messages go out through the RunFeedback callbacks, and a false return means there is nothing to
 * print.
 */
#include "reports/sales_result/run/statement_run.h"

#include "reports/sales_result/queries/query_binding.h"
#include "reports/sales_result/run/filter_checks.h"

namespace korva {

namespace {

constexpr QLatin1String kFiltros("Conferindo filtros...");

// Callbacks are optional: an unset notice is skipped, so a caller without a window can still run
// the statement.
void tell(const RunFeedback& feedback, const RunNotice& notice)
{
    if (feedback.notice)
        feedback.notice(notice);
}

void step(const RunFeedback& feedback, const QString& text)
{
    if (feedback.step)
        feedback.step(text);
}

// The field in the notice points to the filter at fault. An invalid product line leaves the switch
// and becomes a warning tied to no field, while an unknown company or price table is an error.
RunNotice listNotice(KeyListFailure failure, const QString& text)
{
    switch (failure) {
    case KeyListFailure::CompanyNotFound: return {NoticeKind::Error, text, {}, NoticeField::Empresa};
    case KeyListFailure::PriceTableNotFound: return {NoticeKind::Error, text, {}, NoticeField::TabelaPreco};
    case KeyListFailure::InvalidProductLine: break;
    }
    return {NoticeKind::Warning, text, {}, NoticeField::None, false};
}

Query& open(StatementQueries& queries, const QueryStep& query, const RunState& state, const RunFeedback& feedback)
{
    step(feedback, query.step);
    // Binds the filters as they stand now, so any change to state.filters has to come before this
    // call.
    return AbrirConsulta(queries.byName(query.query), state.filters);
}

} // namespace

bool prepareRun(StatementQueries& queries, const StatementRequest& request, RunState& state,
                const RunFeedback& feedback)
{
    step(feedback, kFiltros);
    // On refusal the method returns before the comparison period and key lists are touched, so
    // those keep the values of the previous run.
    if (auto refusal = checkFilters(request, state.filters)) {
        tell(feedback, *refusal);
        return false;
    }
    state.comparacao = comparisonPeriod(request, {state.filters.dataInicial, state.filters.dataFinal});
    const KeyListWarning warn = [&feedback](KeyListFailure failure, const QString& text) {
        tell(feedback, listNotice(failure, text));
    };
    const bool listed = buildKeyLists(
        queries.byName(QStringLiteral("Q_Empresa")), queries.byName(QStringLiteral("Q_TabelaPreco")),
        {request.empresas, request.linhasProduto, request.tabelasPreco}, state.keyLists, warn, queries.keyListSource());
    // Copied even when listed is false, so the filters always match the lists as far as they were
    // rebuilt.
    state.filters.Empresa = state.keyLists.Empresa;
    state.filters.vFiltraLinhaProduto = state.keyLists.vFiltraLinhaProduto;
    state.filters.TabelaPreco = state.keyLists.TabelaPreco;
    state.filters.keyLists = state.keyLists.values;
    return listed;
}

bool openReportQueries(StatementQueries& queries, int tipoRelatorio, RunState& state, const RunFeedback& feedback,
                       const QStringList& openedBeside)
{
    const ReportTypeEntry& type = reportType(tipoRelatorio);
    PrintJob job{type.type, type.layout, {type.sales.query}, false};
    if (open(queries, type.sales, state, feedback).isEmpty()) {
        // The returns query is opened only when the sales query is empty. A type without a returns
        // query goes straight to the "no data" notice.
        if (type.returns.query.isEmpty() || open(queries, type.returns, state, feedback).isEmpty()) {
            tell(feedback, {NoticeKind::Information, QStringLiteral("Não há dados para a Impressão do Relatório!")});
            return false;
        }
        job.layout = type.returnsLayout.value();
        // The empty sales query stays first in the job, so a returns-only job names two queries:
        // sales, then returns.
        job.queries << type.returns.query;
        job.returnsOnly = true;
    } else {
        for (const QueryStep& companion : type.with) {
            if (!openedBeside.contains(companion.query))
                open(queries, companion, state, feedback);
            // Named even when the caller opens it. With companions A and B and openedBeside
            // holding B, only A is opened here, yet the job lists sales, A, B.
            job.queries << companion.query;
        }
    }
    // Stored last, so an exception while opening a companion leaves state.job as it was.
    state.job = job;
    return true;
}

bool runStatement(StatementQueries& queries, const StatementRequest& request, RunState& state,
                  const RunFeedback& feedback)
{
    state.job.reset();
    return prepareRun(queries, request, state, feedback) &&
           openReportQueries(queries, request.tipoRelatorio, state, feedback);
}

} // namespace korva
