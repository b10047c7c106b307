#pragma once
// The returns-only layouts: when a report type's sales query has no rows
// but the period has returns or bonus sales, the run prints one of these on
// the type's returns query, opened for the period.
//
//   ppReportDevAnalitico         on Q_Devolucoes                 instead of PPR_ResultadoVenda
//   ppReportDevSintetico         on Q_DevolucaoSintetico         instead of PPR_ResultadoVendaSintetico
//   ppReportDevSinteticoCliente  on Q_DevolucaoSinteticoCliente  instead of PPR_ResultadoVendaSinteticoCliente
//
// Each lists the period's returns by type and reason (the last also by
// client) with group totals and a grand total, in one pass. Their steps:
// at the start (ppReportDevAnaliticoBeforePrint, ppReportDevSinteticoBeforePrint,
// ppReportDevSinteticoClienteBeforePrint) and before each type footer
// (ppGroupFooterBand8BeforePrint, ppGroupFooterBand9BeforePrint,
// ppGroupFooterBand10BeforePrint).

#include "query_views/query_data_source.h"
#include "reports/sales_result/layouts/returns_list.h"
#include "reports/sales_result/layouts/statement_layout.h"

#include <memory>

namespace korva {

enum class ReturnsOnly { Analitico, Sintetico, SinteticoCliente };

class ReturnsOnlyLayout : public StatementLayout {
public:
    ReturnsOnlyLayout(const LayoutContext& context, ReturnsOnly which);

    // Logo, reason bands shown with the reason split, the boxes, head office, currency.
    void reportBeforePrint();
    // "Total " + the type's description + ":".
    void typeFooterBeforePrint();

    // A type's, reason's or client's total and the list's: its rows as they are.
    std::optional<DrillDown> drillDown(const report::LineRows& line, double yMm) override;

    struct Design;

private:
    bool periodTotals_; // the list's total prints the source's period totals
    const StatementPrint& print_;
    QueryDataSource source_;
    HeaderSteps& headerSteps() override { return header_; }
    HeaderSteps header_;
    ReturnsList list_;
};

} // namespace korva
