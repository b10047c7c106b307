/*
 * Turns a clicked-on row number back into the comparison line it was printed from, then collects
 * the invoice items behind that row. choiceAt and chartChoiceAt find the line by counting rows in
 * the order they were written, so they depend on that order staying the same. The LineChoice they
 * return only points into the comparison or the sections passed in, which must outlive it.
 * lineItems takes such a choice, queries one period or both through appendPeriod, and adds a
 * caption and the figures of the row.
 */
#include "reports/sales_result/layouts/comparison/comparison_drill_down.h"

#include "report_engine/memory_data_source.h"
#include "reports/sales_result/layouts/item_queries.h"

#include <algorithm>

namespace korva::comparison {

namespace {

// choiceAt divides by this, so it has to equal the number of rows Rows::line adds for one line.
constexpr long long kRowsPerLine = 4; // period, compared period, difference, difference %

korva::Figures printedOf(const Figures& f)
{
    return {f.quantidade, f.peso, f.vendaBruta, f.vendaLiquida, f.custo, f.margem};
}

korva::Figures printedOf(const LineChoice& choice)
{
    const Line& l = *choice.line;
    switch (choice.row) {
    case Row::Atual: return printedOf(l.atual);
    case Row::Anterior: return printedOf(l.anterior);
    case Row::Diferenca: break;
    }
    // The difference is rebuilt from both periods' figures, element by element, so the two arrays
    // must keep the same order.
    korva::Figures a = printedOf(l.atual);
    const korva::Figures b = printedOf(l.anterior);
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = a[i] - b[i];
    return a;
}

// Q_Relatorio writes a client as "code - name"; an item without one has no code.
bool hasClient(const DrillItem& item) { return !item.cliente.startsWith(QStringLiteral(" - ")); }

void appendPeriod(std::vector<DrillItem>& out, ItemQueries& queries, ReportFilters filters, const QDate& from,
                  const QDate& to, const LineChoice& choice, int sign)
{
    // filters is a by-value copy, so the dates and the key set here do not carry over to the other
    // period's call.
    filters.dataInicial = from;
    filters.dataFinal = to;
    QStringList fields;
    report::Value key;
    // A total sets no key, which leaves the run's own filters to decide the items.
    if (!choice.total) {
        const Decimal chave = choice.line->chave;
        switch (choice.grain) {
        case Grain::Linha:
            filters.vFiltraLinhaProduto = 1;
            filters.keyLists.linhasProduto = {chave.toString()};
            break;
        case Grain::Agente:
            // The comparison counts an item without agent as agent 0.
            fields << QStringLiteral("CODIGO_REPRESENTANTE");
            // For key 0 the filter stays as the run set it and key stays a default Value, so the
            // choice of items is left to the match on CODIGO_REPRESENTANTE.
            if (!chave.isZero()) { // the server keeps to the agent
                filters.codigoRepresentante = chave.toDouble();
                key = report::Value::decimal(chave);
            }
            break;
        case Grain::Cliente: filters.codigoCliente = chave.toDouble(); break;
        }
    }
    // Without match fields the source still gets one column, LINHA, for the single value added to
    // it.
    report::MemoryDataSource line(fields.isEmpty() ? QStringList{QStringLiteral("LINHA")} : fields);
    line.addRow({key});
    // Gathered apart from out, which may already hold the first period's items with their own
    // origem.
    std::vector<DrillItem> items;
    queries.appendMatching(items, QStringLiteral("Q_Relatorio"), filters, line, 0, 0, fields, sign, &salesItem);
    const QString origem = periodText(from, to);
    for (DrillItem& item : items)
        if (hasClient(item)) {
            item.origem = origem;
            out.push_back(std::move(item));
        }
}

QString rowCaption(const LineChoice& choice, const PeriodDates& dates)
{
    const QString what = choice.total ? QStringLiteral("Total ") + grainTitle(choice.grain)
                                      : grainTitle(choice.grain) + QStringLiteral(": ") + choice.line->descricao;
    switch (choice.row) {
    case Row::Atual: return what + QStringLiteral(" (") + periodText(dates.atualDe, dates.atualAte) + u')';
    case Row::Anterior: return what + QStringLiteral(" (") + periodText(dates.anteriorDe, dates.anteriorAte) + u')';
    case Row::Diferenca: break;
    }
    return what + QStringLiteral(" (Diferença)");
}

} // namespace

std::optional<LineChoice> choiceAt(const Comparison& c, long long row)
{
    if (row < 0)
        return std::nullopt;
    for (const GrainLines& g : c.grains) {
        const auto lines = static_cast<long long>(g.lines.size()) + 1; // and the total
        // A grain of 2 lines takes (2 + 1) * 4 = 12 rows. Row 13 is past it and becomes row 1 of
        // the next grain: index 0, remainder 1, the compared period of that grain's first line.
        if (row >= lines * kRowsPerLine) {
            row -= lines * kRowsPerLine;
            continue;
        }
        const long long index = row / kRowsPerLine;
        const long long which = row % kRowsPerLine;
        if (which == 3)
            return std::nullopt;
        const bool total = index == lines - 1;
        // The cast needs Row's enumerators in printed order: 0 Atual, 1 Anterior, 2 Diferenca.
        return LineChoice{g.grain, total ? &g.total : &g.lines[std::size_t(index)], total, Row(which)};
    }
    return std::nullopt;
}

std::optional<LineChoice> chartChoiceAt(const std::vector<ChartSection>& sections, long long row)
{
    static constexpr std::array<Grain, 2> kGrains{Grain::Linha, Grain::Agente}; // chartSections' order
    // Rows are counted across the sections without their headings: after 3 product lines, row 4 is
    // the agent at index 1. A negative row only gets smaller and matches nothing.
    for (std::size_t s = 0; s < sections.size() && s < kGrains.size(); ++s) {
        const auto lines = static_cast<long long>(sections[s].lines.size());
        if (row >= 0 && row < lines)
            return LineChoice{kGrains[s], &sections[s].lines[std::size_t(row)], false, Row::Atual};
        row -= lines;
    }
    return std::nullopt;
}

DrillDown lineItems(ItemQueries& queries, const ReportFilters& filters, const PeriodDates& dates,
                    const LineChoice& choice)
{
    DrillDown drill;
    drill.caption = rowCaption(choice, dates);
    // A difference passes both tests and gets both periods, the compared one with sign -1; a
    // single period's row passes one test and keeps sign 1.
    if (choice.row != Row::Anterior)
        appendPeriod(drill.items, queries, filters, dates.atualDe, dates.atualAte, choice, 1);
    if (choice.row != Row::Atual)
        appendPeriod(drill.items, queries, filters, dates.anteriorDe, dates.anteriorAte, choice,
                     choice.row == Row::Diferenca ? -1 : 1);
    drill.printed = printedOf(choice);
    return drill;
}

} // namespace korva::comparison
