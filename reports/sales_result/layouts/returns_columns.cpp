/*
 * Places the seventeen columns of a returns list in a report band, for six layouts that differ in
 * positions, fonts, headings and number formats. What is common to them sits in one table of
 * column rules, and what differs sits in a look chosen by wording. The constructor merges the two
 * into a left edge and a width per column, and the add methods then use those spots, so headings,
 * lines and totals stay aligned. The tables are indexed by the same column numbers and must keep
 * the same order.
 */
#include "reports/sales_result/layouts/returns_columns.h"

#include "reports/sales_result/layouts/layout_formats.h"

#include <algorithm>

namespace korva {

using namespace report;

namespace {

// The height of a detail line before a long description stretches it.
constexpr double kLineHeight = 3.7;
// The height of a figure in a sum or total row; those rows are placed by the caller's `top`.
constexpr double kSumHeight = 3.2;

// The values are indexes into rules(), spots_ and each look's `lefts`. A column inserted here must
// be inserted at the same place in all of them, and loops that start at Qtde rely on the code and
// the description coming first.
enum Column {
    Codigo,
    Descricao,
    Qtde,
    Peso,
    PesoMedio,
    Moeda,
    Preco,
    VendaBruta,
    Frete,
    Comissao,
    Icms,
    PisCofins,
    Stipi,
    Acrescimo,
    Liquida,
    Custo,
    CustoTotal
};

// Mean is for the average weight, where adding up the lines would give a meaningless figure; None
// leaves the column blank in sum rows.
enum class Sum { None, Sum, Mean };

// A null `periodTotal` means the column has no figure in the period row, just as Sum::None means
// none in the sum rows.
struct ColumnRule {
    const char* field;
    QString format; // detail format; the quantity's comes from the look
    Sum sum;
    const char* summed; // the field summed, when not the printed one
    const char* periodTotal;
    double blockWidth; // the width in the detailed statement's block
};

// Built on the first call and kept from then on. Entries carry no column number, so their position
// alone ties them to Column. The net sale prints TOTAL_VENDA_LIQUIDA on its line but sums
// VENDA_LIQUIDA.
const std::array<ColumnRule, kReturnsColumns>& rules()
{
    using namespace formats;
    static const std::array<ColumnRule, kReturnsColumns> table{{
        {.field = "CODIGO_PRODUTO",
         .format = {},
         .sum = Sum::None,
         .summed = nullptr,
         .periodTotal = nullptr,
         .blockWidth = 9.8},
        {.field = "DESCRICAO_PRODUTO",
         .format = {},
         .sum = Sum::None,
         .summed = nullptr,
         .periodTotal = nullptr,
         .blockWidth = 36.0},
        {.field = "QUANTIDADE",
         .format = {},
         .sum = Sum::Sum,
         .summed = nullptr,
         .periodTotal = "QUANTIDADE_GERAL",
         .blockWidth = 8.7},
        {.field = "PESO",
         .format = kThree,
         .sum = Sum::Sum,
         .summed = nullptr,
         .periodTotal = "PESO_GERAL",
         .blockWidth = 13.8},
        {.field = "PESO_MEDIO",
         .format = kTwo,
         .sum = Sum::Mean,
         .summed = nullptr,
         .periodTotal = "PESO_MEDIO_GERAL",
         .blockWidth = 9.3},
        {.field = "CIFRA_CONVERSAO",
         .format = {},
         .sum = Sum::None,
         .summed = nullptr,
         .periodTotal = nullptr,
         .blockWidth = 6.6},
        {.field = "PRECO",
         .format = kThree,
         .sum = Sum::None,
         .summed = nullptr,
         .periodTotal = nullptr,
         .blockWidth = 10.8},
        {.field = "VENDA_BRUTA",
         .format = kTwo,
         .sum = Sum::Sum,
         .summed = nullptr,
         .periodTotal = "VENDA_BRUTA_GERAL",
         .blockWidth = 16.9},
        {.field = "FRETE",
         .format = kThree,
         .sum = Sum::Sum,
         .summed = nullptr,
         .periodTotal = "FRETE_GERAL",
         .blockWidth = 12.2},
        {.field = "COMISSAO",
         .format = kThree,
         .sum = Sum::Sum,
         .summed = nullptr,
         .periodTotal = "COMISSAO_GERAL",
         .blockWidth = 11.9},
        {.field = "ICMS",
         .format = kTwo,
         .sum = Sum::Sum,
         .summed = nullptr,
         .periodTotal = "ICMS_GERAL",
         .blockWidth = 12.4},
        {.field = "PIS_COFINS",
         .format = kTwo,
         .sum = Sum::Sum,
         .summed = nullptr,
         .periodTotal = "PIS_COFINS_GERAL",
         .blockWidth = 13.0},
        {.field = "STIPI",
         .format = kTwo,
         .sum = Sum::Sum,
         .summed = nullptr,
         .periodTotal = "STIPI_GERAL",
         .blockWidth = 12.2},
        {.field = "DESPESAS_ACESSORIAS",
         .format = kTwo,
         .sum = Sum::Sum,
         .summed = nullptr,
         .periodTotal = "DESPESAS_ACESSORIAS_GERAL",
         .blockWidth = 14.3},
        {.field = "TOTAL_VENDA_LIQUIDA",
         .format = kTwo,
         .sum = Sum::Sum,
         .summed = "VENDA_LIQUIDA",
         .periodTotal = "TOTAL_VENDA_LIQUIDA_GERAL",
         .blockWidth = 14.6},
        {.field = "CUSTO",
         .format = kThree,
         .sum = Sum::None,
         .summed = nullptr,
         .periodTotal = nullptr,
         .blockWidth = 10.6},
        {.field = "CUSTO_TOTAL",
         .format = kTwo,
         .sum = Sum::Sum,
         .summed = nullptr,
         .periodTotal = "CUSTO_TOTAL_GERAL",
         .blockWidth = 15.3},
    }};
    return table;
}

// Gives a column's heading in the wording of one layout, split into the strings that make it up.
// The description has none and falls to the default, because the code's heading is drawn across
// both columns.
QStringList headingOf(int column, ReturnsWording wording)
{
    const bool summarised =
        wording == ReturnsWording::SummarisedByProduct || wording == ReturnsWording::SummarisedByClient;
    // Decides the word order of the two cost headings: "Custo Unitário" where true, "Unitário
    // Custo" for the block and the analytic list.
    const bool costFirst = wording == ReturnsWording::ByProduct || wording == ReturnsWording::ByClient || summarised;
    // The same column, DESPESAS_ACESSORIAS, is headed "Despesas Acessórias" in the block and the
    // summarised lists and "Acréscimo" in the others; the figures do not change with the heading.
    const bool expenses = wording == ReturnsWording::Block || summarised;
    switch (column) {
    case Codigo: return {"Produto"};
    case Qtde: return {"Qtde"};
    case Peso: return {"Peso"};
    case PesoMedio: return {"Peso", "Médio"};
    case Moeda: return {"Tabela", "Moeda"};
    case Preco: return {"Preço", "Venda"};
    case VendaBruta: return wording == ReturnsWording::ByProduct ? QStringList{"Bruta"} : QStringList{"Venda", "Bruta"};
    case Frete: return {"Frete"};
    case Comissao: return {"Comissão"};
    case Icms: return {"ICMS"};
    case PisCofins: return {"PIS/COFINS"};
    case Stipi: return {"ST/IPI"};
    case Acrescimo: return expenses ? QStringList{"Despesas", "Acessórias"} : QStringList{"Acréscimo"};
    case Liquida:
        return wording == ReturnsWording::Block ? QStringList{"Valor Total", "Líquida", "Venda"}
                                                : QStringList{"Valor Total", "Venda", "Líquida"};
    case Custo: return costFirst ? QStringList{"Custo", "Unitário"} : QStringList{"Unitário", "Custo"};
    case CustoTotal: return costFirst ? QStringList{"Custo", "Total"} : QStringList{"Total", "Custo"};
    default: return {};
    }
}

} // namespace

// Returns a reference to a static entry, which stays valid until the program ends.
const ReturnsLook& returnsLook(ReturnsWording wording)
{
    using namespace formats;
    // Each `lefts` has one edge per column in Column order, rising from left to right, since the
    // widths are worked out from the gap to the next edge. The gap between Stipi and Acrescimo is
    // much wider than the Stipi column.
    static const ReturnsLook looks[] = {
        {.wording = ReturnsWording::Block,
         .lefts = {7.1, 17.5, 54.5, 63.8, 78.1, 88.1, 94.7, 113.2, 130.7, 143.4, 155.8, 168.8, 182.3, 209.8, 224.6,
                   240.2, 251.9},
         .quantityFormat = kSumTwo,
         .totalQuantityFormat = kSumTwo,
         .headingFont = Font::arial(6).bolded(),
         .smallTaxHeadings = false},
        {.wording = ReturnsWording::Analytic,
         .lefts = {0.0, 10.3, 48.7, 60.6, 78.1, 91.3, 104.2, 117.2, 134.4, 146.8, 161.4, 177.0, 190.0, 214.3, 230.2,
                   250.8, 259.3},
         .quantityFormat = kWhole,
         .totalQuantityFormat = kWhole,
         .headingFont = Font::arial(7).bolded(),
         .smallTaxHeadings = true},
        {.wording = ReturnsWording::ByProduct,
         .lefts = {0.0, 10.8, 54.2, 66.1, 83.6, 97.4, 106.1, 119.1, 136.5, 149.0, 163.5, 179.4, 192.6, 216.7, 227.8,
                   245.0, 256.9},
         .quantityFormat = kWhole,
         .totalQuantityFormat = kWhole,
         .headingFont = Font::arial(6).bolded(),
         .smallTaxHeadings = false},
        {.wording = ReturnsWording::ByClient,
         .lefts = {0.0, 10.8, 54.2, 66.1, 83.6, 99.0, 106.1, 118.8, 136.3, 148.7, 163.5, 179.1, 192.4, 216.7, 227.8,
                   245.0, 256.9},
         .quantityFormat = kWhole,
         .totalQuantityFormat = kWhole,
         .headingFont = Font::arial(7).bolded(),
         .smallTaxHeadings = true},
        {.wording = ReturnsWording::SummarisedByProduct,
         .lefts = {0.0, 10.6, 47.4, 56.4, 70.4, 81.5, 89.2, 106.1, 124.1, 136.5, 148.7, 161.4, 174.6, 204.5, 216.7,
                   232.3, 243.9},
         .quantityFormat = kWhole,
         .totalQuantityFormat = kWhole,
         .headingFont = Font::arial(6).bolded(),
         .smallTaxHeadings = false},
        // The code in Arial 7 and the description in 6.
        {.wording = ReturnsWording::SummarisedByClient,
         .lefts = {0.0, 11.9, 47.4, 56.4, 70.4, 81.5, 89.2, 105.8, 123.8, 136.3, 148.4, 161.1, 174.6, 203.7, 216.7,
                   232.3, 243.9},
         .quantityFormat = kWhole,
         .totalQuantityFormat = kWhole,
         .headingFont = Font::arial(6).bolded(),
         .smallTaxHeadings = false,
         .codeFont = Font::arial(7),
         .descriptionFont = Font::arial(6)},
    };
    // The wording's number is used directly as the index and the `wording` member is not searched,
    // so the entries must stand in the order of the enumeration.
    return looks[int(wording)];
}

// Each column keeps its width in the detailed statement's block, narrowed
// where a layout puts its neighbour closer.
ReturnsColumns::ReturnsColumns(const ReturnsLook& look) : look_(look)
{
    // Works out the spots once, so that the add methods cannot disagree on a position.
    for (int i = 0; i < kReturnsColumns; ++i) {
        const double left = look.lefts[std::size_t(i)];
        double width = rules()[std::size_t(i)].blockWidth;
        // Keeps 0.2 free before the next column; the last one has no neighbour and keeps its full
        // width. In the summarised list by product, Acrescimo starts at 204.5 and Liquida at
        // 216.7, so 14.3 is cut to 12.0, while the gross sale has 17.8 available and keeps 16.9.
        if (i + 1 < kReturnsColumns)
            width = std::min(width, look.lefts[std::size_t(i + 1)] - left - 0.2);
        spots_[std::size_t(i)] = {left, width};
    }
}

void ReturnsColumns::addHeadings(Band& band, const HeadingRows& rows, const CurrencyColumnNames& names) const
{
    const Font small = Font::arial(6).bolded();
    std::vector<HeadingColumn> headings;
    const Spot& code = spots_[Codigo];
    const Spot& description = spots_[Descricao];
    // One centred heading spans the code and the description. In the analytic list it runs from
    // 0.0 to 10.3 + 36.0, so it is 46.3 wide.
    headings.push_back({code.left,
                        description.left + description.width - code.left,
                        headingOf(Codigo, look_.wording),
                        look_.headingFont,
                        Align::Center,
                        {}});
    // Starts after the two columns already covered by the joint heading.
    for (int i = Qtde; i < kReturnsColumns; ++i) {
        // These three have the longest words for their width; looks with smallTaxHeadings set them
        // in Arial 6 while the other headings use the look's font.
        const bool tax = i == PisCofins || i == Stipi || i == Acrescimo;
        HeadingColumn h{spots_[std::size_t(i)].left,
                        spots_[std::size_t(i)].width,
                        headingOf(i, look_.wording),
                        tax && look_.smallTaxHeadings ? small : look_.headingFont,
                        Align::Right,
                        {}};
        // The currency column's two heading parts get names, so that they can be found in the band
        // later; the other headings stay unnamed.
        if (i == Moeda)
            h.names = {names.tabelaHeading, names.heading};
        headings.push_back(h);
    }
    // The qualifier is needed: inside the class the plain name would find this member and not the
    // free function that draws the headings.
    korva::addHeadings(band, headings, rows);
}

void ReturnsColumns::addDetail(Band& detail, const CurrencyColumnNames& names) const
{
    // Sets the height of the whole band, unlike the sum and total rows, which add fields at a
    // given top and leave the height to the caller.
    detail.setHeight(kLineHeight);
    for (int i = 0; i < kReturnsColumns; ++i) {
        const ColumnRule& rule = rules()[std::size_t(i)];
        const Spot& spot = spots_[std::size_t(i)];
        // The rule for the quantity has an empty format because the layouts differ: the block uses
        // kSumTwo and the others kWhole.
        const QString format = i == Qtde ? look_.quantityFormat : rule.format;
        // Only the code and the description can take a font from the look; every figure is in
        // Arial 5.
        const Font font = i == Codigo ? look_.codeFont : i == Descricao ? look_.descriptionFont : Font::arial(5);
        FieldText& field = detail.addField({spot.left, 0, spot.width, kLineHeight}, QLatin1String(rule.field), font,
                                           i == Descricao ? Align::Left : Align::Right, format);
        if (i == Descricao)
            field.setWordWrap(true).setStretch(true); // every line of a long description, the line grown
        // The name lets the currency field be found after the band is built, in step with the
        // named headings.
        if (i == Moeda)
            field.setName(names.field);
    }
}

// Adds a calculated figure under each column that can be summed or averaged, at the same spot as
// its detail field. The band computes them from the rows, whereas addPeriodTotals() prints totals
// the query already holds.
void ReturnsColumns::addSums(Band& band, double top, const Font& font, SumFormats formats) const
{
    for (int i = 0; i < kReturnsColumns; ++i) {
        const ColumnRule& rule = rules()[std::size_t(i)];
        if (rule.sum == Sum::None)
            continue;
        QString format = rule.format;
        // The quantity follows the look in both cases. With Totals the other columns leave their
        // detail format: weight takes kSumThree and the rest kSumTwo, so freight and commission go
        // from kThree to kSumTwo. Before "::" only namespaces and types are looked up, so the
        // parameter called `formats` does not hide the namespace.
        if (i == Qtde)
            format = formats == SumFormats::Detail ? look_.quantityFormat : look_.totalQuantityFormat;
        else if (formats == SumFormats::Totals)
            format = i == Peso ? formats::kSumThree : formats::kSumTwo;
        const Spot& spot = spots_[std::size_t(i)];
        // `summed` replaces the printed field where the two differ, which is the case for the net
        // sale alone.
        band.addCalc({spot.left, top, spot.width, kSumHeight}, rule.sum == Sum::Mean ? Aggregate::Mean : Aggregate::Sum,
                     QLatin1String(rule.summed ? rule.summed : rule.field), font, Align::Right, format);
    }
}

// Prints the period's totals as plain fields of the current row, so the band must be printed while
// the source stands on a row that holds them.
void ReturnsColumns::addPeriodTotals(Band& band, double top, const Font& font) const
{
    for (int i = 0; i < kReturnsColumns; ++i) {
        const ColumnRule& rule = rules()[std::size_t(i)];
        // Skips the code, the description, the currency and the two unit amounts, price and unit
        // cost, which have no total.
        if (!rule.periodTotal)
            continue;
        const Spot& spot = spots_[std::size_t(i)];
        // The detail formats are kept here, so freight and commission stay in kThree, unlike in
        // addSums() with Totals.
        band.addField({spot.left, top, spot.width, kSumHeight}, QLatin1String(rule.periodTotal), font, Align::Right,
                      i == Qtde ? look_.quantityFormat : rule.format);
    }
}

} // namespace korva
