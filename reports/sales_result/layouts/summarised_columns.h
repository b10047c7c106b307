#pragma once
// The 21 columns of the summarised statements (by product, by client):
// their headings in the page header, the detail line, and the total lines
// that print under them ("Total Cliente:", "Total Geral:", "Total
// Líquido:") with their percentage lines.

#include "report_engine/band.h"
#include "reports/sales_result/layouts/returns_columns.h"

#include <QString>

namespace korva::report {
class DataSource;
}

namespace korva::summarised {

enum class Statement { ByProduct, ByClient };

enum class TotalLine {
    Cliente, // "Total Cliente:", the client's columns of Q_RelatorioSinteticoCliente
    Geral,   // "Total Geral:", the source's period totals
    Liquido, // "Total Líquido:", the net variables of the summary step
};

// The headings in three rows at 51.3, 54.0 and 56.9 mm of the page header,
// one rule across the page at 60.3 under them.
void addHeadings(report::Band& band, Statement statement, const CurrencyColumnNames& currency);
// One line per source row, 3.7 mm; the description wraps inside it.
void addDetail(report::Band& detail, Statement statement, const CurrencyColumnNames& currency);
// Caption and cells of a total line at `top`; the net line's cells are the
// layout's report variables.
void addTotalLine(report::Band& band, double top, Statement statement, TotalLine line);
// Under a total line: the net sale's and the cost's percentages.
void addPercentLine(report::Band& band, double top, Statement statement, TotalLine line);

// The left edge of the quantity column: total captions end before it.
constexpr double kQuantityLeft = 47.4;

} // namespace korva::summarised
