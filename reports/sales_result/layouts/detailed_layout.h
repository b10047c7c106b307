#pragma once
// PPR_ResultadoVenda, the detailed ("Analítico") statement: every invoice of
// the period by date and agent with their totals; after each date its
// returns and bonus sales and the date's net line; the period's sales,
// returns and net at the end.

#include "query_views/query_data_source.h"
#include "reports/sales_result/layouts/date_returns.h"
#include "reports/sales_result/layouts/returns_list.h"
#include "reports/sales_result/layouts/statement_layout.h"

#include <memory>

namespace korva {

class DetailedLayout : public StatementLayout {
public:
    explicit DetailedLayout(const LayoutContext& context);

    // The layout's steps, as the engine runs them.
    void PPR_ResultadoVendaBeforePrint(); // each pass's start
    void ppHeaderBand1BeforePrint();      // each page header
    void ppGroupFooterBand2BeforePrint(); // each date footer
    void ppGroupFooterBand3BeforePrint(); // each type footer of the returns block
    void ppSummaryBand1BeforePrint();

    std::optional<DrillDown> drillDown(const report::LineRows& line, double yMm) override;

private:
    void buildGroups();
    void buildDateFooter(report::Band& footer);
    void buildReturnsBlock(report::SubReport& block);
    void buildSummary();
    DrillDown dateNet(const report::LineRows& line);
    DrillDown periodLine(const report::LineRows& line, double inBand);
    void appendPeriodReturns(DrillDown& drill, int sign);

    const StatementPrint& print_;
    Query& Q_Relatorio;
    Query& Q_Total;
    Query& Q_DevolucoesPorData;
    QueryDataSource main_;
    QueryDataSource totals_;
    std::unique_ptr<DateReturns> returns_;
    HeaderSteps& headerSteps() override { return header_; }
    void openSummarySources() override;
    HeaderSteps header_;
    ReturnsList returnsList_;
};

} // namespace korva
