#include "reports/sales_result/layouts/summarised_columns.h"

#include "reports/sales_result/layouts/column_headings.h"
#include "reports/sales_result/layouts/layout_formats.h"
#include "reports/sales_result/layouts/page_frame.h"

#include <array>

namespace korva::summarised {

using namespace report;

namespace {

constexpr double kLineHeight = 3.7;
constexpr double kTotalHeight = 3.2;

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
    static const std::array<Column, 21> table{{
        {{0.0, 0.0}, {9.8, 11.4}, "CODIGO_PRODUTO", {}, {"Produto"}, false},
        {{10.6, 11.9}, {36.0, 34.7}, "DESCRICAO_PRODUTO", {}, {}, false},
        {{47.4, 47.4}, {8.7, 8.7}, "QUANTIDADE", kWhole, {"Qtde"}, false},
        {{56.4, 56.4}, {13.8, 13.8}, "PESO", kThree, {"Peso"}, false},
        {{70.4, 70.4}, {8.5, 8.5}, "PESO_MEDIO", kTwo, {"Peso", "Médio"}, false},
        {{81.5, 81.8}, {6.6, 6.6}, "CIFRA_CONVERSAO", {}, {"Tabela", "Moeda"}, false},
        {{89.2, 89.2}, {8.2, 8.2}, "PRECO", kThree, {"Preço", "Venda"}, false},
        {{97.6, 97.6}, {8.2, 7.9}, "PRAZO_MEDIO", {}, {"Prazo", "Médio"}, false},
        {{106.1, 105.8}, {17.7, 17.7}, "VENDA_BRUTA", kTwo, {"Venda", "Bruta"}, false},
        {{124.1, 123.8}, {12.2, 12.2}, "FRETE", kThree, {"Frete"}, false},
        {{136.5, 136.3}, {11.9, 11.9}, "COMISSAO", kThree, {"Comissão"}, false},
        {{148.7, 148.4}, {12.4, 12.4}, "ICMS", kTwo, {"ICMS"}, false},
        {{161.4, 161.1}, {13.0, 13.0}, "PIS_COFINS", kTwo, {"PIS/COFINS"}, true},
        {{174.6, 174.6}, {12.2, 12.2}, "STIPI", kTwo, {"ST/IPI"}, true},
        {{188.1, 188.1}, {14.3, 14.3}, "DESCONTO", kTwo, {"Desconto"}, false},
        {{202.9, 202.7}, {13.0, 14.3}, "DESPESAS_ACESSORIAS", kTwo, {"Acréscimo"}, false},
        {{216.7, 217.5}, {14.6, 14.6}, "TOTAL_VENDA_LIQUIDA", kTwo, {"Valor Total", "Venda", "Líquida"}, false},
        {{232.3, 233.1}, {10.6, 10.6}, "CUSTO", kThree, {"Custo", "Unitário"}, false},
        {{243.4, 244.2}, {16.9, 16.9}, "CUSTO_TOTAL", kTwo, {"Custo", "Total"}, false},
        {{261.9, 261.9}, {13.5, 13.5}, "APURACAO", kTwo, {"Margem de", "Contribuição"}, true},
        {{276.5, 276.8}, {7.4, 6.9}, "PERC_LIQUIDO_ITEM", kTwo, {"%"}, true},
    }};
    return table;
}

const Column& column(int number) { return columns().at(std::size_t(number - 1)); }

RectMm cellAt(int number, Statement statement, double top, double height)
{
    const Column& c = column(number);
    const std::size_t s = std::size_t(statement);
    return {c.left[s], top, c.width[s], height};
}

// What each total line prints under columns 3 to 21; empty cells stay blank.
struct TotalCells {
    int column;
    const char* cliente;
    std::array<const char*, 2> geral;   // by product, by client
    std::array<const char*, 2> liquido; // the net variables, by product and by client
};

const std::vector<TotalCells>& totalCells()
{
    static const std::vector<TotalCells> table{
        {3, "QUANTIDADE_CLIENTE", {"QUANTIDADE_GERAL", "QUANTIDADE_GERAL"}, {"vQtdeSint", "vQtdeSintCli"}},
        {4, "PESO_CLIENTE", {"PESO_GERAL", "PESO_GERAL"}, {"vPesoSint", "vPesoSintCli"}},
        {5, "PESO_MEDIO_CLIENTE", {"PESO_MEDIO_GERAL", "PESO_MEDIO_GERAL"}, {"vPrecoMedioSint", "vPesoMedioSintCli"}},
        {7, "PRECO_CLIENTE", {"PRECO_GERAL", "PRECO_GERAL"}, {"", ""}},
        {8, "PRAZO_MEDIO_GERAL_CLIENTE", {"PRAZO_MEDIO_GERAL", "PRAZO_MEDIO_GERAL"}, {"", ""}},
        {9,
         "VENDA_BRUTA_CLIENTE",
         {"VENDA_BRUTA_GERAL", "VENDA_BRUTA_GERAL"},
         {"vVendaBrutaSint", "vVendaBrutaSintCli"}},
        {10, "FRETE_CLIENTE", {"FRETE_GERAL", "FRETE_GERAL"}, {"", ""}},
        {11, "COMISSAO_CLIENTE", {"COMISSAO_GERAL", "COMISSAO_GERAL"}, {"vComissaoSint", "vComissaoSintCli"}},
        {12, "ICMS_CLIENTE", {"ICMS_GERAL", "ICMS_GERAL"}, {"vIcmsSint", "vIcmsSintCli"}},
        {13, "PIS_COFINS_CLIENTE", {"PIS_COFINS_GERAL", "PIS_COFINS_GERAL"}, {"vPisCofinsSint", "vPisCofinsSintCli"}},
        {14, "STIPI_CLIENTE", {"STIPI_GERAL", "STIPI_GERAL"}, {"vSTIPISint", "vSTIPISintCli"}},
        {15, "DESCONTO_CLIENTE", {"DESCONTO_GERAL", "DESCONTO_GERAL"}, {"vBonificacaoSint", "vBonificacaoSintCli"}},
        {16,
         "DESPESAS_ACESSORIAS_CLIENTE",
         {"DESP_ACESSORIAS_GERAL", "DESPESAS_ACESSORIAS_GERAL"},
         {"vDespesasAcessoriasSint", "vDespAcessoriasSintCli"}},
        {17,
         "TOTAL_VENDA_LIQUIDA_CLIENTE",
         {"TOTAL_VENDA_LIQUIDA_GERAL", "TOTAL_VENDA_LIQUIDA_GERAL"},
         {"vVendaLiqSint", "vVendaLiqSintCli"}},
        {18, "CUSTO_CLIENTE", {"CUSTO_GERAL", "CUSTO_GERAL"}, {"", ""}},
        {19, "CUSTO_TOTAL_CLIENTE", {"CUSTO_TOTAL_GERAL", "CUSTO_TOTAL_GERAL"}, {"vCustoSint", "vCustoSintCli"}},
        {20, "APURACAO_CLIENTE", {"APURACAO_GERAL", "APURACAO_GERAL"}, {"vMargemContribSint", "vMargemContribSintCli"}},
        {21, "PERC_LIQUIDO_CLIENTE", {"PERC_APURACAO_GERAL", "PERC_LIQUIDO_GERAL"}, {"ppVariable1", "ppVariable2"}},
    };
    return table;
}

QString captionOf(TotalLine line)
{
    switch (line) {
    case TotalLine::Cliente: return QStringLiteral("Total Cliente:");
    case TotalLine::Geral: return QStringLiteral("Total Geral:");
    case TotalLine::Liquido: return QStringLiteral("Total Líquido:");
    }
    return {};
}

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
    const Font regular = byClient ? Font::arial(7).bolded() : small;
    const RectMm code = cellAt(1, statement, 0, 0);
    const RectMm description = cellAt(2, statement, 0, 0);
    std::vector<HeadingColumn> headings;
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
        if (n == 6)
            h.names = {currency.tabelaHeading, currency.heading};
        headings.push_back(h);
    }
    HeadingRows rows{{51.3, 54.0, 56.9}, 60.3};
    rows.ruleUnderEachColumn = false;
    korva::addHeadings(band, headings, rows);
    band.addHorizontalLine(0, rows.rule, kPageWidth, Pen{Qt::black, 0.75});
}

void addDetail(Band& detail, Statement statement, const CurrencyColumnNames& currency)
{
    detail.setHeight(kLineHeight);
    const Font font = Font::arial(5);
    for (int n = 1; n <= 21; ++n) {
        const bool leftAligned = n == 2 || (n == 1 && statement == Statement::ByClient);
        FieldText& field = detail.addField(cellAt(n, statement, 0, kLineHeight), QLatin1String(column(n).field), font,
                                           leftAligned ? Align::Left : Align::Right, column(n).format);
        if (n == 2)
            field.setWordWrap(true).setStretch(true); // every line of a long description, the line grown
        if (n == 6)
            field.setName(currency.field);
    }
}

void addTotalLine(Band& band, double top, Statement statement, TotalLine line)
{
    // By client the captions start at the margin; by product they end there.
    const Align captionAlign = statement == Statement::ByClient ? Align::Left : Align::Right;
    band.addLabel({0, top, kQuantityLeft - 0.4, kTotalHeight}, captionOf(line), Font::arial(7).bolded(), captionAlign);
    const Font font = Font::arial(5);
    for (const TotalCells& row : totalCells()) {
        const QString name = QLatin1String(cellOf(row, statement, line));
        if (name.isEmpty())
            continue;
        const RectMm at = cellAt(row.column, statement, top, kTotalHeight);
        if (line == TotalLine::Liquido)
            band.addVariable(at, name, font, Align::Right, column(row.column).format);
        else
            band.addField(at, name, font, Align::Right, column(row.column).format);
    }
}

void addPercentLine(Band& band, double top, Statement statement, TotalLine line)
{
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
