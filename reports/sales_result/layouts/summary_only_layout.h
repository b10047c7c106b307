#pragma once
// PPR_ResultadoVendaResumo, the "Somente Resumo" statement: the invoicing
// summary by product line alone (Q_RelatorioSomenteResumo, opened by the
// run), its heading grid in the page header so that it repeats on every
// page, the sums at the end. Its steps: at the start
// (PPR_ResultadoVendaResumoBeforePrint) and each page header
// (ppHeaderBand7BeforePrint).

#include "query_views/query_data_source.h"
#include "reports/sales_result/layouts/item_queries.h"
#include "reports/sales_result/layouts/statement_layout.h"

#include <memory>

namespace korva {

class SummaryOnlyLayout : public StatementLayout {
public:
    explicit SummaryOnlyLayout(const LayoutContext& context);

    // Logo, head office, currency line.
    void PPR_ResultadoVendaResumoBeforePrint();
    // The "Vendas" and "Transferência" boxes.
    void ppHeaderBand7BeforePrint();

    // A product line's row: its sales less its returns and bonus sales.
    std::optional<DrillDown> drillDown(const report::LineRows& line, double yMm) override;

private:
    const StatementPrint& print_;
    QueryDataSource source_;
    std::unique_ptr<ItemQueries> itemQueries_; // the drill-down's, made on first use
    HeaderSteps& headerSteps() override { return header_; }
    HeaderSteps header_;
};

} // namespace korva
