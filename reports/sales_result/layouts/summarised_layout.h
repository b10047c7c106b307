#pragma once
// The summarised statements:
//
//   PPR_ResultadoVendaSintetico         "Sintético": one line per product on Q_RelatorioSintetico
//   PPR_ResultadoVendaSinteticoCliente  "Sintético por Cliente": the lines of each client on
//                                       Q_RelatorioSinteticoCliente, with the client's totals
//
// Their summary prints the period's totals, the period's returns and bonus
// sales as one block (Q_DevolucaoSintetico, Q_DevolucaoSinteticoCliente,
// reopened for the period by the summary's step), the net line under the
// block and, by product, the invoicing summary by product line
// (Q_ResumoFaturamento, opened by the run) kept together on a page.
// Their steps: at the start (PPR_ResultadoVendaSinteticoBeforePrint,
// PPR_ResultadoVendaSinteticoClienteBeforePrint), each page header
// (ppHeaderBand2BeforePrint, ppHeaderBand3BeforePrint), the summary
// (ppSummaryBand3BeforePrint, ppSummaryBand4BeforePrint), each type footer
// of the returns block (ppGroupFooterBand6BeforePrint, ppGroupFooterBand4BeforePrint).

#include "query_views/query_data_source.h"
#include "reports/sales_result/layouts/item_queries.h"
#include "reports/sales_result/layouts/net_lines.h"
#include "reports/sales_result/layouts/returns_list.h"
#include "reports/sales_result/layouts/statement_layout.h"
#include "reports/sales_result/layouts/summarised_columns.h"

#include <memory>
#include <optional>

namespace korva {

class SummarisedLayout : public StatementLayout {
public:
    SummarisedLayout(const LayoutContext& context, summarised::Statement which);

    // Logo, head office, currency line; the reason bands with the reason split.
    void reportBeforePrint();
    // The "Vendas" and "Transferência" boxes.
    void pageHeaderBeforePrint();
    // The period's returns (opened once a print) and the net line.
    void summaryBeforePrint();
    // "Total " + the type's description + ":".
    void typeFooterBeforePrint();

    // A product's line (a client's product's), a client's total, the
    // period's lines and the returns block's: the invoice items come from
    // one item-level query of the run's filters (the statement's rows are
    // already sums), kept to the keys of the line's rows; a row of the
    // summary by product line adds its returns from Q_Devolucoes.
    std::optional<DrillDown> drillDown(const report::LineRows& line, double yMm) override;

    struct Design;

private:
    static constexpr double kReturnsTop = 12.7; // the returns block in the summary
    static constexpr double kNetRule = 21.5;    // the net line under it, wherever it ends
    static constexpr double kProductLinesTop = 27.0;

    void buildClientGroup();
    void buildSummary();
    void buildReturnsBlock(report::SubReport& block);
    void buildProductLineSummary(report::SubReport& block);
    // The items of the period whose keys are among those of the main rows
    // [first, last], with `sign`.
    void appendItems(DrillDown& drill, long long first, long long last, int sign);
    DrillDown periodLine(const report::LineRows& line);
    ItemQueries& itemQueries();

    const Design& design_;
    const StatementPrint& print_;
    QueryDataSource main_;
    QueryDataSource returns_;
    std::optional<QueryDataSource> productLines_;
    HeaderSteps& headerSteps() override { return header_; }
    void openSummarySources() override;
    HeaderSteps header_;
    ReturnsList returnsList_;
    bool returnsOpened_ = false;               // in this print, for its period
    std::unique_ptr<ItemQueries> itemQueries_; // the drill-down's, made on first use
    // What the drill-down reads of the design.
    summarised::Statement statement_;
    NetLine net_;
    bool returnsPeriodTotals_;
};

} // namespace korva
