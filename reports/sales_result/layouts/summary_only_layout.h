#pragma once
// PPR_ResultadoVendaResumo, the "Somente Resumo" statement: the invoicing
// summary by product line alone (Q_RelatorioSomenteResumo, opened by the
// run), its heading grid in the page header so that it repeats on every
// page, the sums at the end. Its steps: at the start
// (PPR_ResultadoVendaResumoBeforePrint) and each page header
// (ppHeaderBand7BeforePrint).

#include "query_views/query_data_source.h"
#include "reports/sales_result/layouts/statement_layout.h"

namespace korva {

class SummaryOnlyLayout : public StatementLayout {
public:
    explicit SummaryOnlyLayout(const LayoutContext& context);

    // Logo, head office, currency line.
    void PPR_ResultadoVendaResumoBeforePrint();
    // The "Vendas" and "Transferência" boxes.
    void ppHeaderBand7BeforePrint();

private:
    QueryDataSource source_;
    HeaderSteps& headerSteps() override { return header_; }
    HeaderSteps header_;
};

} // namespace korva
