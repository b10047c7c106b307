/*
 * Builds the statement that consists of the product line summary alone, with one query as its
 * source and the grid's headings in the page header. The constructor places everything, the
 * before-print steps refresh the header, and drillDown turns a printed row into its invoice items.
 */
#include "reports/sales_result/layouts/summary_only_layout.h"

#include "data/query.h"
#include "reports/sales_result/layouts/product_line_grid.h"

namespace korva {

using namespace report;

namespace {

CaptionNames captions()
{
    return {QStringLiteral("ppTxtEmpresaResumo"), QStringLiteral("ppLabel911"),
            QStringLiteral("ppTxtTabelaPrecoResumo")};
}

// The frame is taken by value, but its members point to the items in the report, so the names are
// set on the real boxes.
PageFrame namedChecks(PageFrame frame)
{
    frame.vendas->setName(QStringLiteral("ppCkbVendasResumo"));
    frame.transferencia->setName(QStringLiteral("ppCkbTransferenciaResumo"));
    return frame;
}

} // namespace

// No currency column: the grid always shows the currency symbol.
SummaryOnlyLayout::SummaryOnlyLayout(const LayoutContext& context)
    : StatementLayout(QStringLiteral("PPR_ResultadoVendaResumo"), captions(), {}), print_(*context.print),
      source_(context.query(QStringLiteral("Q_RelatorioSomenteResumo"))),
      header_(namedChecks(addPageFrame(report_, FramePlacement{69.8, 167.7, 109.7, 5.0, 113.8, true}, captions())),
              *context.print, context.logo)
{
    const grid::Placement& placement = grid::summaryOnly();
    report_.setPasses(2);
    report_.setDataSource(&source_);
    report_.setBeforePrint([this] { PPR_ResultadoVendaResumoBeforePrint(); });
    report_.pageHeader().setBeforePrint([this] { ppHeaderBand7BeforePrint(); });
    const std::size_t headings = report_.pageHeader().items().size();
    // The heading grid starts at 56.7 in a page header 69.8 high, which leaves it 13.1.
    grid::addHeading(report_.pageHeader(), 56.7, placement);
    grid::addDetail(report_.detail(), placement);
    grid::addSums(report_.summary(), 3.2, placement);
    addReconciliation(context, reconciliation::Statement::SummaryOnly, QStringLiteral("Q_RelatorioSomenteResumo"),
                      headings);
}

void SummaryOnlyLayout::PPR_ResultadoVendaResumoBeforePrint()
{
    header_.atReportStart();
    restoreReconciliationHeader();
}

void SummaryOnlyLayout::ppHeaderBand7BeforePrint() { header_.setSalesChecks(); }

std::optional<DrillDown> SummaryOnlyLayout::drillDown(const report::LineRows& line, double)
{
    // No drill-down while the query is closed, for a line without rows, or for a line that is not
    // a product line's row.
    if (!source_.query().active() || line.empty() || TraceId(line.id) != TraceId::ProductLineSummary)
        return std::nullopt;
    // Runs on the source query's own database and is kept for later drill-downs.
    if (!itemQueries_)
        itemQueries_ = std::make_unique<ItemQueries>(source_.query().database());
    return itemQueries_->productLine(source_, line.first, print_.filters);
}

} // namespace korva
