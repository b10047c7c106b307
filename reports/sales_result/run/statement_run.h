#pragma once
// The run of the statement without its window: the checks in their order,
// the key lists of companies (2), product lines (5) and price tables (4),
// and the report type's queries opened with the standard parameter set.
// What it decides stays in a RunState that the window keeps between runs
// (flags, captions, the filters the queries were opened with) and hands on
// to the printing: the layout to print and its queries.

#include "reports/sales_result/queries/key_lists.h"
#include "reports/sales_result/queries/report_filters.h"
#include "reports/sales_result/run/comparison_period.h"
#include "reports/sales_result/run/report_types.h"
#include "reports/sales_result/run/run_notice.h"
#include "reports/sales_result/run/statement_queries.h"
#include "reports/sales_result/run/statement_request.h"

#include <optional>

namespace korva {

// What a run that found rows prints.
struct PrintJob {
    ReportType type = ReportType::Analitico;
    LayoutName layout = LayoutName::PPR_ResultadoVenda; // or a returns-only layout
    QStringList queries;                                // opened by the run, in order
    bool returnsOnly = false;
};

struct RunState {
    ReportFilters filters;            // as the queries were bound, flags included
    KeyListFlags keyLists;            // Empresa, EmpresasCabecalho, ...
    std::optional<PrintJob> job;      // empty until a run found rows
    std::optional<Period> comparacao; // the period compared with, if any
};

// Steps up to the key lists: warehouse, period and currency checked, the
// three lists rebuilt. False once a refusal was told; what was done stays
// (a list already rebuilt, its flag and caption). Database errors propagate.
[[nodiscard]] bool prepareRun(StatementQueries& queries, const StatementRequest& request, RunState& state,
                              const RunFeedback& feedback);

// The report type's queries, opened through AbrirConsulta for the filters
// of state: the sales query first, its companions when it has rows, else the
// returns query and the returns-only layout. Sets state.job; false after
// "Não há dados para a Impressão do Relatório!" when nothing has rows.
// Companions named in `openedBeside` are the caller's to open (on
// connections of their own, while the sales query runs): they are named in
// the job but not opened here.
[[nodiscard]] bool openReportQueries(StatementQueries& queries, int tipoRelatorio, RunState& state,
                                     const RunFeedback& feedback, const QStringList& openedBeside = {});

// The whole run: prepareRun, then openReportQueries. state.job is cleared
// first, so it is set exactly when the run found something to print.
[[nodiscard]] bool runStatement(StatementQueries& queries, const StatementRequest& request, RunState& state,
                                const RunFeedback& feedback);

} // namespace korva
