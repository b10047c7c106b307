/*
 * Places the cells of the summarised statements from two tables: one gives each column's position,
 * field, format and heading, the other the names its total lines print. The headings, the detail
 * line and the totals take their left edge and width from the first table through cellAt, so a
 * column moved there moves in all of them together. The statement picks between the by-product and
 * by-client values, and the total line picks the name and whether it is a source field or a report
 * variable. The functions only add items to the band they are given; the caller chooses where each
 * total line goes.
 */
#include "reports/sales_result/layouts/summarised_columns.h"

#include "reports/sales_result/layouts/column_headings.h"
#include "reports/sales_result/layouts/layout_formats.h"
#include "reports/sales_result/layouts/page_frame.h"

#include <array>

namespace korva::summarised {

using namespace report;

namespace {

// Heights in mm. A total line and its percentage line both use kTotalHeight from the top they are
// handed, and neither function moves that top on, so a caller stacking them has to leave at least
// 3.2 mm between the two or the cells overlap.
constexpr double kLineHeight = 3.7;
constexpr double kTotalHeight = 3.2;

// The two-element arrays are indexed by the Statement value, ByProduct being 0 and ByClient 1;
// reordering that enum would swap the two geometries without any compile error. Lefts and widths
// are in mm. An empty format goes to the field as it is, for the texts and for PRAZO_MEDIO.
struct Column {
    std::array<double, 2> left; // by product, by client
    std::array<double, 2> width;
    const char* field;
    QString format;
    QStringList heading;
    bool smallByClient; // by client this heading is Arial 6 bold, the others 7
};

// Numbered 1 to 21 as the statement's columns; column 2 lies under "Produto".
const std::array<Column, 21>& columns()
{
    using namespace formats;
    // Filled at the first call and shared by both statements from then on. The order of the
    // entries is the column number, so an entry put in the middle renumbers those after it, and
    // with them the numbers in totalCells, in addPercentLine and in the tests for columns 1, 2 and
    // 6.
    static const std::array<Column, 21> table{{
        {.left = {0.0, 0.0},
         .width = {9.8, 11.4},
         .field = "CODIGO_PRODUTO",
         .format = {},
         .heading = {"Produto"},
         .smallByClient = false},
        {.left = {10.6, 11.9},
         .width = {36.0, 34.7},
         .field = "DESCRICAO_PRODUTO",
         .format = {},
         .heading = {},
         .smallByClient = false},
        {.left = {47.4, 47.4},
         .width = {8.7, 8.7},
         .field = "QUANTIDADE",
         .format = kWhole,
         .heading = {"Qtde"},
         .smallByClient = false},
        {.left = {56.4, 56.4},
         .width = {13.8, 13.8},
         .field = "PESO",
         .format = kThree,
         .heading = {"Peso"},
         .smallByClient = false},
        {.left = {70.4, 70.4},
         .width = {8.5, 8.5},
         .field = "PESO_MEDIO",
         .format = kTwo,
         .heading = {"Peso", "Médio"},
         .smallByClient = false},
        {.left = {81.5, 81.8},
         .width = {6.6, 6.6},
         .field = "CIFRA_CONVERSAO",
         .format = {},
         .heading = {"Tabela", "Moeda"},
         .smallByClient = false},
        {.left = {89.2, 89.2},
         .width = {8.2, 8.2},
         .field = "PRECO",
         .format = kThree,
         .heading = {"Preço", "Venda"},
         .smallByClient = false},
        {.left = {97.6, 97.6},
         .width = {8.2, 7.9},
         .field = "PRAZO_MEDIO",
         .format = {},
         .heading = {"Prazo", "Médio"},
         .smallByClient = false},
        {.left = {106.1, 105.8},
         .width = {17.7, 17.7},
         .field = "VENDA_BRUTA",
         .format = kTwo,
         .heading = {"Venda", "Bruta"},
         .smallByClient = false},
        {.left = {124.1, 123.8},
         .width = {12.2, 12.2},
         .field = "FRETE",
         .format = kThree,
         .heading = {"Frete"},
         .smallByClient = false},
        {.left = {136.5, 136.3},
         .width = {11.9, 11.9},
         .field = "COMISSAO",
         .format = kThree,
         .heading = {"Comissão"},
         .smallByClient = false},
        {.left = {148.7, 148.4},
         .width = {12.4, 12.4},
         .field = "ICMS",
         .format = kTwo,
         .heading = {"ICMS"},
         .smallByClient = false},
        {.left = {161.4, 161.1},
         .width = {13.0, 13.0},
         .field = "PIS_COFINS",
         .format = kTwo,
         .heading = {"PIS/COFINS"},
         .smallByClient = true},
        {.left = {174.6, 174.6},
         .width = {12.2, 12.2},
         .field = "STIPI",
         .format = kTwo,
         .heading = {"ST/IPI"},
         .smallByClient = true},
        {.left = {188.1, 188.1},
         .width = {14.3, 14.3},
         .field = "DESCONTO",
         .format = kTwo,
         .heading = {"Desconto"},
         .smallByClient = false},
        {.left = {202.9, 202.7},
         .width = {13.0, 14.3},
         .field = "DESPESAS_ACESSORIAS",
         .format = kTwo,
         .heading = {"Acréscimo"},
         .smallByClient = false},
        {.left = {216.7, 217.5},
         .width = {14.6, 14.6},
         .field = "TOTAL_VENDA_LIQUIDA",
         .format = kTwo,
         .heading = {"Valor Total", "Venda", "Líquida"},
         .smallByClient = false},
        {.left = {232.3, 233.1},
         .width = {10.6, 10.6},
         .field = "CUSTO",
         .format = kThree,
         .heading = {"Custo", "Unitário"},
         .smallByClient = false},
        {.left = {243.4, 244.2},
         .width = {16.9, 16.9},
         .field = "CUSTO_TOTAL",
         .format = kTwo,
         .heading = {"Custo", "Total"},
         .smallByClient = false},
        {.left = {261.9, 261.9},
         .width = {13.5, 13.5},
         .field = "APURACAO",
         .format = kTwo,
         .heading = {"Margem de", "Contribuição"},
         .smallByClient = true},
        {.left = {276.5, 276.8},
         .width = {7.4, 6.9},
         .field = "PERC_LIQUIDO_ITEM",
         .format = kTwo,
         .heading = {"%"},
         .smallByClient = true},
    }};
    return table;
}

// Column numbers start at 1 and the table at 0: column 9 is entry 8, VENDA_BRUTA. The checked at()
// throws for 0 or 22 instead of reading outside the table.
const Column& column(int number) { return columns().at(std::size_t(number - 1)); }

// Only the left edge and the width come from the table; top and height are the caller's. Column 17
// by client at top 10 and height 3.2 gives left 217.5, top 10, width 14.6, height 3.2, where by
// product the left edge would be 216.7.
RectMm cellAt(int number, Statement statement, double top, double height)
{
    const Column& c = column(number);
    const std::size_t s = std::size_t(statement);
    return {c.left[s], top, c.width[s], height};
}

// What each total line prints under columns 3 to 21; empty cells stay blank.
struct TotalCells {
    // The column number, which finds the position and the format in columns(). The client names
    // need no pair, since they do not vary with the statement.
    int column;
    const char* cliente;
    std::array<const char*, 2> geral;   // by product, by client
    std::array<const char*, 2> liquido; // the net variables, by product and by client
};

const std::vector<TotalCells>& totalCells()
{
    // Columns 1 and 2 have no entry because the caption takes their place, and column 6 has none
    // because a currency or price table has no sum. The period names differ between the statements
    // in columns 16 and 21 only, so they cannot be folded into one. The net line leaves columns 7,
    // 8, 10 and 18 empty.
    static const std::vector<TotalCells> table{
        {.column = 3,
         .cliente = "QUANTIDADE_CLIENTE",
         .geral = {"QUANTIDADE_GERAL", "QUANTIDADE_GERAL"},
         .liquido = {"vQtdeSint", "vQtdeSintCli"}},
        {.column = 4,
         .cliente = "PESO_CLIENTE",
         .geral = {"PESO_GERAL", "PESO_GERAL"},
         .liquido = {"vPesoSint", "vPesoSintCli"}},
        {.column = 5,
         .cliente = "PESO_MEDIO_CLIENTE",
         .geral = {"PESO_MEDIO_GERAL", "PESO_MEDIO_GERAL"},
         .liquido = {"vPrecoMedioSint", "vPesoMedioSintCli"}},
        {.column = 7, .cliente = "PRECO_CLIENTE", .geral = {"PRECO_GERAL", "PRECO_GERAL"}, .liquido = {"", ""}},
        {.column = 8,
         .cliente = "PRAZO_MEDIO_GERAL_CLIENTE",
         .geral = {"PRAZO_MEDIO_GERAL", "PRAZO_MEDIO_GERAL"},
         .liquido = {"", ""}},
        {.column = 9,
         .cliente = "VENDA_BRUTA_CLIENTE",
         .geral = {"VENDA_BRUTA_GERAL", "VENDA_BRUTA_GERAL"},
         .liquido = {"vVendaBrutaSint", "vVendaBrutaSintCli"}},
        {.column = 10, .cliente = "FRETE_CLIENTE", .geral = {"FRETE_GERAL", "FRETE_GERAL"}, .liquido = {"", ""}},
        {.column = 11,
         .cliente = "COMISSAO_CLIENTE",
         .geral = {"COMISSAO_GERAL", "COMISSAO_GERAL"},
         .liquido = {"vComissaoSint", "vComissaoSintCli"}},
        {.column = 12,
         .cliente = "ICMS_CLIENTE",
         .geral = {"ICMS_GERAL", "ICMS_GERAL"},
         .liquido = {"vIcmsSint", "vIcmsSintCli"}},
        {.column = 13,
         .cliente = "PIS_COFINS_CLIENTE",
         .geral = {"PIS_COFINS_GERAL", "PIS_COFINS_GERAL"},
         .liquido = {"vPisCofinsSint", "vPisCofinsSintCli"}},
        {.column = 14,
         .cliente = "STIPI_CLIENTE",
         .geral = {"STIPI_GERAL", "STIPI_GERAL"},
         .liquido = {"vSTIPISint", "vSTIPISintCli"}},
        {.column = 15,
         .cliente = "DESCONTO_CLIENTE",
         .geral = {"DESCONTO_GERAL", "DESCONTO_GERAL"},
         .liquido = {"vBonificacaoSint", "vBonificacaoSintCli"}},
        {.column = 16,
         .cliente = "DESPESAS_ACESSORIAS_CLIENTE",
         .geral = {"DESP_ACESSORIAS_GERAL", "DESPESAS_ACESSORIAS_GERAL"},
         .liquido = {"vDespesasAcessoriasSint", "vDespAcessoriasSintCli"}},
        {.column = 17,
         .cliente = "TOTAL_VENDA_LIQUIDA_CLIENTE",
         .geral = {"TOTAL_VENDA_LIQUIDA_GERAL", "TOTAL_VENDA_LIQUIDA_GERAL"},
         .liquido = {"vVendaLiqSint", "vVendaLiqSintCli"}},
        {.column = 18, .cliente = "CUSTO_CLIENTE", .geral = {"CUSTO_GERAL", "CUSTO_GERAL"}, .liquido = {"", ""}},
        {.column = 19,
         .cliente = "CUSTO_TOTAL_CLIENTE",
         .geral = {"CUSTO_TOTAL_GERAL", "CUSTO_TOTAL_GERAL"},
         .liquido = {"vCustoSint", "vCustoSintCli"}},
        {.column = 20,
         .cliente = "APURACAO_CLIENTE",
         .geral = {"APURACAO_GERAL", "APURACAO_GERAL"},
         .liquido = {"vMargemContribSint", "vMargemContribSintCli"}},
        {.column = 21,
         .cliente = "PERC_LIQUIDO_CLIENTE",
         .geral = {"PERC_APURACAO_GERAL", "PERC_LIQUIDO_GERAL"},
         .liquido = {"ppVariable1", "ppVariable2"}},
    };
    return table;
}

QString captionOf(TotalLine line)
{
    // Without a default, a compiler that checks enum switches can point here when a total line is
    // added; the empty text after the switch is not reached for the three present values.
    switch (line) {
    case TotalLine::Cliente: return QStringLiteral("Total Cliente:");
    case TotalLine::Geral: return QStringLiteral("Total Geral:");
    case TotalLine::Liquido: return QStringLiteral("Total Líquido:");
    }
    return {};
}

// An empty string means that the line has no cell in this column, and addTotalLine then skips it.
// For column 9 by client the three lines give VENDA_BRUTA_CLIENTE, VENDA_BRUTA_GERAL and
// vVendaBrutaSintCli.
const char* cellOf(const TotalCells& row, Statement statement, TotalLine line)
{
    const std::size_t s = std::size_t(statement);
    switch (line) {
    case TotalLine::Cliente: return row.cliente;
    case TotalLine::Geral: return row.geral[s];
    case TotalLine::Liquido: return row.liquido[s];
    }
    return "";
}

} // namespace

void addHeadings(Band& band, Statement statement, const CurrencyColumnNames& currency)
{
    const bool byClient = statement == Statement::ByClient;
    const Font small = Font::arial(6).bolded();
    // By product both fonts are the same, so smallByClient makes a difference by client only,
    // where columns 13, 14, 20 and 21 stay at size 6 among headings of size 7.
    const Font regular = byClient ? Font::arial(7).bolded() : small;
    const RectMm code = cellAt(1, statement, 0, 0);
    const RectMm description = cellAt(2, statement, 0, 0);
    std::vector<HeadingColumn> headings;
    // One heading spans the code and the description, from the left of the first to the right edge
    // of the second: 10.6 + 36.0 by product and 11.9 + 34.7 by client, 46.6 mm in both. Column 2
    // therefore has no heading of its own and the loop starts at 3.
    headings.push_back({code.left,
                        description.left + description.width - code.left,
                        {QStringLiteral("Produto")},
                        Font::arial(7).bolded(),
                        Align::Center,
                        {}});
    for (int n = 3; n <= 21; ++n) {
        const RectMm at = cellAt(n, statement, 0, 0);
        HeadingColumn h{at.left,      at.width, column(n).heading, column(n).smallByClient ? small : regular,
                        Align::Right, {}};
        // The names follow the order of the heading's texts, "Tabela" and then "Moeda". The run
        // finds the two labels by these names to hide the first and rewrite the second.
        if (n == 6)
            h.names = {currency.tabelaHeading, currency.heading};
        headings.push_back(h);
    }
    HeadingRows rows{{51.3, 54.0, 56.9}, 60.3};
    // The rule under each single column is switched off because one line over the full page width
    // is drawn below at the same height, rows.rule.
    rows.ruleUnderEachColumn = false;
    korva::addHeadings(band, headings, rows);
    band.addHorizontalLine(0, rows.rule, kPageWidth, Pen{Qt::black, 0.75});
}

void addDetail(Band& detail, Statement statement, const CurrencyColumnNames& currency)
{
    detail.setHeight(kLineHeight);
    const Font font = Font::arial(5);
    for (int n = 1; n <= 21; ++n) {
        // The description is left-aligned in both statements, the product code by client only; by
        // product the code ends at the right edge of its 9.8 mm cell.
        const bool leftAligned = n == 2 || (n == 1 && statement == Statement::ByClient);
        FieldText& field = detail.addField(cellAt(n, statement, 0, kLineHeight), QLatin1String(column(n).field), font,
                                           leftAligned ? Align::Left : Align::Right, column(n).format);
        if (n == 2)
            field.setWordWrap(true).setStretch(true); // every line of a long description, the line grown
        // Named so that the run can switch this field between CIFRA_CONVERSAO and NUMERO_TABELA;
        // the name has to be the one the layout lists in its currency columns.
        if (n == 6)
            field.setName(currency.field);
    }
}

void addTotalLine(Band& band, double top, Statement statement, TotalLine line)
{
    // By client the captions start at the margin; by product they end there.
    const Align captionAlign = statement == Statement::ByClient ? Align::Left : Align::Right;
    // The caption may use the width of columns 1 and 2, 47.4 - 0.4 = 47.0 mm, which keeps a small
    // gap before the quantity.
    band.addLabel({0, top, kQuantityLeft - 0.4, kTotalHeight}, captionOf(line), Font::arial(7).bolded(), captionAlign);
    const Font font = Font::arial(5);
    for (const TotalCells& row : totalCells()) {
        const QString name = QLatin1String(cellOf(row, statement, line));
        if (name.isEmpty())
            continue;
        // Position and format are those of the detail column, so a total stands right under the
        // figures it sums, with the same decimals.
        const RectMm at = cellAt(row.column, statement, top, kTotalHeight);
        // The net figures are no columns of the source but report variables, so their names must
        // go to addVariable; the names of the other two lines are fields of the source's rows.
        if (line == TotalLine::Liquido)
            band.addVariable(at, name, font, Align::Right, column(row.column).format);
        else
            band.addField(at, name, font, Align::Right, column(row.column).format);
    }
}

void addPercentLine(Band& band, double top, Statement statement, TotalLine line)
{
    // Only the client's line has percentages of its own; any other line gets the period's fields.
    // They are source fields in each case, and they print under columns 17 and 19, the net sale
    // and the total cost they belong to.
    const bool client = line == TotalLine::Cliente;
    const std::pair<int, QString> cells[] = {
        {17, client ? QStringLiteral("PERC_LIQUIDA_CLIENTE") : QStringLiteral("PERC_LIQUIDA")},
        {19, client ? QStringLiteral("PORCENTAGEM_CUSTO_CLIENTE") : QStringLiteral("PORCENTAGEM_CUSTO")},
    };
    for (const auto& [number, field] : cells)
        band.addField(cellAt(number, statement, top, kTotalHeight), field, Font::arial(5), Align::Right,
                      formats::kPercent);
}

} // namespace korva::summarised
