/*
 * Builds the detailed statement's columns from two tables: one gives each column's place, field,
 * format and heading, the other what each total line prints under it. Detail fields, totals and
 * percentages look their column up by number, so a column moved in the first table takes its
 * totals with it. The functions only add items to the band they are given; values are read later,
 * from the band's own source, a source passed in, or report variables. Lengths are in millimetres.
 */
#include "reports/sales_result/layouts/detailed_columns.h"

#include "reports/sales_result/layouts/column_headings.h"
#include "reports/sales_result/layouts/layout_formats.h"

#include <array>

namespace korva::detailed {

using namespace report;

namespace {

constexpr double kLineHeight = 3.7;
// A total takes 3.2 mm from its top; with percentages 4.5 mm below that top, 1.3 mm stays free
// between the two.
constexpr double kTotalHeight = 3.2;

// The format serves the detail field and the totals under it alike. The heading holds one string
// per printed line, at most three here, to match the three heading rows.
struct Column {
    double left;
    double width;
    const char* field;
    QString format;
    QStringList heading;
};

// Numbered 1 to 22 as the statement's columns; column 2 lies under "Produto".
const std::array<Column, 22>& columns()
{
    using namespace formats;
    // Built on first use and kept, so the references column() hands out stay valid. A row's
    // position is its column number: inserting one renumbers those after it, also in totalCells(),
    // in the tests for 2 and 7 below and in the calls of addPercentLine().
    static const std::array<Column, 22> table{{
        {.left = 0.3, .width = 9.8, .field = "CODIGO_PRODUTO", .format = {}, .heading = {"Produto"}},
        {.left = 10.6, .width = 30.7, .field = "DESCRICAO_PRODUTO", .format = {}, .heading = {}},
        {.left = 41.3, .width = 12.4, .field = "NUMERO_NOTA_FISCAL", .format = kWhole, .heading = {"Documento"}},
        {.left = 54.5, .width = 6.6, .field = "QUANTIDADE", .format = kWhole, .heading = {"Qtde"}},
        {.left = 60.9, .width = 13.8, .field = "PESO", .format = kThree, .heading = {"Peso"}},
        {.left = 75.1, .width = 9.3, .field = "PESO_MEDIO", .format = kTwo, .heading = {"Peso", "Médio"}},
        {.left = 84.9, .width = 6.6, .field = "CIFRA_CONVERSAO", .format = {}, .heading = {"Tabela", "Moeda"}},
        {.left = 92.1, .width = 10.8, .field = "PRECO", .format = kThree, .heading = {"Preço", "Venda"}},
        {.left = 103.4, .width = 6.3, .field = "PRAZO_MEDIO", .format = {}, .heading = {"Prazo", "Médio"}},
        {.left = 110.6, .width = 16.9, .field = "VENDA_BRUTA", .format = kTwo, .heading = {"Venda", "Bruta"}},
        {.left = 128.1, .width = 12.2, .field = "FRETE", .format = kThree, .heading = {"Frete"}},
        {.left = 140.8, .width = 11.1, .field = "COMISSAO", .format = kThree, .heading = {"Comissão"}},
        {.left = 152.4, .width = 11.4, .field = "ICMS", .format = kTwo, .heading = {"ICMS"}},
        {.left = 164.3, .width = 12.2, .field = "PIS_COFINS", .format = kTwo, .heading = {"PIS/COFINS"}},
        {.left = 177.5, .width = 11.1, .field = "STIPI", .format = kTwo, .heading = {"ST/IPI"}},
        {.left = 189.7, .width = 12.7, .field = "DESCONTO", .format = kTwo, .heading = {"Descontos"}},
        {.left = 203.7, .width = 13.5, .field = "DESPESAS_ACESSORIAS", .format = kTwo, .heading = {"Acréscimo"}},
        {.left = 218.3,
         .width = 14.6,
         .field = "TOTAL_VENDA_LIQUIDA",
         .format = kTwo,
         .heading = {"Valor Total", "Venda", "Líquida"}},
        {.left = 233.9, .width = 10.6, .field = "CUSTO", .format = kThree, .heading = {"Custo", "Unitário"}},
        {.left = 244.5, .width = 16.7, .field = "CUSTO_TOTAL", .format = kTwo, .heading = {"Custo", "Total"}},
        {.left = 263.0, .width = 12.7, .field = "APURACAO", .format = kTwo, .heading = {"Margem de", "Contribuição"}},
        {.left = 275.7, .width = 7.9, .field = "PERC_LIQUIDO_ITEM", .format = kTwo, .heading = {"%"}},
    }};
    return table;
}

// Numbers start at 1, the array at 0: column(18) reads index 17, TOTAL_VENDA_LIQUIDA at 218.3 mm.
// A number outside 1 to 22 makes at() throw; 0 wraps to a huge index and throws as well.
const Column& column(int number) { return columns().at(std::size_t(number - 1)); }

// What each total line prints under columns 4 to 22; empty cells stay blank.
struct TotalCells {
    int column;
    // Indexed by the enum's value, so a change in the order of TotalLine has to be made in every
    // row of the table too.
    std::array<const char*, 6> cells; // in the order of TotalLine
};

// Column 7 has no row, as a currency code has no sum. The third cell of a row names a report
// variable, not a field; it has to match the name under which the date footer sets that variable.
// An empty string leaves the cell out.
const std::vector<TotalCells>& totalCells()
{
    static const std::vector<TotalCells> table{
        {.column = 4,
         .cells = {"QUANTIDADE_GERAL_AGENTE", "QUANTIDADE_GERAL_DATA", "vQtdeLiquida", "QUANTIDADE_GERAL",
                   "QUANTIDADE_GERAL_D", "QUANTIDADE_GERAL_L"}},
        {.column = 5,
         .cells = {"PESO_GERAL_AGENTE", "PESO_GERAL_DATA", "vPesoLiquido", "PESO_GERAL", "PESO_GERAL_D",
                   "PESO_GERAL_L"}},
        {.column = 6,
         .cells = {"PESO_MEDIO_GERAL_AGENTE", "PESO_MEDIO_GERAL_DATA", "vPesoMedioLiq", "PESO_MEDIO_GERAL",
                   "PESO_MEDIO_D", "PESO_MEDIO_L"}},
        {.column = 8, .cells = {"PRECO_GERAL_AGENTE", "PRECO_GERAL_DATA", "", "", "", ""}},
        {.column = 9, .cells = {"PRAZO_MEDIO_GERAL_AGENTE", "PRAZO_MEDIO_GERAL_DATA", "", "PRAZO_MEDIO_GERAL", "", ""}},
        {.column = 10,
         .cells = {"VENDA_BRUTA_GERAL_AGENTE", "VENDA_BRUTA_GERAL_DATA", "vVendaBrutaLiq", "VENDA_BRUTA_GERAL",
                   "VENDA_BRUTA_GERAL_D", "VENDA_BRUTA_GERAL_L"}},
        {.column = 11, .cells = {"FRETE_GERAL_AGENTE", "FRETE_GERAL_DATA", "", "", "", ""}},
        {.column = 12,
         .cells = {"COMISSAO_GERAL_AGENTE", "COMISSAO_GERAL_DATA", "vComissaoLiquida", "COMISSAO_GERAL",
                   "COMISSAO_GERAL_D", "COMISSAO_GERAL_L"}},
        {.column = 13,
         .cells = {"ICMS_GERAL_AGENTE", "ICMS_GERAL_DATA", "vIcmsLiquido", "ICMS_GERAL", "ICMS_GERAL_D",
                   "ICMS_GERAL_L"}},
        {.column = 14,
         .cells = {"PIS_COFINS_GERAL_AGENTE", "PIS_COFINS_GERAL_DATA", "vPisCofinsLiq", "PIS_COFINS_GERAL",
                   "PIS_COFINS_GERAL_D", "PIS_COFINS_GERAL_L"}},
        {.column = 15,
         .cells = {"STIPI_GERAL_AGENTE", "STIPI_GERAL_DATA", "vSTIPILiq", "STIPI_GERAL", "STIPI_GERAL_D",
                   "STIPI_GERAL_L"}},
        {.column = 16,
         .cells = {"DESCONTO_GERAL_AGENTE", "DESCONTO_GERAL_DATA", "vBonificacao", "DESCONTO_GERAL", "DESCONTO_GERAL_D",
                   "DESCONTO_GERAL_L"}},
        {.column = 17,
         .cells = {"DESP_ACESSORIAS_GERAL_AGENTE", "DESP_ACESSORIAS_GERAL_DATA", "vDespesasAcessorias",
                   "DESPESAS_ACESSORIAS_GERAL", "DESPESAS_ACESSORIAS_GERAL_D", "DESPESAS_ACESSORIAS_GERAL_L"}},
        {.column = 18,
         .cells = {"VENDA_LIQUIDA_AGENTE", "TOTAL_VENDA_LIQUIDA_DATA", "vVendaLiquida", "TOTAL_VENDA_LIQUIDA_GERAL",
                   "TOTAL_VENDA_LIQUIDA_GERAL_D", "TOTAL_VENDA_LIQUIDA_GERAL_L"}},
        {.column = 19, .cells = {"CUSTO_GERAL_AGENTE", "CUSTO_GERAL_DATA", "", "CUSTO_GERAL", "", ""}},
        {.column = 20,
         .cells = {"CUSTO_TOTAL_GERAL_AGENTE", "CUSTO_TOTAL_GERAL_DATA", "vCustoTotalLiq", "CUSTO_TOTAL_GERAL",
                   "CUSTO_TOTAL_GERAL_D", "CUSTO_TOTAL_GERAL_L"}},
        {.column = 21,
         .cells = {"APURACAO_GERAL_AGENTE", "APURACAO_GERAL_DATA", "vMargemContrib", "APURACAO_GERAL",
                   "MARGEM_CONTIBUICAO_D", "MARGEM_CONTIBUICAO_L"}},
        {.column = 22,
         .cells = {"PERC_GERAL_AGENTE", "PERC_GERAL_DATA", "ppVariable3", "PERC_MARGEM", "",
                   "PERC_MARGEM_CONTIBUICAO_L"}},
    };
    return table;
}

QString captionOf(TotalLine line)
{
    // Without a default label, a compiler that checks enum switches can point out a new TotalLine
    // that has no caption here.
    switch (line) {
    case TotalLine::Agente: return QStringLiteral("Total Agente:");
    case TotalLine::Data: return QStringLiteral("Total Data:");
    case TotalLine::LiquidoData: return QStringLiteral("Total Líquido:");
    case TotalLine::VendasPeriodo: return QStringLiteral("Total Vendas Período:");
    case TotalLine::DevolucoesPeriodo: return QStringLiteral("Total Dev./Bonificações Período:");
    case TotalLine::LiquidoPeriodo: return QStringLiteral("Total Líquido Período:");
    }
    return {};
}

// Totals take the column's own left and width, so right-aligned figures end at the same edge as
// the detail above them.
RectMm cellAt(const Column& c, double top) { return {c.left, top, c.width, kTotalHeight}; }

} // namespace

void addHeadings(Band& band)
{
    const Font small = Font::arial(6).bolded();
    std::vector<HeadingColumn> headings;
    // Columns 1 and 2 share this heading: 0.3 + 41.0 ends at 41.3, where column 3 starts. Its
    // measures are written here, so moving those columns in the table does not move it; the loop
    // therefore starts at 3.
    headings.push_back({0.3, 41.0, {QStringLiteral("Produto")}, Font::arial(7).bolded(), Align::Center, {}});
    for (int n = 3; n <= 22; ++n) {
        const Column& c = column(n);
        HeadingColumn h{c.left, c.width, c.heading, small, Align::Right, {}};
        // Names go to the heading's lines in order, the first to "Tabela" and the second to
        // "Moeda". The layout passes the same constants on in salesCurrency(), so both sides have
        // to keep using them.
        if (n == 7)
            h.names = {kTabelaHeading, kCurrencyHeading};
        headings.push_back(h);
    }
    // The qualified name picks the shared heading builder rather than this function. Last come the
    // tops of the three rows and the height of the rule.
    korva::addHeadings(band, headings, HeadingRows{{6.6, 9.3, 12.7}, 15.9});
}

void addDetail(Band& detail)
{
    detail.setHeight(kLineHeight);
    const Font font = Font::arial(5);
    for (int n = 1; n <= 22; ++n) {
        const Column& c = column(n);
        const bool description = n == 2;
        // Apart from the description, columns are right-aligned, the product code and the currency
        // included. The top is 0 and the height that of the band, so a line has no spare room
        // until the description stretches.
        FieldText& field = detail.addField({c.left, 0, c.width, kLineHeight}, QLatin1String(c.field), font,
                                           description ? Align::Left : Align::Right, c.format);
        if (description)
            field.setWordWrap(true).setStretch(true); // every line of a long description, the line grown
        if (n == 7)
            field.setName(kCurrencyField);
    }
}

void addTotalLine(Band& band, double top, TotalLine line, DataSource* source)
{
    // The caption box runs from the page's left edge to 0.4 mm before column 4: 54.5 - 0.4 gives a
    // width of 54.1. Right alignment thus sets the colon just before the quantity.
    band.addLabel({0, top, column(4).left - 0.4, kTotalHeight}, captionOf(line), Font::arial(7).bolded(), Align::Right);
    const Font font = Font::arial(5);
    for (const TotalCells& row : totalCells()) {
        // The enum value selects the cell: for TotalLine::Data, 1, column 4 gives
        // QUANTIDADE_GERAL_DATA. For VendasPeriodo column 8 gives an empty string and adds
        // nothing.
        const QString name = QLatin1String(row.cells[std::size_t(line)]);
        if (name.isEmpty())
            continue;
        const Column& c = column(row.column);
        // The date's net figures exist in no query row, so they are variables and `source` plays
        // no part for them. A null source is passed on for the other lines.
        if (line == TotalLine::LiquidoData)
            band.addVariable(cellAt(c, top), name, font, Align::Right, c.format);
        else
            band.addField(cellAt(c, top), name, font, Align::Right, c.format).setDataSource(source);
    }
}

void addPercentLine(Band& band, double top, const std::vector<std::pair<int, QString>>& cells, DataSource* source)
{
    // Cells take the place of their column but the percent format instead of the column's own. The
    // caller adds the 4.5 mm itself: under the agent's total at 0.8 the top is 5.3.
    for (const auto& [number, field] : cells)
        band.addField(cellAt(column(number), top), field, Font::arial(5), Align::Right, formats::kPercent)
            .setDataSource(source);
}

} // namespace korva::detailed
