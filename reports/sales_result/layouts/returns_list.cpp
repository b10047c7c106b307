/*
 * Builds the bands of a returns list inside a section that the caller supplies: type, reason and,
 * where the design asks for it, client groups, the detail columns, and the totals. One
 * ReturnsColumns places the headings, the detail and the sums, so amounts stay under their
 * headings, while TotalBands gives the total bands their shared rule and caption. The caller gets
 * back pointers to the bands' parts that it adjusts while printing, and sets the type caption from
 * typeTotalCaption() before each type footer.
 */
#include "reports/sales_result/layouts/returns_list.h"

#include "reports/sales_result/layouts/drill_down.h"

#include "report_engine/data_source.h"
#include "reports/sales_result/layouts/layout_formats.h"
#include "reports/sales_result/layouts/page_frame.h"

namespace korva {

using namespace report;

namespace {

const QColor kLightGrey(0xE6, 0xE6, 0xE6);

// Holds references to the design's totals and to the columns, so both must outlive it;
// addReturnsList() keeps it only for the duration of its own call.
class TotalBands {
public:
    TotalBands(const ReturnsListDesign& design, const ReturnsColumns& columns)
        : style_(design.totals), columns_(columns)
    {
    }

    // A rule across the page and the band's caption.
    Label& caption(Band& band, double height, const QString& caption) const
    {
        band.setHeight(height);
        band.addHorizontalLine(0, style_.rule, kPageWidth, Pen{Qt::black, 0.75});
        const Font font = Font::arial(7).bolded();
        // The label starts at the margin and is as wide as the space before the quantity column
        // less 0.4, so right alignment ends the text just short of the figures: with quantity at
        // 60 it ends at 59.6.
        if (style_.colonBeforeQuantity)
            return band.addLabel({0, style_.captionTop, columns_.quantityLeft() - 0.4, 3.2}, caption + ':', font,
                                 Align::Right);
        return band.addLabel({0, style_.captionTop, 45, 3.4}, caption, font);
    }
    void sums(Band& band, double height, const QString& text) const
    {
        caption(band, height, text);
        columns_.addSums(band, style_.sumsTop, style_.sumsFont, ReturnsColumns::SumFormats::Detail);
    }

    const ReturnsListDesign::Totals& style() const { return style_; }

private:
    const ReturnsListDesign::Totals& style_;
    const ReturnsColumns& columns_;
};

void addTypeHeader(Band& header, const ReturnsListDesign& design, const ReturnsColumns& columns,
                   const CurrencyColumnNames& currency)
{
    // The bar moves down when headings are printed above it: a heading rule at 10.1 puts the bar
    // at 10.8 and makes the band 16.1 high. Without headings the bar stays at 0.5 in a band of
    // 6.3.
    double bar = 0.5;
    if (design.headingsPerType) {
        columns.addHeadings(header, *design.headingsPerType, currency);
        bar = design.headingsPerType->rule + 0.7;
    }
    header.setHeight(design.headingsPerType ? bar + 5.3 : 6.3);
    header.addBox({0, bar, kPageWidth, 4.8}, kLightGrey);
    header.addField({1.9, bar + 0.5, 120, 3.6}, QStringLiteral("DESCRICAO_TIPO"), design.typeFont);
}

void addClientGroup(Group& client, const TotalBands& totals)
{
    client.header().setHeight(5.0);
    client.header().addLabel({0, 1.0, 12, 3.6}, QStringLiteral("Cliente:"), Font::arial(8).bolded());
    client.header().addField({12.5, 1.2, 150, 3.6}, QStringLiteral("DESCRICAO_CLIENTE"), Font::arial(7).bolded());
    // The client footer has no height of its own in the design and takes the reason footer's.
    totals.sums(client.footer(), totals.style().reasonHeight, QStringLiteral("Total Cliente"));
    client.footer().setTraceId(std::uint16_t(TraceId::ReturnsClient));
}

void addListTotal(Band& summary, const ReturnsListDesign& design, const ReturnsColumns& columns,
                  const TotalBands& totals)
{
    const auto& style = design.totals;
    totals.caption(summary, style.listHeight, QStringLiteral("Total Devoluções/Bonificações"));
    if (!design.periodTotals) {
        columns.addSums(summary, style.sumsTop, style.listSumsFont, ReturnsColumns::SumFormats::Totals);
        return;
    }
    columns.addPeriodTotals(summary, style.sumsTop, style.listSumsFont);
    // BONIFICACAO is printed only along with the source's period totals; a place set without them
    // has no effect. The place is the right edge, so 215.9 gives a field from 203.9 to 215.9.
    if (design.bonificacaoEnd)
        summary.addField({*design.bonificacaoEnd - 12.0, style.sumsTop, 12.0, 3.2}, QStringLiteral("BONIFICACAO"),
                         style.listSumsFont, Align::Right, formats::kTwo);
}

} // namespace

ReturnsList addReturnsList(Section& section, const ReturnsListDesign& design, const CurrencyColumnNames& currency)
{
    const ReturnsColumns columns(returnsLook(design.wording));
    const TotalBands totals(design, columns);
    ReturnsList list;

    // A list that runs onto another page shows there whose lines these are.
    Group& type = section.addGroup(QStringLiteral("DESCRICAO_TIPO"));
    type.setRepeatHeader(true);
    list.type = &type;
    addTypeHeader(type.header(), design, columns, currency);

    // Groups are added from the outside in: type, then reason, then client.
    list.reason = &section.addGroup(QStringLiteral("MOTIVO_DEVOLUCAO_BO"));
    list.reason->setKeepTogether(design.reasonLines == ReasonLines::KeptTogether);
    list.reason->setRepeatHeader(true);
    list.reason->header().setHeight(5.0);
    list.reason->header().addField({design.reasonLeft, 1.0, 120, 3.6}, QStringLiteral("MOTIVO_DEVOLUCAO_BO"),
                                   design.reasonFont);
    if (design.clientGroups == ClientGroups::InsideReason)
        addClientGroup(section.addGroup(QStringLiteral("DESCRICAO_CLIENTE")), totals);

    columns.addDetail(section.detail(), currency);

    totals.sums(list.reason->footer(), design.totals.reasonHeight, QStringLiteral("Total Motivo Devolução"));
    // The text is only a starting value. The label is handed back so that the layout can put the
    // type's own description in it.
    list.typeCaption = &totals.caption(type.footer(), design.totals.typeHeight, QStringLiteral("Total Tipo Devolução"));
    columns.addSums(type.footer(), design.totals.sumsTop, design.totals.sumsFont, ReturnsColumns::SumFormats::Detail);
    addListTotal(section.summary(), design, columns, totals);
    // The ids tell a layout's drillDown() which total a printed line belongs to.
    list.reason->footer().setTraceId(std::uint16_t(TraceId::ReturnsReason));
    type.footer().setTraceId(std::uint16_t(TraceId::ReturnsType));
    section.summary().setTraceId(std::uint16_t(TraceId::ReturnsBlock));
    return list;
}

QString typeTotalCaption(const DataSource& source)
{
    // The colon is part of the text because setting it replaces the whole caption, including a
    // colon added by TotalBands. A type "Bonificação" gives "Total Bonificação:".
    return QStringLiteral("Total ") + source.value(u"DESCRICAO_TIPO").toString() + QStringLiteral(":");
}

} // namespace korva
