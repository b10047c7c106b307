/*
 * Draws each line's net sale and margin as two bars beside their figures. beforePrint turns the
 * computed lines into sorted sections, works out one BarScale per section and writes a flat row
 * per line. placeBars then runs before each detail row, looks up the scale through the row's SECAO
 * and moves the same three boxes into place. scales_ and shown_ are therefore both indexed by
 * section number and must be refilled together with lines_.
 */
#include "reports/sales_result/layouts/comparison/margin_chart.h"

#include "report_engine/value.h"
#include "reports/sales_result/layouts/drill_down.h"
#include "reports/sales_result/layouts/layout_formats.h"

#include <algorithm>

namespace korva::comparison {

using namespace report;

namespace {

constexpr QColor kNetColour(0x4F, 0x81, 0xBD);
constexpr QColor kMarginColour(0x9B, 0xBB, 0x59);
constexpr QColor kLossColour(0xC0, 0x50, 0x4D);
constexpr QColor kAxisColour(0x40, 0x40, 0x40);

// The bars run from 70 to 210 mm, which leaves a gap before the figure columns at 214.
constexpr double kChartLeft = 70.0;
constexpr double kChartWidth = 140.0;
constexpr double kBarHeight = 2.6;

QStringList fields()
{
    return {QStringLiteral("PAGINA"),     QStringLiteral("SECAO"),         QStringLiteral("TITULO"),
            QStringLiteral("DESCRICAO"),  QStringLiteral("VENDA_LIQUIDA"), QStringLiteral("MARGEM"),
            QStringLiteral("MARGEM_PERC")};
}

// std::sort does not keep the order of equal elements, so the key decides between equal net sales
// and the printed order stays the same from run to run.
bool bySales(const Line& a, const Line& b)
{
    if (a.atual.vendaLiquida != b.atual.vendaLiquida)
        return a.atual.vendaLiquida > b.atual.vendaLiquida;
    return a.chave < b.chave;
}

// Only converts to double; the step to millimetres is the multiplication by perUnit.
double toMm(const Decimal& d) { return d.toDouble(); }

} // namespace

// Uses entry 0 of the array for product lines and entry 1 for agents; entry 2 is not charted.
// chartChoiceAt assumes the same order of sections.
std::vector<ChartSection> chartSections(const std::array<std::vector<Line>, 3>& period)
{
    ChartSection linhas{QStringLiteral("Linha de Produto"), period[0]};
    std::sort(linhas.lines.begin(), linhas.lines.end(), bySales);
    ChartSection agentes{QStringLiteral("Agente (os %1 de maior venda líquida)").arg(kChartAgents), period[1]};
    std::sort(agentes.lines.begin(), agentes.lines.end(), bySales);
    // The cut comes after the sort, so the agents kept are those with the largest net sales. The
    // size test matters because resize would otherwise pad a shorter list with empty lines.
    if (agentes.lines.size() > kChartAgents)
        agentes.lines.resize(kChartAgents);
    return {std::move(linhas), std::move(agentes)};
}

BarScale BarScale::of(const ChartSection& section, double left, double width)
{
    // Figures only set the scale's proportions: their size, not their cents.
    double most = 0, least = 0;
    // Both limits start at 0, so the zero axis is on the chart even when all figures are positive
    // or all are negative.
    for (const Line& l : section.lines)
        for (const Decimal& v : {l.atual.vendaLiquida, l.atual.margem}) {
            most = std::max(most, toMm(v));
            least = std::min(least, toMm(v));
        }
    BarScale s;
    s.left = left;
    s.width = width;
    // With 900 as the largest figure, -100 as the smallest, left 70 and width 140, the span is
    // 1000, perUnit is 0.14 and the axis stands at 70 + 14 = 84. The largest bar then ends at 84 +
    // 126 = 210, the chart's right edge.
    const double span = most - least;
    // The span is 0 for a section that is empty or holds only zeros; perUnit 0 avoids the division
    // and gives bars of no width.
    s.perUnit = span > 0 ? width / span : 0;
    s.axis = left - least * s.perUnit;
    return s;
}

std::pair<double, double> BarScale::bar(const Decimal& value) const
{
    const double length = toMm(value) * perUnit;
    // A negative figure's bar starts left of the axis and ends on it, so the width returned is
    // never negative. On a scale with axis 84 and 0.14 per unit, -100 gives left 70 and width 14.
    return length < 0 ? std::pair{axis + length, -length} : std::pair{axis, length};
}

// Sets up legend, headings and detail row once. The callbacks capture this, so the object may not
// move or go away while the layout can still print.
MarginChartPage::MarginChartPage(Report& layout, std::function<std::array<std::vector<Line>, 3>()> compute,
                                 std::size_t headerExtrasFrom, double frameHeight)
    : compute_(std::move(compute)), lines_(fields()), header_(layout, headerExtrasFrom, frameHeight)
{
    const OwnPages own =
        addOwnPages(layout, &lines_, QStringLiteral("Margem por Linha de Produto"), [this] { beforePrint(); });
    SubReport& page = *own.page;
    page_ = &page;
    Band& title = *own.title;
    const Font small = Font::arial(7);
    title.addBox({1.9, 7.2, 3.0, 2.4}, kNetColour);
    title.addLabel({5.5, 6.7, 30, 3.4}, QStringLiteral("Venda Líquida"), small);
    title.addBox({37.0, 7.2, 3.0, 2.4}, kMarginColour);
    title.addLabel({40.6, 6.7, 40, 3.4}, QStringLiteral("Margem (negativa à esquerda do zero)"), small);

    Band& heading = addSection(page, QStringLiteral("SECAO"), QStringLiteral("TITULO"));
    const Font bold = Font::arial(7).bolded();
    heading.addLabel({2.0, 5.8, 66, 3.5}, QStringLiteral("Descrição"), bold);
    heading.addLabel({214.0, 5.8, 24, 3.5}, QStringLiteral("Venda Líquida"), bold, Align::Right);
    heading.addLabel({240.0, 5.8, 22, 3.5}, QStringLiteral("Margem"), bold, Align::Right);
    heading.addLabel({264.0, 5.8, 20, 3.5}, QStringLiteral("Margem %"), bold, Align::Right);

    Band& detail = page.detail();
    detail.setHeight(7.0);
    detail.setTraceId(std::uint16_t(TraceId::ChartLine));
    detail.addField({2.0, 1.7, 66, 3.5}, QStringLiteral("DESCRICAO"), small);
    // The three boxes start at the chart's left edge, the bars without width; placeBars gives them
    // their real position for each row.
    axis_ = &detail.addBox({kChartLeft, 0, 0.2, 7.0}, kAxisColour);
    netBar_ = &detail.addBox({kChartLeft, 0.7, 0, kBarHeight}, kNetColour);
    marginBar_ = &detail.addBox({kChartLeft, 3.7, 0, kBarHeight}, kMarginColour);
    detail.addField({214.0, 0.3, 24, 3.4}, QStringLiteral("VENDA_LIQUIDA"), small, Align::Right, formats::kTwo);
    detail.addField({240.0, 3.3, 22, 3.4}, QStringLiteral("MARGEM"), small, Align::Right, formats::kTwo);
    detail.addField({264.0, 1.7, 20, 3.5}, QStringLiteral("MARGEM_PERC"), bold, Align::Right, formats::kPercent);
    detail.setBeforePrint([this] { placeBars(); });
    page.summary().setBeforePrint([this] { header_.restore(); });
}

void MarginChartPage::beforePrint()
{
    lines_.clear();
    scales_.clear();
    // Kept as a member because chartChoiceAt needs the sections in exactly the order in which the
    // rows were printed.
    shown_ = chartSections(compute_());
    const std::vector<ChartSection>& sections = shown_;
    for (std::size_t s = 0; s < sections.size(); ++s) {
        // An empty section gets a scale too, so that a scale's index stays equal to the section
        // number written as SECAO.
        scales_.push_back(BarScale::of(sections[s], kChartLeft, kChartWidth));
        for (const Line& l : sections[s].lines)
            lines_.addRow({Value::decimal(Decimal::fromInteger(1)), Value::decimal(Decimal::fromInteger(qint64(s))),
                           Value::string(sections[s].titulo), Value::string(l.descricao),
                           Value::decimal(l.atual.vendaLiquida), Value::decimal(l.atual.margem),
                           Value::decimal(l.atual.margemPercentual())});
    }
    // With no rows there is no chart to make room for, so the header items stay visible.
    if (lines_.rowCount() > 0)
        header_.hide();
}

// The line's bars on its section's scale; a loss in its own colour.
void MarginChartPage::placeBars()
{
    // SECAO is the section index written by beforePrint; at() throws if scales_ and lines_ no
    // longer belong together.
    const auto section = std::size_t(lines_.value(u"SECAO").toDecimal().toDouble());
    const BarScale& scale = scales_.at(section);
    const Decimal net = lines_.value(u"VENDA_LIQUIDA").toDecimal();
    const Decimal margin = lines_.value(u"MARGEM").toDecimal();
    const auto [netLeft, netWidth] = scale.bar(net);
    const auto [marginLeft, marginWidth] = scale.bar(margin);
    netBar_->setGeometry({netLeft, 0.7, netWidth, kBarHeight});
    marginBar_->setGeometry({marginLeft, 3.7, marginWidth, kBarHeight});
    // The box is reused for every row, so the normal colour has to be set again after a loss.
    marginBar_->setFill(margin.isNegative() ? kLossColour : kMarginColour);
    // The axis is 0.2 mm wide; moving it left by half of that centres it on zero.
    axis_->setGeometry({scale.axis - 0.1, 0, 0.2, 7.0});
}

} // namespace korva::comparison
