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
        {"Linha Produto", "DESCRICAO_LINHA", {}, false},
        {"Moeda", "CIFRA_CONVERSAO", {}, false},
        {"Qtde", "QUANTIDADE_FAT", kWhole, true},
        {"Peso", "PESO_FAT", kThree, true},
        {"Venda Bruta", "TOTAL_VENDA_BRUTA_FAT", kTwo, true},
        {"Venda Líquida", "TOTAL_VENDA_FAT", kTwo, true},
        {"Qtde", "QUANTIDADE_DEV", kWhole, true},
        {"Peso", "PESO_DEV", kThree, true},
        {"Valor Bruto", "TOTAL_VENDA_BRUTA_DEV", kTwo, true},
        {"Valor Líquido", "TOTAL_VENDA_DEV", kTwo, true},
        {"Qtde", "QUANTIDADE_LIQUIDA", kWhole, true},
        {"Peso", "PESO_LIQUIDO", kThree, true},
        {"Total Bruto", "TOTAL_VENDA_BRUTA", kTwo, true},
        {"Total Líquido", "TOTAL_VENDA_LIQUIDA", kTwo, true},
        {"Médio Bruto", "TOTAL_MEDIO_BRUTO", kTwo, false},
    }};
    return table;
}

// The three groups of four, four and five value columns.
struct ColumnGroup {
    const char* heading;
    int first;
    int last;
};
constexpr ColumnGroup kGroups[] = {
    {"(+) Faturamento", 2, 5}, {"(-) Devolução/Bonificação", 6, 9}, {"(=) Total", 10, 14}};

// The value's box inside its cell: the description from its own left, the
// currency and the numbers up to the cell's right border.
RectMm valueAt(const Placement::Cell& cell, double top, double height)
{
    return {cell.valueLeft, top, cell.left + cell.width - kValueGap - cell.valueLeft, height};
}

Align alignOf(int column) { return column == 0 ? Align::Left : Align::Right; }

} // namespace

const Placement& byProductSummary()
{
    static const Placement p{{{
        {0.0, 54.5, 2.1},
        {54.2, 9.0, 55.0},
        {62.9, 11.6, 63.7},
        {74.3, 18.0, 75.1},
        {92.0, 23.3, 92.8},
        {115.0, 23.5, 115.8},
        {138.3, 12.4, 139.1},
        {150.6, 14.8, 151.4},
        {165.2, 15.9, 166.0},
        {180.7, 18.4, 181.5},
        {199.0, 10.8, 199.8},
        {209.5, 16.7, 210.3},
        {225.9, 19.3, 226.7},
        {245.0, 19.6, 245.8},
        {264.4, 20.4, 265.2},
    }}};
    return p;
}

const Placement& summaryOnly()
{
    static const Placement p{{{
        {0.0, 54.5, 2.1},
        {54.2, 9.0, 55.0},
        {63.0, 11.6, 63.8},
        {74.3, 18.0, 75.1},
        {92.1, 23.3, 92.9},
        {115.1, 23.5, 116.2},
        {138.4, 12.4, 139.4},
        {150.5, 14.8, 151.1},
        {165.1, 15.9, 165.6},
        {180.7, 18.4, 182.0},
        {199.0, 10.8, 200.0},
        {209.6, 16.7, 210.3},
        {226.0, 19.3, 226.7},
        {245.0, 19.6, 246.1},
        {264.3, 20.4, 265.4},
    }}};
    return p;
}

void addHeading(Band& band, double top, const Placement& placement)
{
    const Font bold = Font::arial(7).bolded();
    band.addBox({0, top, kPageWidth, 4.8}, kLightGrey);
    band.addLabel({0, top + 0.6, kPageWidth, 3.6}, QStringLiteral("Resumo por Linha de Produção"), bold, Align::Center);

    const double grid = top + 4.4;  // the grid's top
    const double split = top + 8.4; // between the group and the column headings
    const double foot = top + kHeadingHeight;
    const auto& cells = placement.cells;
    band.addBox({0, grid, kPageWidth, foot - grid}, QColor(), kBorder);
    for (int i : {0, 1})
        band.addBox({cells[std::size_t(i)].left, grid, cells[std::size_t(i)].width, foot - grid}, QColor(), kBorder);
    const double valuesLeft = cells[2].left;
    band.addBox({valuesLeft, split, kPageWidth - valuesLeft, foot - split}, QColor(), kBorder);
    for (const ColumnGroup& g : kGroups) {
        const Placement::Cell& first = cells[std::size_t(g.first)];
        const double right = g.last + 1 < kColumns ? cells[std::size_t(g.last + 1)].left : kPageWidth;
        band.addBox({first.left, grid, right - first.left, split - grid}, QColor(), kBorder);
        band.addLabel({first.left, top + 5.3, right - first.left, 3.2}, QString::fromUtf8(g.heading), bold,
                      Align::Center)
            .setTag(kColumnHeadingTag);
    }
    // A heading may take its whole cell: "Moeda" is wider than the currency's values.
    for (int i = 0; i < kColumns; ++i) {
        const Placement::Cell& cell = cells[std::size_t(i)];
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
        detail.addBox({cell.left, 0, cell.width, kRowHeight}, QColor(Qt::white), kBorder);
        detail
            .addField(valueAt(cell, 0.3, kRowHeight - 0.3), QLatin1String(c.field),
                      i == 1 ? Font::arial(5) : Font::arial(7), alignOf(i), c.format)
            .setElide(i == 0); // the product line's name
    }
    // Rows split by price table (NUMERO_TABELA is empty otherwise) tell their
    // table at the left of the currency's cell.
    const Placement::Cell& currency = placement.cells[1];
    detail.addField(valueAt(currency, 0.3, kRowHeight - 0.3), QStringLiteral("NUMERO_TABELA"), Font::arial(5));
}

void addSums(Band& band, double height, const Placement& placement)
{
    band.setHeight(height);
    const Font bold = Font::arial(7).bolded();
    for (int i = 2; i < kColumns; ++i) {
        const Placement::Cell& cell = placement.cells[std::size_t(i)];
        const Column& c = columns()[std::size_t(i)];
        const RectMm at = valueAt(cell, 0.3, 3.2);
        if (c.sum)
            band.addCalc(at, Aggregate::Sum, QLatin1String(c.field), bold, Align::Right, c.format);
        else
            band.addField(at, QStringLiteral("TOTAL_MEDIO_BRUTO_GERAL"), bold, Align::Right, c.format);
    }
}

} // namespace korva::grid
