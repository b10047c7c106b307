#pragma once
// The invoicing summary by product line as a bordered grid, written once
// for the by-product statement's last block and the summary-only layout:
// the heading grid under its grey bar, one row of white bordered cells per
// line and currency, the sums of the columns with the overall average
// gross price per kilogram.

#include "report_engine/band.h"

#include <array>

namespace korva::grid {

constexpr int kColumns = 15;

// Where each column's cell box stands and where its value starts; the two
// layouts place them a tenth of a millimetre apart.
struct Placement {
    struct Cell {
        double left;
        double width;
        double valueLeft;
    };
    std::array<Cell, kColumns> cells;
};

[[nodiscard]] const Placement& byProductSummary(); // PPR_ResultadoVendaSintetico's block
[[nodiscard]] const Placement& summaryOnly();      // PPR_ResultadoVendaResumo

// The bar "Resumo por Linha de Produção" at `top` and under it the bordered
// heading grid: the three group headings over their columns, then the
// column headings; 13.1 mm from the bar's top to the grid's foot.
void addHeading(report::Band& band, double top, const Placement& placement);
constexpr double kHeadingHeight = 13.1;

// One row of cells, 3.7 mm, on the source's DESCRICAO_LINHA, CIFRA_CONVERSAO, ...
void addDetail(report::Band& detail, const Placement& placement);

// Under each numeric column the sum over all lines, Arial 7 bold; under
// "Médio Bruto" not a sum but TOTAL_MEDIO_BRUTO_GERAL.
void addSums(report::Band& band, double height, const Placement& placement);

} // namespace korva::grid
