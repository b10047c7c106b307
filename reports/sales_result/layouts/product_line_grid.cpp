/*
 * Draws the invoicing summary by product line as a grid: headings, one row of cells per record,
 * and a row of sums. The three drawing functions walk the same column table and take their
 * positions from a Placement, so a column's heading, value and sum stay under one another. The
 * index is the only link between the column table, the placements and the group ranges; adding or
 * moving a column means changing all of them together, along with the special cases for columns 0,
 * 1 and 2 onwards.
 */
#include "reports/sales_result/layouts/product_line_grid.h"

#include "reports/sales_result/layouts/column_headings.h"
#include "reports/sales_result/layouts/drill_down.h"
#include "reports/sales_result/layouts/layout_formats.h"
#include "reports/sales_result/layouts/page_frame.h"

namespace korva::grid {

using namespace report;

namespace {

constexpr double kRowHeight = 3.7;
constexpr double kValueGap = 0.8; // between a right-aligned value and its cell's border
constexpr QColor kLightGrey(0xE6, 0xE6, 0xE6);
constexpr Pen kBorder{QColor(0, 0, 0), 0.5};

// `sum` tells addSums whether the column may be added up. `field` is read as Latin-1 and `heading`
// as UTF-8, so accents belong only in headings.
struct Column {
    const char* heading;
    const char* field;
    QString format;
    bool sum;
};

const std::array<Column, kColumns>& columns()
{
    using namespace formats;
    static const std::array<Column, kColumns> table{{
        {.heading = "Linha Produto", .field = "DESCRICAO_LINHA", .format = {}, .sum = false},
        {.heading = "Moeda", .field = "CIFRA_CONVERSAO", .format = {}, .sum = false},
        {.heading = "Qtde", .field = "QUANTIDADE_FAT", .format = kWhole, .sum = true},
        {.heading = "Peso", .field = "PESO_FAT", .format = kThree, .sum = true},
        {.heading = "Venda Bruta", .field = "TOTAL_VENDA_BRUTA_FAT", .format = kTwo, .sum = true},
        {.heading = "Venda Líquida", .field = "TOTAL_VENDA_FAT", .format = kTwo, .sum = true},
        {.heading = "Qtde", .field = "QUANTIDADE_DEV", .format = kWhole, .sum = true},
        {.heading = "Peso", .field = "PESO_DEV", .format = kThree, .sum = true},
        {.heading = "Valor Bruto", .field = "TOTAL_VENDA_BRUTA_DEV", .format = kTwo, .sum = true},
        {.heading = "Valor Líquido", .field = "TOTAL_VENDA_DEV", .format = kTwo, .sum = true},
        {.heading = "Qtde", .field = "QUANTIDADE_LIQUIDA", .format = kWhole, .sum = true},
        {.heading = "Peso", .field = "PESO_LIQUIDO", .format = kThree, .sum = true},
        {.heading = "Total Bruto", .field = "TOTAL_VENDA_BRUTA", .format = kTwo, .sum = true},
        {.heading = "Total Líquido", .field = "TOTAL_VENDA_LIQUIDA", .format = kTwo, .sum = true},
        {.heading = "Médio Bruto", .field = "TOTAL_MEDIO_BRUTO", .format = kTwo, .sum = false},
    }};
    return table;
}

// The three groups of four, four and five value columns.
struct ColumnGroup {
    // `first` and `last` are column indexes, both inclusive; columns 0 and 1 belong to no group.
    const char* heading;
    int first;
    int last;
};
constexpr ColumnGroup kGroups[] = {{.heading = "(+) Faturamento", .first = 2, .last = 5},
                                   {.heading = "(-) Devolução/Bonificação", .first = 6, .last = 9},
                                   {.heading = "(=) Total", .first = 10, .last = 14}};

// The value's box inside its cell: the description from its own left, the
// currency and the numbers up to the cell's right border.
RectMm valueAt(const Placement::Cell& cell, double top, double height)
{
    // The right edge comes from the cell and the left edge from valueLeft, so the width is what
    // remains between them. For the first "Qtde" of byProductSummary: 62.9 + 11.6 - 0.8 - 63.7 =
    // 10.0 mm, ending at 73.7.
    return {cell.valueLeft, top, cell.left + cell.width - kValueGap - cell.valueLeft, height};
}

Align alignOf(int column) { return column == 0 ? Align::Left : Align::Right; }

} // namespace

const Placement& byProductSummary()
{
    // Each cell reaches 0.1 to 0.4 mm past the left of the next, so neighbouring borders overlap
    // instead of leaving a gap: 0.0 + 54.5 passes 54.2. From the currency on, values start 0.8 mm
    // inside their cell.
    static const Placement p{{{
        {.left = 0.0, .width = 54.5, .valueLeft = 2.1},
        {.left = 54.2, .width = 9.0, .valueLeft = 55.0},
        {.left = 62.9, .width = 11.6, .valueLeft = 63.7},
        {.left = 74.3, .width = 18.0, .valueLeft = 75.1},
        {.left = 92.0, .width = 23.3, .valueLeft = 92.8},
        {.left = 115.0, .width = 23.5, .valueLeft = 115.8},
        {.left = 138.3, .width = 12.4, .valueLeft = 139.1},
        {.left = 150.6, .width = 14.8, .valueLeft = 151.4},
        {.left = 165.2, .width = 15.9, .valueLeft = 166.0},
        {.left = 180.7, .width = 18.4, .valueLeft = 181.5},
        {.left = 199.0, .width = 10.8, .valueLeft = 199.8},
        {.left = 209.5, .width = 16.7, .valueLeft = 210.3},
        {.left = 225.9, .width = 19.3, .valueLeft = 226.7},
        {.left = 245.0, .width = 19.6, .valueLeft = 245.8},
        {.left = 264.4, .width = 20.4, .valueLeft = 265.2},
    }}};
    return p;
}

const Placement& summaryOnly()
{
    // Here the values start between 0.5 and 1.3 mm inside their cells from the currency on, which
    // is why valueLeft is stored for each cell and not derived from its left edge.
    static const Placement p{{{
        {.left = 0.0, .width = 54.5, .valueLeft = 2.1},
        {.left = 54.2, .width = 9.0, .valueLeft = 55.0},
        {.left = 63.0, .width = 11.6, .valueLeft = 63.8},
        {.left = 74.3, .width = 18.0, .valueLeft = 75.1},
        {.left = 92.1, .width = 23.3, .valueLeft = 92.9},
        {.left = 115.1, .width = 23.5, .valueLeft = 116.2},
        {.left = 138.4, .width = 12.4, .valueLeft = 139.4},
        {.left = 150.5, .width = 14.8, .valueLeft = 151.1},
        {.left = 165.1, .width = 15.9, .valueLeft = 165.6},
        {.left = 180.7, .width = 18.4, .valueLeft = 182.0},
        {.left = 199.0, .width = 10.8, .valueLeft = 200.0},
        {.left = 209.6, .width = 16.7, .valueLeft = 210.3},
        {.left = 226.0, .width = 19.3, .valueLeft = 226.7},
        {.left = 245.0, .width = 19.6, .valueLeft = 246.1},
        {.left = 264.3, .width = 20.4, .valueLeft = 265.4},
    }}};
    return p;
}

void addHeading(Band& band, double top, const Placement& placement)
{
    const Font bold = Font::arial(7).bolded();
    band.addBox({0, top, kPageWidth, 4.8}, kLightGrey);
    band.addLabel({0, top + 0.6, kPageWidth, 3.6}, QStringLiteral("Resumo por Linha de Produção"), bold, Align::Center);

    // The grid begins 0.4 mm above the foot of the 4.8 mm grey bar, so no gap shows between them.
    // Below it come 4.0 mm of group headings and 4.7 mm of column headings, which together reach
    // kHeadingHeight.
    const double grid = top + 4.4;  // the grid's top
    const double split = top + 8.4; // between the group and the column headings
    const double foot = top + kHeadingHeight;
    const auto& cells = placement.cells;
    band.addBox({0, grid, kPageWidth, foot - grid}, QColor(), kBorder);
    // The product line and the currency have no group heading, so their boxes run the full height
    // of the grid.
    for (int i : {0, 1})
        band.addBox({cells[std::size_t(i)].left, grid, cells[std::size_t(i)].width, foot - grid}, QColor(), kBorder);
    const double valuesLeft = cells[2].left;
    // One box spans the column headings of all value columns; no vertical lines are drawn between
    // those headings.
    band.addBox({valuesLeft, split, kPageWidth - valuesLeft, foot - split}, QColor(), kBorder);
    for (const ColumnGroup& g : kGroups) {
        const Placement::Cell& first = cells[std::size_t(g.first)];
        // A group ends where the next column starts, and the last one, having no next column, at
        // the page's edge. "(+) Faturamento" in byProductSummary runs from 62.9 to 138.3; "(=)
        // Total" stops at kPageWidth, since cells[15] does not exist.
        const double right = g.last + 1 < kColumns ? cells[std::size_t(g.last + 1)].left : kPageWidth;
        band.addBox({first.left, grid, right - first.left, split - grid}, QColor(), kBorder);
        band.addLabel({first.left, top + 5.3, right - first.left, 3.2}, QString::fromUtf8(g.heading), bold,
                      Align::Center)
            .setTag(kColumnHeadingTag);
    }
    // A heading may take its whole cell: "Moeda" is wider than the currency's values.
    for (int i = 0; i < kColumns; ++i) {
        const Placement::Cell& cell = cells[std::size_t(i)];
        // Only the first heading uses the value's box, so that it starts flush with the
        // descriptions below it.
        const RectMm at = i == 0 ? valueAt(cell, top + 9.5, 3.2) : RectMm{cell.left, top + 9.5, cell.width - 0.4, 3.2};
        band.addLabel(at, QString::fromUtf8(columns()[std::size_t(i)].heading), bold, alignOf(i))
            .setTag(kColumnHeadingTag);
    }
}

void addDetail(Band& detail, const Placement& placement)
{
    detail.setHeight(kRowHeight);
    detail.setTraceId(std::uint16_t(TraceId::ProductLineSummary));
    for (int i = 0; i < kColumns; ++i) {
        const Placement::Cell& cell = placement.cells[std::size_t(i)];
        const Column& c = columns()[std::size_t(i)];
        // The box is added before its value so that the white fill lies beneath the text. The
        // value ends 0.8 mm before the cell's right edge, clear of the next cell's box, which
        // overlaps by 0.4 mm at most.
        detail.addBox({cell.left, 0, cell.width, kRowHeight}, QColor(Qt::white), kBorder);
        detail
            .addField(valueAt(cell, 0.3, kRowHeight - 0.3), QLatin1String(c.field),
                      i == 1 ? Font::arial(5) : Font::arial(7), alignOf(i), c.format)
            .setElide(i == 0); // the product line's name
    }
    // Rows split by price table (NUMERO_TABELA is empty otherwise) tell their
    // table at the left of the currency's cell.
    const Placement::Cell& currency = placement.cells[1];
    // It shares the currency's rectangle: this field keeps the default alignment while the
    // currency is right-aligned, and both are in Arial 5 to fit side by side in about 7.4 mm.
    detail.addField(valueAt(currency, 0.3, kRowHeight - 0.3), QStringLiteral("NUMERO_TABELA"), Font::arial(5));
}

void addSums(Band& band, double height, const Placement& placement)
{
    band.setHeight(height);
    const Font bold = Font::arial(7).bolded();
    // Starts at the first numeric column; a description or a currency sign has no sum.
    for (int i = 2; i < kColumns; ++i) {
        const Placement::Cell& cell = placement.cells[std::size_t(i)];
        const Column& c = columns()[std::size_t(i)];
        const RectMm at = valueAt(cell, 0.3, 3.2);
        // Averages cannot be added: 100.00 for 10 kg and 100.00 for 5 kg average 10.00 and 20.00,
        // yet together 200.00 over 15 kg gives 13.33, not 30.00. The source therefore supplies the
        // overall figure. The field name is fixed, so a second column with `sum` false would print
        // this same average.
        if (c.sum)
            band.addCalc(at, Aggregate::Sum, QLatin1String(c.field), bold, Align::Right, c.format);
        else
            band.addField(at, QStringLiteral("TOTAL_MEDIO_BRUTO_GERAL"), bold, Align::Right, c.format);
    }
}

} // namespace korva::grid
