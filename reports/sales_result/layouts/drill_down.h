#pragma once
// From a total line of a statement to the rows behind it: the invoice items
// (and the returns rows a net line deducts) with the sign the line gives
// them, and the figures the line prints, to check their sum against.
//
// The layouts mark their total bands with a TraceId; the engine keeps on
// each page which rows of its source such a band sums (report::LineRows),
// and the layout turns those positions back into rows of its sources.

#include "numbers/decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace korva::report {
class DataSource;
}

namespace korva {

struct NetValue;

// The trace ids of the statements' total bands.
enum class TraceId : std::uint16_t {
    None = 0,
    AgentTotal = 1,     // detailed: "Total Agente:"
    DateTotal,          // detailed: "Total Data:" and, under the date's returns, "Total Líquido:"
    PeriodTotals,       // every statement's summary: the period's sales, returns and net lines
    ReturnsType,        // a returns block's type total
    ReturnsReason,      // a returns block's reason total
    ReturnsClient,      // a returns block's client total
    ReturnsBlock,       // a returns block's total
    ProductLine,        // summarised: a product's (a client's product's) line
    ClientTotal,        // by client: "Total Cliente:"
    ProductLineSummary, // by product: a row of the summary by product line
    ComparisonLine,     // a row of the pages "Comparativo"
    ChartLine,          // a line of the page "Margem por Linha de Produto"
};

// The figures of a line the list checks its sum against, in this order.
enum class Figure { Quantidade, Peso, VendaBruta, VendaLiquida, CustoTotal, Margem };
inline constexpr int kFigureCount = 6;
using Figures = std::array<Decimal, kFigureCount>;

// The drill-down list's columns after the texts: the amounts of a row.
enum class Amount {
    Quantidade,
    Peso,
    VendaBruta,
    Frete,
    Comissao,
    Icms,
    PisCofins,
    StIpi,
    Desconto,
    Acrescimo,
    VendaLiquida,
    CustoTotal,
    Margem
};
inline constexpr int kAmountCount = 13;

struct DrillItem {
    QString origem; // "Venda", or the returns row's type ("DEVOLUÇÃO", the bonus's category)
    QString nota;   // invoice number; empty for a returns row (its rows are per product)
    QString serie;
    QDate data;
    QString cliente;
    QString produto;                             // code - description
    int sign = 1;                                // -1: deducted by the line
    std::array<Decimal, kAmountCount> amounts{}; // as the row holds them (unsigned)

    Decimal amount(Amount a) const { return amounts[std::size_t(a)]; }
};

struct DrillDown {
    QString caption; // the line's caption and what it totals ("Total Agente: 000001 - ANA")
    std::vector<DrillItem> items;
    Figures printed{}; // what the line prints
    // Which figures the line prints (a returns list prints no margin).
    std::array<bool, kFigureCount> printedFigures{true, true, true, true, true, true};
};

// The columns' headings, texts first, as the list window shows them.
const QStringList& drillTextHeadings();   // Origem, Nota, Série, Data, Cliente, Produto
const QStringList& drillAmountHeadings(); // in the order of Amount

// The signed sum of the items' figures.
Figures signedSums(const std::vector<DrillItem>& items);

// The figures whose signed sum differs from what the line prints, at the
// decimals they print with (three for quantity and weight, else two), as
// sum less printed.
struct FigureDifference {
    Figure figure;
    Decimal difference;
};
std::vector<FigureDifference> differences(const DrillDown& drill);
// The check line under the list: "N itens: soma igual ao total da linha."
// or the differences, in the locale's numbers.
QString conferencia(const DrillDown& drill);

// The figure of each Amount that a line's check compares; none for the others.
std::optional<Figure> figureOf(Amount amount);

// The row the source stands on as an item: a sales row of Q_Relatorio (or
// any source with its columns), or a returns row (no invoice, its margin
// the net less the cost).
DrillItem salesItem(const report::DataSource& row);
DrillItem returnsItem(const report::DataSource& row);

// Rows [first, last] of a source as items with a sign; the source is left
// where it was.
void appendRows(std::vector<DrillItem>& items, report::DataSource& source, long long first, long long last, int sign,
                DrillItem (*itemOf)(const report::DataSource&));

// Every row of a source, the same way.
void appendAll(std::vector<DrillItem>& items, report::DataSource& source, int sign,
               DrillItem (*itemOf)(const report::DataSource&));

// A line of a returns list (a type's, reason's or client's total, or the
// list's): its rows as they are, each a product's; the figures it prints
// are its rows' sums, or the source's period totals when `periodTotals`.
// The list prints no margin.
DrillDown returnsLine(report::DataSource& returns, std::uint16_t traceId, long long first, long long last,
                      bool periodTotals);

// The figures a row holds in the given fields (quantity, weight, gross, net,
// cost, margin); an empty name leaves the figure 0.
Figures figuresOf(const report::DataSource& row, const std::array<const char*, kFigureCount>& fields);

// The figures among a net line's variables, by the variables' names (the
// figures in their order).
Figures figuresOf(const std::vector<NetValue>& values, const std::array<const char*, kFigureCount>& names);

// Puts a source back on its row when the drill-down is done with it.
class PositionKept {
public:
    explicit PositionKept(report::DataSource& source);
    ~PositionKept();
    PositionKept(const PositionKept&) = delete;
    PositionKept& operator=(const PositionKept&) = delete;

private:
    report::DataSource& source_;
    long long row_;
};

} // namespace korva
