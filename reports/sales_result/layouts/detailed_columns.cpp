#include "reports/sales_result/layouts/detailed_columns.h"

#include "reports/sales_result/layouts/column_headings.h"
#include "reports/sales_result/layouts/layout_formats.h"

#include <array>

namespace korva::detailed {

using namespace report;

namespace {

constexpr double kLineHeight = 3.7;
constexpr double kTotalHeight = 3.2;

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
    static const std::array<Column, 22> table{{
        {0.3, 9.8, "CODIGO_PRODUTO", {}, {"Produto"}},
        {10.6, 30.7, "DESCRICAO_PRODUTO", {}, {}},
        {41.3, 12.4, "NUMERO_NOTA_FISCAL", kWhole, {"Documento"}},
        {54.5, 6.6, "QUANTIDADE", kWhole, {"Qtde"}},
        {60.9, 13.8, "PESO", kThree, {"Peso"}},
        {75.1, 9.3, "PESO_MEDIO", kTwo, {"Peso", "Médio"}},
        {84.9, 6.6, "CIFRA_CONVERSAO", {}, {"Tabela", "Moeda"}},
        {92.1, 10.8, "PRECO", kThree, {"Preço", "Venda"}},
        {103.4, 6.3, "PRAZO_MEDIO", {}, {"Prazo", "Médio"}},
        {110.6, 16.9, "VENDA_BRUTA", kTwo, {"Venda", "Bruta"}},
        {128.1, 12.2, "FRETE", kThree, {"Frete"}},
        {140.8, 11.1, "COMISSAO", kThree, {"Comissão"}},
        {152.4, 11.4, "ICMS", kTwo, {"ICMS"}},
        {164.3, 12.2, "PIS_COFINS", kTwo, {"PIS/COFINS"}},
        {177.5, 11.1, "STIPI", kTwo, {"ST/IPI"}},
        {189.7, 12.7, "DESCONTO", kTwo, {"Descontos"}},
        {203.7, 13.5, "DESPESAS_ACESSORIAS", kTwo, {"Acréscimo"}},
        {218.3, 14.6, "TOTAL_VENDA_LIQUIDA", kTwo, {"Valor Total", "Venda", "Líquida"}},
        {233.9, 10.6, "CUSTO", kThree, {"Custo", "Unitário"}},
        {244.5, 16.7, "CUSTO_TOTAL", kTwo, {"Custo", "Total"}},
        {263.0, 12.7, "APURACAO", kTwo, {"Margem de", "Contribuição"}},
        {275.7, 7.9, "PERC_LIQUIDO_ITEM", kTwo, {"%"}},
    }};
    return table;
}

const Column& column(int number) { return columns().at(std::size_t(number - 1)); }

// What each total line prints under columns 4 to 22; empty cells stay blank.
struct TotalCells {
    int column;
    std::array<const char*, 6> cells; // in the order of TotalLine
};

const std::vector<TotalCells>& totalCells()
{
    static const std::vector<TotalCells> table{
        {4,
         {"QUANTIDADE_GERAL_AGENTE", "QUANTIDADE_GERAL_DATA", "vQtdeLiquida", "QUANTIDADE_GERAL", "QUANTIDADE_GERAL_D",
          "QUANTIDADE_GERAL_L"}},
        {5, {"PESO_GERAL_AGENTE", "PESO_GERAL_DATA", "vPesoLiquido", "PESO_GERAL", "PESO_GERAL_D", "PESO_GERAL_L"}},
        {6,
         {"PESO_MEDIO_GERAL_AGENTE", "PESO_MEDIO_GERAL_DATA", "vPesoMedioLiq", "PESO_MEDIO_GERAL", "PESO_MEDIO_D",
          "PESO_MEDIO_L"}},
        {8, {"PRECO_GERAL_AGENTE", "PRECO_GERAL_DATA", "", "", "", ""}},
        {9, {"PRAZO_MEDIO_GERAL_AGENTE", "PRAZO_MEDIO_GERAL_DATA", "", "PRAZO_MEDIO_GERAL", "", ""}},
        {10,
         {"VENDA_BRUTA_GERAL_AGENTE", "VENDA_BRUTA_GERAL_DATA", "vVendaBrutaLiq", "VENDA_BRUTA_GERAL",
          "VENDA_BRUTA_GERAL_D", "VENDA_BRUTA_GERAL_L"}},
        {11, {"FRETE_GERAL_AGENTE", "FRETE_GERAL_DATA", "", "", "", ""}},
        {12,
         {"COMISSAO_GERAL_AGENTE", "COMISSAO_GERAL_DATA", "vComissaoLiquida", "COMISSAO_GERAL", "COMISSAO_GERAL_D",
          "COMISSAO_GERAL_L"}},
        {13, {"ICMS_GERAL_AGENTE", "ICMS_GERAL_DATA", "vIcmsLiquido", "ICMS_GERAL", "ICMS_GERAL_D", "ICMS_GERAL_L"}},
        {14,
         {"PIS_COFINS_GERAL_AGENTE", "PIS_COFINS_GERAL_DATA", "vPisCofinsLiq", "PIS_COFINS_GERAL", "PIS_COFINS_GERAL_D",
          "PIS_COFINS_GERAL_L"}},
        {15, {"STIPI_GERAL_AGENTE", "STIPI_GERAL_DATA", "vSTIPILiq", "STIPI_GERAL", "STIPI_GERAL_D", "STIPI_GERAL_L"}},
        {16,
         {"DESCONTO_GERAL_AGENTE", "DESCONTO_GERAL_DATA", "vBonificacao", "DESCONTO_GERAL", "DESCONTO_GERAL_D",
          "DESCONTO_GERAL_L"}},
        {17,
         {"DESP_ACESSORIAS_GERAL_AGENTE", "DESP_ACESSORIAS_GERAL_DATA", "vDespesasAcessorias",
          "DESPESAS_ACESSORIAS_GERAL", "DESPESAS_ACESSORIAS_GERAL_D", "DESPESAS_ACESSORIAS_GERAL_L"}},
        {18,
         {"VENDA_LIQUIDA_AGENTE", "TOTAL_VENDA_LIQUIDA_DATA", "vVendaLiquida", "TOTAL_VENDA_LIQUIDA_GERAL",
          "TOTAL_VENDA_LIQUIDA_GERAL_D", "TOTAL_VENDA_LIQUIDA_GERAL_L"}},
        {19, {"CUSTO_GERAL_AGENTE", "CUSTO_GERAL_DATA", "", "CUSTO_GERAL", "", ""}},
        {20,
         {"CUSTO_TOTAL_GERAL_AGENTE", "CUSTO_TOTAL_GERAL_DATA", "vCustoTotalLiq", "CUSTO_TOTAL_GERAL",
          "CUSTO_TOTAL_GERAL_D", "CUSTO_TOTAL_GERAL_L"}},
        {21,
         {"APURACAO_GERAL_AGENTE", "APURACAO_GERAL_DATA", "vMargemContrib", "APURACAO_GERAL", "MARGEM_CONTIBUICAO_D",
          "MARGEM_CONTIBUICAO_L"}},
        {22, {"PERC_GERAL_AGENTE", "PERC_GERAL_DATA", "ppVariable3", "PERC_MARGEM", "", "PERC_MARGEM_CONTIBUICAO_L"}},
    };
    return table;
}

QString captionOf(TotalLine line)
{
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

RectMm cellAt(const Column& c, double top) { return {c.left, top, c.width, kTotalHeight}; }

} // namespace

void addHeadings(Band& band)
{
    const Font small = Font::arial(6).bolded();
    std::vector<HeadingColumn> headings;
    headings.push_back({0.3, 41.0, {QStringLiteral("Produto")}, Font::arial(7).bolded(), Align::Center, {}});
    for (int n = 3; n <= 22; ++n) {
        const Column& c = column(n);
        HeadingColumn h{c.left, c.width, c.heading, small, Align::Right, {}};
        if (n == 7)
            h.names = {kTabelaHeading, kCurrencyHeading};
        headings.push_back(h);
    }
    korva::addHeadings(band, headings, HeadingRows{{6.6, 9.3, 12.7}, 15.9});
}

void addDetail(Band& detail)
{
    detail.setHeight(kLineHeight);
    const Font font = Font::arial(5);
    for (int n = 1; n <= 22; ++n) {
        const Column& c = column(n);
        const bool description = n == 2;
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
    band.addLabel({0, top, column(4).left - 0.4, kTotalHeight}, captionOf(line), Font::arial(7).bolded(), Align::Right);
    const Font font = Font::arial(5);
    for (const TotalCells& row : totalCells()) {
        const QString name = QLatin1String(row.cells[std::size_t(line)]);
        if (name.isEmpty())
            continue;
        const Column& c = column(row.column);
        if (line == TotalLine::LiquidoData)
            band.addVariable(cellAt(c, top), name, font, Align::Right, c.format);
        else
            band.addField(cellAt(c, top), name, font, Align::Right, c.format).setDataSource(source);
    }
}

void addPercentLine(Band& band, double top, const std::vector<std::pair<int, QString>>& cells, DataSource* source)
{
    for (const auto& [number, field] : cells)
        band.addField(cellAt(column(number), top), field, Font::arial(5), Align::Right, formats::kPercent)
            .setDataSource(source);
}

} // namespace korva::detailed
