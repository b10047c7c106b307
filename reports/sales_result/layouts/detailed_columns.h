#pragma once
// The 22 columns of the detailed statement: their headings (repeated under
// every agent's bar), the detail line, and the six total lines that print
// under them.

#include "report_engine/band.h"

#include <QString>

#include <utility>
#include <vector>

namespace korva::report {
class DataSource;
}

namespace korva::detailed {

enum class TotalLine {
    Agente,            // "Total Agente:", the agent's sums of Q_Relatorio
    Data,              // "Total Data:"
    LiquidoData,       // "Total Líquido:", the date's net variables
    VendasPeriodo,     // "Total Vendas Período:"
    DevolucoesPeriodo, // "Total Dev./Bonificações Período:", from Q_Total
    LiquidoPeriodo,    // "Total Líquido Período:", from Q_Total
};

// Where the currency column's items are named by the run.
inline constexpr QLatin1String kTabelaHeading("ppLabel865");
inline constexpr QLatin1String kCurrencyHeading("ppLabel798");
inline constexpr QLatin1String kCurrencyField("ppDBText423");

// The headings in three rows at 6.6, 9.3 and 12.7 mm, rules at 15.9.
void addHeadings(report::Band& band);
// One line per Q_Relatorio row, 3.7 mm; the description wraps inside it.
void addDetail(report::Band& detail);
// Caption and cells of a total line at `top`; cells are fields of `source`
// (the band's own when null) or, for the date's net line, report variables.
void addTotalLine(report::Band& band, double top, TotalLine line, report::DataSource* source = nullptr);
// Percentages 4.5 mm under a total line: (column number 1..22, field).
void addPercentLine(report::Band& band, double top, const std::vector<std::pair<int, QString>>& cells,
                    report::DataSource* source = nullptr);

} // namespace korva::detailed
