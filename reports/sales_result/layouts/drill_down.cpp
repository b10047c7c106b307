/*
 * Turns the rows behind a printed total into items, adds them up and compares the sums with the
 * figures printed. The append functions read a range or a whole source and give each item a sign,
 * so returns can count against sales. The figuresOf functions collect the printed side from a row
 * or from net values, and differences() and conferencia() report what is left between the two.
 * Reading moves the cursor of the source, so the functions that do it put the position back.
 */
#include "reports/sales_result/layouts/drill_down.h"

#include "numbers/display_format.h"
#include "numbers/number_symbols.h"
#include "report_engine/data_source.h"
#include "reports/sales_result/layouts/net_lines.h"
#include "reports/sales_result/layouts/layout_formats.h"

namespace korva {

namespace {

// The source's columns of each amount; the margin is APURACAO in the sales
// queries and the net less the cost in the returns ones.
constexpr std::array<const char*, kAmountCount> kAmountFields{"QUANTIDADE",
                                                              "PESO",
                                                              "VENDA_BRUTA",
                                                              "FRETE",
                                                              "COMISSAO",
                                                              "ICMS",
                                                              "PIS_COFINS",
                                                              "STIPI",
                                                              "DESCONTO",
                                                              "DESPESAS_ACESSORIAS",
                                                              "TOTAL_VENDA_LIQUIDA",
                                                              "CUSTO_TOTAL",
                                                              "APURACAO"};

// A column the source lacks gives an empty text, so sales and returns queries can share the same
// reader.
QString text(const report::DataSource& row, const char* field)
{
    const int index = row.fieldIndex(QString::fromLatin1(field));
    return index < 0 ? QString() : row.valueAt(index).toString();
}

// A missing column counts as zero; it cannot be told from a real zero afterwards.
Decimal number(const report::DataSource& row, const char* field)
{
    const int index = row.fieldIndex(QString::fromLatin1(field));
    return index < 0 ? Decimal() : row.valueAt(index).toDecimal();
}

DrillItem commonItem(const report::DataSource& row)
{
    DrillItem item;
    const QString code = text(row, "CODIGO_PRODUTO");
    const QString description = text(row, "DESCRICAO_PRODUTO");
    // "12" with the description "Peito" becomes "12 - Peito"; without one the code stands alone,
    // with no trailing dash.
    item.produto = description.isEmpty() ? code : code + QStringLiteral(" - ") + description;
    item.cliente = text(row, "DESCRICAO_CLIENTE");
    const int date = row.fieldIndex(u"DATA_FATURAMENTO");
    // Without the column the item keeps its default date.
    if (date >= 0)
        item.data = row.valueAt(date).toDateTime().date();
    // The enum's value is the index on both sides, so kAmountFields has to list its columns in the
    // order of Amount.
    for (int a = 0; a < kAmountCount; ++a)
        item.amounts[std::size_t(a)] = number(row, kAmountFields[std::size_t(a)]);
    return item;
}

} // namespace

const QStringList& drillTextHeadings()
{
    // Built once and shared by reference. The order is a contract with whoever fills the table's
    // cells: origin, invoice, series, date, client, product.
    static const QStringList headings{QStringLiteral("Origem"), QStringLiteral("Nota"),    QStringLiteral("Série"),
                                      QStringLiteral("Data"),   QStringLiteral("Cliente"), QStringLiteral("Produto")};
    return headings;
}

const QStringList& drillAmountHeadings()
{
    // One heading per Amount, in the order of kAmountFields; a new amount needs an entry in both
    // places.
    static const QStringList headings{QStringLiteral("Qtde"),
                                      QStringLiteral("Peso"),
                                      QStringLiteral("Venda Bruta"),
                                      QStringLiteral("Frete"),
                                      QStringLiteral("Comissão"),
                                      QStringLiteral("ICMS"),
                                      QStringLiteral("PIS/COFINS"),
                                      QStringLiteral("ST/IPI"),
                                      QStringLiteral("Descontos"),
                                      QStringLiteral("Acréscimo"),
                                      QStringLiteral("Venda Líquida"),
                                      QStringLiteral("Custo Total"),
                                      QStringLiteral("Margem de Contribuição")};
    return headings;
}

// Six of the thirteen amounts have a figure to compare with. The others, such as Frete or ICMS,
// are listed per item but not checked, and give nullopt.
std::optional<Figure> figureOf(Amount amount)
{
    switch (amount) {
    case Amount::Quantidade: return Figure::Quantidade;
    case Amount::Peso: return Figure::Peso;
    case Amount::VendaBruta: return Figure::VendaBruta;
    case Amount::VendaLiquida: return Figure::VendaLiquida;
    case Amount::CustoTotal: return Figure::CustoTotal;
    case Amount::Margem: return Figure::Margem;
    default: return std::nullopt;
    }
}

// Starts from zero and reads the sign per item: 100 with sign 1 and 30 with sign -1 give 70. An
// empty list gives zeros.
Figures signedSums(const std::vector<DrillItem>& items)
{
    Figures sums{};
    for (const DrillItem& item : items)
        for (int a = 0; a < kAmountCount; ++a)
            if (const auto figure = figureOf(Amount(a))) {
                const Decimal& value = item.amounts[std::size_t(a)];
                // The sign is applied here, on adding; item.amounts itself stays as the row had
                // it.
                sums[std::size_t(*figure)] += item.sign < 0 ? -value : value;
            }
    return sums;
}

std::vector<FigureDifference> differences(const DrillDown& drill)
{
    const Figures sums = signedSums(drill.items);
    std::vector<FigureDifference> out;
    for (int f = 0; f < kFigureCount; ++f) {
        // A figure the line does not print has nothing to be compared with; taking it as zero
        // would report the whole sum as a difference.
        if (!drill.printedFigures[std::size_t(f)])
            continue;
        // Quantity and weight are compared to three places, money to two. A remainder of 0.004 is
        // thus reported for a weight, but rounds to 0.00 for a sale and is dropped.
        const int places = Figure(f) == Figure::Quantidade || Figure(f) == Figure::Peso ? 3 : 2;
        // Sum less printed: positive when the items come to more than the line shows. Rounding
        // comes after the subtraction, so the remainders of single items are not rounded one by
        // one.
        const Decimal difference = (sums[std::size_t(f)] - drill.printed[std::size_t(f)]).rounded(places);
        if (!difference.isZero())
            out.push_back({Figure(f), difference});
    }
    return out;
}

QString conferencia(const DrillDown& drill)
{
    // Indexed by the value of Figure, so the names have to stay in that enum's order.
    static const QStringList names{QStringLiteral("Qtde"),        QStringLiteral("Peso"),
                                   QStringLiteral("Venda Bruta"), QStringLiteral("Venda Líquida"),
                                   QStringLiteral("Custo Total"), QStringLiteral("Margem de Contribuição")};
    const DisplayFormat three{QString(formats::kThree)};
    const DisplayFormat two{QString(formats::kTwo)};
    QStringList parts;
    for (const FigureDifference& d : differences(drill)) {
        // The same split as in differences(), so a remainder that was kept at three places is also
        // shown with three.
        const bool measure = d.figure == Figure::Quantidade || d.figure == Figure::Peso;
        parts << names.at(int(d.figure)) + QStringLiteral(" ") +
                     (measure ? three : two).formatNumber(d.difference, NumberSymbols::of());
    }
    // The singular is used for exactly one item; an empty list reads "0 itens".
    const QString count =
        drill.items.size() == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 itens").arg(drill.items.size());
    // No remaining difference gives, for three items, "3 itens: soma igual ao total da linha."
    if (parts.isEmpty())
        return count + QStringLiteral(": soma igual ao total da linha.");
    return count + QStringLiteral(": diferença da soma para o total da linha: ") + parts.join(QStringLiteral("; ")) +
           QStringLiteral(".");
}

DrillItem salesItem(const report::DataSource& row)
{
    // The amounts are taken as read, the margin from APURACAO.
    DrillItem item = commonItem(row);
    item.origem = QStringLiteral("Venda");
    item.nota = text(row, "NUMERO_NOTA_FISCAL");
    item.serie = text(row, "SERIE_NOTA_FISCAL");
    return item;
}

DrillItem returnsItem(const report::DataSource& row)
{
    DrillItem item = commonItem(row);
    item.origem = text(row, "DESCRICAO_TIPO");
    // Replaces what commonItem() read for the margin: a net of 80.00 and a cost of 50.00 give
    // 30.00. It has to follow commonItem(), which fills the two amounts it needs. Invoice and
    // series are not set for returns.
    item.amounts[std::size_t(Amount::Margem)] = item.amount(Amount::VendaLiquida) - item.amount(Amount::CustoTotal);
    return item;
}

// Both ends are included: first 4 and last 6 add three items, and a last below first adds none.
// Items are added after those already in the list, so sales and returns can be collected in turn.
void appendRows(std::vector<DrillItem>& items, report::DataSource& source, long long first, long long last, int sign,
                DrillItem (*itemOf)(const report::DataSource&))
{
    // The caller finds the source where it left it; one that wants the range's last row has to
    // move there afterwards.
    const PositionKept kept(source);
    for (long long row = first; row <= last; ++row) {
        source.moveTo(row);
        // A range reaching past the end stops at the last row there is, instead of adding items
        // for rows that do not exist.
        if (source.eof())
            break;
        DrillItem item = itemOf(source);
        item.sign = sign;
        items.push_back(std::move(item));
    }
}

void appendAll(std::vector<DrillItem>& items, report::DataSource& source, int sign,
               DrillItem (*itemOf)(const report::DataSource&))
{
    const PositionKept kept(source);
    // Starts at the first row wherever the source stood, so the list does not depend on what was
    // read before.
    for (source.first(); !source.eof(); source.next()) {
        DrillItem item = itemOf(source);
        item.sign = sign;
        items.push_back(std::move(item));
    }
}

DrillDown returnsLine(report::DataSource& returns, std::uint16_t traceId, long long first, long long last,
                      bool periodTotals)
{
    DrillDown drill;
    // Positive even for returns: on its own line a return counts as its total prints it. Only the
    // net lines pass -1.
    appendRows(drill.items, returns, first, last, 1, &returnsItem);
    // No rows means no caption and no figures, and nothing below may then use front().
    if (drill.items.empty())
        return drill;
    const PositionKept kept(returns);
    // Needed after appendRows(), which has put the old position back: the reason and the period's
    // totals are read straight from the row, not from an item.
    returns.moveTo(first);
    // The rows of a type, client or reason total share that value, so the first item can name the
    // line.
    const DrillItem& one = drill.items.front();
    switch (TraceId(traceId)) {
    case TraceId::ReturnsType: drill.caption = QStringLiteral("Total ") + one.origem + QStringLiteral(":"); break;
    case TraceId::ReturnsClient: drill.caption = QStringLiteral("Total Cliente: ") + one.cliente; break;
    case TraceId::ReturnsReason:
        drill.caption = QStringLiteral("Total Motivo Devolução: ") + text(returns, "MOTIVO_DEVOLUCAO_BO");
        break;
    default: drill.caption = QStringLiteral("Total Devoluções/Bonificações"); break;
    }
    // With periodTotals the figures come from the row's total columns. Without, they are the sum
    // of the items just collected, so differences() finds nothing to report for such a line.
    if (periodTotals) {
        drill.printed = figuresOf(returns, {"QUANTIDADE_GERAL", "PESO_GERAL", "VENDA_BRUTA_GERAL",
                                            "TOTAL_VENDA_LIQUIDA_GERAL", "CUSTO_TOTAL_GERAL", ""});
    } else {
        drill.printed = signedSums(drill.items);
    }
    // The margin is cleared and marked as not printed in both cases. Without the mark,
    // differences() would set the items' margins against zero and show them as a difference.
    drill.printed[std::size_t(Figure::Margem)] = Decimal();
    drill.printedFigures[std::size_t(Figure::Margem)] = false;
    return drill;
}

Figures figuresOf(const report::DataSource& row, const std::array<const char*, kFigureCount>& fields)
{
    Figures figures{};
    // Names are given in the order of Figure. A null or empty name leaves zero, as for the margin
    // in returnsLine(), and so does a column the row lacks.
    for (int f = 0; f < kFigureCount; ++f)
        if (fields[std::size_t(f)] && *fields[std::size_t(f)])
            figures[std::size_t(f)] = number(row, fields[std::size_t(f)]);
    return figures;
}

// The same order of names, but looked up among the net values. A name found nowhere leaves zero;
// if one occurs twice, the later value wins.
Figures figuresOf(const std::vector<NetValue>& values, const std::array<const char*, kFigureCount>& names)
{
    Figures figures{};
    for (int f = 0; f < kFigureCount; ++f)
        for (const NetValue& v : values)
            if (v.variable == QLatin1String(names[std::size_t(f)]))
                figures[std::size_t(f)] = v.value;
    return figures;
}

PositionKept::PositionKept(report::DataSource& source) : source_(source), row_(source.position()) {}

// Holds a reference, so the source has to outlive this object. Nested ones are fine: they are
// destroyed in reverse order, and the outermost position is set last.
PositionKept::~PositionKept() { source_.moveTo(row_); }

} // namespace korva
