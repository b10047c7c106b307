#include "reports/sales_result/layouts/returns_list.h"

#include "reports/sales_result/layouts/page_frame.h"

namespace korva {

using namespace report;

namespace {

const QColor kLightGrey(0xE6, 0xE6, 0xE6);
constexpr double kTotalBand = 5.0;
constexpr double kSumsTop = 1.3;

} // namespace

ReturnsList addReturnsList(Section& list, const ReturnsColumns& columns, const ReturnsListLook& look,
                           const CurrencyColumnNames& currency)
{
    ReturnsList out;
    out.type = &list.addGroup(QStringLiteral("DESCRICAO_TIPO"));
    Band& typeHeader = out.type->header();
    typeHeader.setHeight(look.typeHeaderHeight);
    if (look.typeHeadings)
        columns.addHeadings(typeHeader, *look.typeHeadings, currency);
    typeHeader.addBox({0, look.typeBarTop, kPageWidth, 4.8}, kLightGrey);
    typeHeader.addField({1.9, look.typeBarTop + 0.5, 120, 3.6}, QStringLiteral("DESCRICAO_TIPO"), look.typeFont);

    out.reason = &list.addGroup(QStringLiteral("MOTIVO_DEVOLUCAO_BO"));
    out.reason->setKeepTogether(true);
    out.reason->header().setHeight(5.0);
    out.reason->header().addField({look.reasonLeft, 1.0, 120, 3.6}, QStringLiteral("MOTIVO_DEVOLUCAO_BO"),
                                  look.reasonFont);

    if (look.byClient) {
        Group& client = list.addGroup(QStringLiteral("DESCRICAO_CLIENTE"));
        client.header().setHeight(5.0);
        client.header().addLabel({0, 1.0, 12, 3.6}, QStringLiteral("Cliente:"), Font::arial(8).bolded());
        client.header().addField({12.5, 1.2, 150, 3.6}, QStringLiteral("DESCRICAO_CLIENTE"), Font::arial(7).bolded());
        addListTotal(client.footer(), columns, look, QStringLiteral("Total Cliente"));
        columns.addSums(client.footer(), kSumsTop, look.sumsFont, ReturnsColumns::SumFormats::Detail);
    }
    columns.addDetail(list.detail(), currency);

    addListTotal(out.reason->footer(), columns, look, QStringLiteral("Total Motivo Devolução"));
    columns.addSums(out.reason->footer(), kSumsTop, look.sumsFont, ReturnsColumns::SumFormats::Detail);

    out.typeCaption = &addListTotal(out.type->footer(), columns, look, QStringLiteral("Total Tipo Devolução"));
    columns.addSums(out.type->footer(), kSumsTop, look.sumsFont, ReturnsColumns::SumFormats::Detail);
    return out;
}

Label& addListTotal(Band& band, const ReturnsColumns& columns, const ReturnsListLook& look, const QString& caption)
{
    band.setHeight(kTotalBand);
    band.addHorizontalLine(0, 0.3, kPageWidth, Pen{Qt::black, 0.75});
    const Font font = Font::arial(7).bolded();
    if (look.captionsBeforeQuantity)
        return band.addLabel({0, 1.0, columns.quantityLeft() - 0.4, 3.4}, caption + QStringLiteral(":"), font,
                             Align::Right);
    return band.addLabel({0, 1.0, 45, 3.4}, caption, font);
}

void nameTypeTotal(Label& caption, const DataSource& source)
{
    caption.setText(QStringLiteral("Total ") + source.value(u"DESCRICAO_TIPO").toString() + QStringLiteral(":"));
}

} // namespace korva
