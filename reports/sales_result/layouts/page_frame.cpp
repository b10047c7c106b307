/*
 * Lays out the page header and footer that the statement's layouts share, then fills in the header
 * parts that are not fields. addPageFrame places the items at millimetre positions, some shifted
 * by the layout's FramePlacement, and hands back a PageFrame of pointers to the items it added.
 * HeaderSteps keeps that frame and writes the logo, head office, currency line, document info and
 * sales boxes through it without null checks. The frame must therefore be built first, and the
 * layout must outlive the steps.
 */
#include "reports/sales_result/layouts/page_frame.h"

#include "reports/sales_result/layouts/header_lookups.h"
#include "reports/sales_result/layouts/layout_formats.h"

#include <QLocale>

#include <pwd.h>
#include <unistd.h>

namespace korva {

using namespace report;

namespace {

constexpr double kRowHeight = 3.4;
constexpr double kLeftCaptionEnd = 22.8;
constexpr double kLeftValues = 23.8;
constexpr double kCaptionGap = 1.2; // between a right-hand caption and its value
constexpr double kVen50Left = 269.1;

const Font& captionFont()
{
    static const Font font = Font::arial(7).italicized();
    return font;
}

const Font& valueFont()
{
    static const Font font = Font::arial(7).bolded();
    return font;
}

// One row of the two filter columns; the values are fields of the main
// source unless the returned labels are filled in by the run or the steps.
class FilterRows {
public:
    FilterRows(Band& header, const FramePlacement& placement) : header_(header), right_(placement.rightValues) {}

    // A value runs no further than its box: a long name ends in "…".
    static Label& elided(Label& value)
    {
        value.setElide(true);
        return value;
    }
    void leftCaption(double top, const QString& caption)
    {
        header_.addLabel({0, top, kLeftCaptionEnd, kRowHeight}, caption, captionFont(), Align::Right);
    }
    void rightCaption(double top, const QString& caption) { rightCaptionLabel(top, caption); }
    Label& rightCaptionLabel(double top, const QString& caption)
    {
        // The 40 mm box ends 1.2 mm left of the values and its text is right-aligned, so captions
        // of different lengths end on one edge. With the values at 168.5 the box runs from 127.3
        // to 167.3.
        return header_.addLabel({right_ - kCaptionGap - 40, top, 40, kRowHeight}, caption, captionFont(), Align::Right);
    }
    void leftField(double top, const QString& field)
    {
        // The box ends at 107.8, just short of the sales boxes, which start at 109.7 by default;
        // widening it would run long names into them.
        header_.addField({kLeftValues, top, 84, kRowHeight}, field, valueFont()).setElide(true);
    }
    Label& leftLabel(double top, const QString& text)
    {
        return elided(header_.addLabel({kLeftValues, top, 84, kRowHeight}, text, valueFont()));
    }
    void rightField(double top, const QString& field, const QString& format = {})
    {
        header_.addField({right_, top, rightWidth(), kRowHeight}, field, valueFont(), Align::Left, format)
            .setElide(true);
    }
    Label& rightLabel(double top, const QString& text)
    {
        return elided(header_.addLabel({right_, top, rightWidth(), kRowHeight}, text, valueFont()));
    }
    void period(double top)
    {
        // Three boxes side by side form "date a date". With right_ at 168.5 they cover 168.5 to
        // 186.5, 186.8 to 188.8 and 188.9 to 208.9, so a wider date format needs all three offsets
        // moved.
        header_.addField({right_, top, 18.0, kRowHeight}, QStringLiteral("P_DATA_INICIAL"), valueFont(), Align::Left,
                         formats::kDate);
        header_.addLabel({right_ + 18.3, top, 2.0, kRowHeight}, QStringLiteral("a"), valueFont());
        header_.addField({right_ + 20.4, top, 20.0, kRowHeight}, QStringLiteral("P_DATA_FINAL"), valueFont(),
                         Align::Left, formats::kDate);
    }

private:
    // Right-hand values stop 0.5 mm before the "VEN50" box: with right_ at 168.5 they are 100.1 mm
    // wide. A layout that moves its values right narrows them by the same amount.
    double rightWidth() const { return kVen50Left - 0.5 - right_; }

    Band& header_;
    double right_;
};

void addTitleBlock(Band& header)
{
    header.addLabel({179.0, 15.9, 104.6, 7.0}, QStringLiteral("Demonstrativo de Resultado de Venda"),
                    Font::arial(16).bolded(), Align::Right);
    header.addHorizontalLine(0, 24.9, kPageWidth, Pen{Qt::black, 0.75});
    header.addBox({kVen50Left, 43.9, 15.9, 6.3}, QColor(0xEE, 0xEE, 0xEE));
    header.addLabel({kVen50Left, 44.6, 15.9, 5.0}, QStringLiteral("VEN50"), Font::arial(11).bolded(), Align::Right);
}

CheckBoxItem& addSalesBox(Band& header, double left, double top, const QString& caption)
{
    // A 2.6 mm box set 0.4 mm down is centred in the 3.4 mm row, level with its caption.
    CheckBoxItem& box = header.addCheckBox({left, top + 0.4, 2.6, 2.6});
    header.addLabel({left + 3.0, top, 14.0, kRowHeight}, caption, Font::arial(7));
    return box;
}

void addFooter(Band& footer, double height, double userLeft)
{
    const Font font = Font::arial(8);
    footer.setHeight(height);
    footer.addHorizontalLine(0, 0, kPageWidth, Pen{Qt::black, 0.75});
    footer.addLabel({0, 0.5, 60, 3.6}, QStringLiteral("VELQUORA Software"), font);
    // At the default userLeft of 89.7 this ends at 179.7. A userLeft above 97.1 would run the box
    // into "Emissão:" at 187.1.
    footer.addField({userLeft, 0.5, 90, 3.6}, QStringLiteral("USUARIO"), font);
    footer.addLabel({187.1, 0.5, 15, 3.6}, QStringLiteral("Emissão:"), font);
    footer.addSystem({202.4, 0.5, 30, 3.6}, SystemValue::PrintDateTime, font, Align::Left, formats::kPrintTime);
    footer.addLabel({262.2, 0.5, 12, 3.6}, QStringLiteral("Página:"), font);
    footer.addSystem({272.4, 0.5, 7.5, 3.6}, SystemValue::PageNumber, font, Align::Right);
}

} // namespace

PageFrame addPageFrame(Report& layout, const FramePlacement& placement, const CaptionNames& names)
{
    layout.pageSetup() = PageSetup::a4(Orientation::Landscape);
    Band& header = layout.pageHeader();
    header.setHeight(placement.headerHeight);
    PageFrame frame;
    frame.layout = &layout;
    // The frame keeps the addresses of items the bands own, here and below, so none of them may be
    // removed or replaced while the steps are in use.
    frame.logo = &header.addImage({3.2, 0.8, 37.6, 23.5});
    addTitleBlock(header);

    FilterRows rows(header, placement);
    // One top per filter row, shared by both columns so that their captions line up. The steps
    // vary between 3.2 and 3.5 mm; the last row ends at 46.3 + 3.4 = 49.7, exactly where the
    // closing rule is drawn.
    const double tops[] = {25.9, 29.4, 32.8, 36.2, 39.4, 42.9, 46.3};
    rows.leftCaption(tops[0], QStringLiteral("Empresa:"));
    // "<Todas>" prints unless the run writes a company over it; the name is how the label is told
    // apart from the others, and it differs between layouts.
    rows.leftLabel(tops[0], QStringLiteral("<Todas>")).setName(names.company);
    rows.rightCaption(tops[0], QStringLiteral("Almoxarifado Custo:"));
    rows.rightField(tops[0], QStringLiteral("P_CODIGO_ALMOXARIFADO"));
    rows.leftCaption(tops[1], QStringLiteral("Agente:"));
    rows.leftField(tops[1], QStringLiteral("P_CODIGO_REPRESENTANTE"));
    rows.rightCaption(tops[1], QStringLiteral("Período:"));
    rows.period(tops[1]);
    rows.leftCaption(tops[2], QStringLiteral("Matriz:"));
    frame.headOffice = &rows.leftLabel(tops[2], QStringLiteral("<Todas>"));
    frame.currencyCaption = &rows.rightCaptionLabel(tops[2], QStringLiteral("Moeda convertida:"));
    // Starts empty; the text and its caption are both set at report start, when the conversion
    // currency is known.
    frame.currencyText = &rows.rightLabel(tops[2], QString());
    rows.leftCaption(tops[3], QStringLiteral("Cliente:"));
    rows.leftField(tops[3], QStringLiteral("P_CODIGO_CLIENTE"));
    rows.rightCaption(tops[3], QStringLiteral("Região Venda:"));
    rows.rightField(tops[3], QStringLiteral("P_REGIAO_VENDA"));
    rows.leftCaption(tops[4], QStringLiteral("Pedido:"));
    rows.leftField(tops[4], QStringLiteral("P_SEQUENCIAL_PEDIDO"));
    rows.rightCaption(tops[4], QStringLiteral("Categoria Pedido:"));
    rows.rightField(tops[4], QStringLiteral("P_CATEGORIA_PEDIDO"));
    rows.leftCaption(tops[5], QStringLiteral("Linha:"));
    rows.leftLabel(tops[5], QStringLiteral("<Todos>")).setName(names.productLine);
    rows.rightCaption(tops[5], QStringLiteral("Tipo Cliente:"));
    rows.rightField(tops[5], QStringLiteral("P_TIPO_CLIENTE"));
    rows.leftCaption(tops[6], QStringLiteral("Produto:"));
    rows.leftField(tops[6], QStringLiteral("P_CODIGO_PRODUTO"));
    rows.rightCaption(tops[6], QStringLiteral("Tabela Preço:"));
    rows.rightLabel(tops[6], QStringLiteral("<Todas>")).setName(names.priceTable);
    frame.vendas = &addSalesBox(header, placement.salesBox, tops[6], QStringLiteral("Vendas"));
    frame.transferencia = &addSalesBox(header, placement.salesBox + 15.1, tops[6], QStringLiteral("Transferência"));

    if (placement.closingRule)
        header.addHorizontalLine(0, 49.7, kPageWidth, Pen{Qt::black, 0.75});

    addFooter(layout.pageFooter(), placement.footerHeight, placement.userLeft);
    return frame;
}

void HeaderSteps::atReportStart()
{
    loadLogoOnce();
    frame_.headOffice->setText(headOfficeCaption(print_->header));
    // Facts already held by the print state are used as they are; the database is asked only when
    // there are none.
    const CurrencyFacts facts = print_->currencyFacts ? *print_->currencyFacts : lookUpCurrencyFacts(print_->filters);
    const CurrencyLine line = currencyLine(print_->filters, print_->header, facts, NumberSymbols::of(QLocale()));
    frame_.currencyCaption->setText(line.caption);
    frame_.currencyText->setText(line.text);
    const QString day = QStringLiteral("dd/MM/yyyy");
    // The effective user of the process, not the USUARIO field of the footer. getpwuid returns
    // null for a user id without an account entry, and the author is then left empty.
    const passwd* user = getpwuid(geteuid());
    frame_.layout->setDocumentInfo(
        {QStringLiteral("Demonstrativo de Resultado de Venda"),
         QStringLiteral("Período: %1 a %2")
             .arg(print_->filters.dataInicial.toString(day), print_->filters.dataFinal.toString(day)),
         user ? QString::fromLocal8Bit(user->pw_name) : QString()});
}

void HeaderSteps::setSalesChecks()
{
    // When rdjVendas gives no answer for the boxes, both keep the state they had.
    if (const auto checks = salesChecks(print_->filters.vendas)) {
        frame_.vendas->setChecked(checks->vendas);
        frame_.transferencia->setChecked(checks->transferencia);
    }
}

void HeaderSteps::loadLogoOnce()
{
    ImageItem& logo = *frame_.logo;
    // A hidden logo returns before the tag is set, so it can still be loaded at a later start once
    // it is visible.
    if (!logo.isVisible() || logo.tag() != 0)
        return;
    // Marked before the attempt, not after it: if logo_() throws or yields no bytes, the next
    // report start does not try again.
    logo.setTag(1);
    try {
        if (logo_)
            if (const auto bytes = logo_())
                logo.setImageData(*bytes);
    } catch (...) {
        // The header prints without a logo.
    }
}

} // namespace korva
