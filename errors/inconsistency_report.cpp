/*
 * Lays out the printed list of accounting inconsistencies in millimetres and sends it to the
 * printer. The constructor ties the report to the window's query and builds the page header, the
 * row and the page footer. Company and period stay blank until printing starts, when a callback
 * copies them from the window. The report refers to the window and its query throughout, so both
 * must stay alive while it is in use.
 */
#include "errors/inconsistency_report.h"

#include "errors/inconsistency_window.h"

#include "report_engine/printer_device.h"
#include "report_engine/text_measurer.h"

namespace korva {

using namespace report;

namespace {

// 6.35 mm at the top and sides, 19.05 mm at the bottom.
constexpr PageSetup kPage = PageSetup::a4(Orientation::Portrait, Margins{6.35, 6.35, 6.35, 19.05});
// A4 is 210 mm wide; less 6.35 mm on each side, 197.3 mm remain for lines and columns.
constexpr double kWidth = kPage.printableWidth();
constexpr double kDetailHeight = 3.704;

// Labels as wide and high as their texts.
class FittedLabels {
public:
    explicit FittedLabels(Band& band) : band_(band) {}
    // Measures the text in the given font, so callers state only its position. An empty text would
    // get a box without width, which is why captions filled in later have boxes of their own.
    Label& add(double left, double top, const QString& text, const Font& font)
    {
        return band_.addLabel({left, top, measurer.width(font, text), measurer.lineHeight(font)}, text, font);
    }
    // Public so that the builders can take line heights from the same measurer.
    TextMeasurer measurer;

private:
    Band& band_;
};

} // namespace

InconsistencyReport::InconsistencyReport(TF_ProcessarContabilizacaoInconsistencia& window)
    : Relatorio(kPage), Q_Relatorio(window.Q_Inconsistencia), window_(window)
{
    // The report holds the address of a member and a callback that captures this; a copy would
    // still point into the original, so copying is deleted in the class.
    Relatorio.setDataSource(&Q_Relatorio);
    Relatorio.setBeforePrint([this] { RelatorioBeforePrint(); });
    buildHeader();
    buildDetail();
    buildFooter();
}

void InconsistencyReport::buildHeader()
{
    const Font caption = Font::arial(9);
    const Font heading = Font::arial(8);
    Band& header = Relatorio.pageHeader();
    FittedLabels labels(header);
    TextMeasurer& measurer = labels.measurer;
    header.setHeight(38.1);
    // Right-aligned in a box that ends at 99.748 + 97.102 = 196.85 mm, just inside the printable
    // width.
    header.addLabel({99.748, 11.377, 97.102, measurer.lineHeight(Font::arial(14).bolded())},
                    QStringLiteral("Relação Inconsistências Contabilização"), Font::arial(14).bolded(), Align::Right);
    header.addHorizontalLine(0, 18.256, kWidth);
    labels.add(0.794, 20.638, QStringLiteral("Empresa:"), caption);
    // The name is not known yet, so the box has a fixed width instead of a measured one. The
    // pointer is kept for RelatorioBeforePrint.
    pplbEmpresa = &header.addLabel({15.61, 20.638, 113.242, measurer.lineHeight(caption)}, {}, caption);
    pplbEmpresa->setName(QStringLiteral("pplbEmpresa"));
    labels.add(2.117, 25.4, QStringLiteral("Período:"), caption);
    pplbPeriodo = &header.addLabel({15.61, 25.4, 67.733, measurer.lineHeight(caption)}, {}, caption);
    pplbPeriodo->setName(QStringLiteral("pplbPeriodo"));
    header.addHorizontalLine(0, 32.808, kWidth);
    header.addHorizontalLine(0, 37.306, kWidth);

    // These positions go with the fields in buildDetail and must be moved together with them.
    // "Chave" starts well right of its field at 30.956 because the values are right-aligned,
    // ending at 30.956 + 17.463 = 48.419.
    const struct {
        double left;
        const char* text;
    } headings[] = {{0.794, "Empresa"},  {13.229, "Data"},      {40.217, "Chave"},
                    {49.477, "Espécie"}, {86.519, "Documento"}, {107.95, "Descrição"}};
    for (const auto& h : headings)
        labels.add(h.left, 33.338, QString::fromUtf8(h.text), heading);
}

void InconsistencyReport::buildDetail()
{
    const Font font = Font::arial(8);
    Band& detail = Relatorio.detail();
    detail.setHeight(kDetailHeight);
    // Field names are the query's column names; a renamed column has to be changed here as well.
    detail.addField({0.529, 0, 11.113, kDetailHeight}, QStringLiteral("CODIGO_EMPRESA"), font, Align::Right);
    detail.addField({13.229, 0, 16.933, kDetailHeight}, QStringLiteral("DATA"), font);
    detail.addField({30.956, 0, 17.463, kDetailHeight}, QStringLiteral("CHAVE"), font, Align::Right);
    // One line each, cut at the column's edge rather than run over the next
    // column: a box one line high prints only the first wrapped line.
    const double oneLine = TextMeasurer().lineHeight(font);
    detail.addField({49.213, 0, 35.983, oneLine}, QStringLiteral("ESPECIE"), font).setWordWrap(true);
    detail.addField({86.519, 0, 20.638, oneLine}, QStringLiteral("DOCUMENTO"), font).setWordWrap(true);
    // Prints the full error text, not the DESCRICAO column that the query cuts to 250 characters.
    // It wraps within its 85.461 mm and may stretch the row downwards.
    detail.addField({107.95, 0, 85.461, kDetailHeight}, QStringLiteral("DESCRICAO_ERRO"), font)
        .setWordWrap(true)
        .setStretch(true);
}

void InconsistencyReport::buildFooter()
{
    const Font font = Font::arial(9);
    Band& footer = Relatorio.pageFooter();
    FittedLabels labels(footer);
    TextMeasurer& measurer = labels.measurer;
    const double height = measurer.lineHeight(font);
    footer.setHeight(5.027);
    footer.addHorizontalLine(0, 0, kWidth);
    labels.add(0, 0.529, QStringLiteral("Korva - Sistemas Corporativos - RB"), font);
    labels.add(138.377, 0.529, QStringLiteral("Emissão:"), font);
    // The width is measured on a sample of the date's pattern; Arial's digits are equally wide, so
    // any date fits.
    footer.addSystem({153.723, 0.529, measurer.width(font, QStringLiteral("00/00/0000")), height},
                     SystemValue::PrintDateTime, font, Align::Left, QStringLiteral("dd/mm/yyyy"));
    labels.add(178.859, 0.529, QStringLiteral("Pag.:"), font);
    // Right-aligned on the margin: longer numbers grow to the left.
    footer.addSystem({194.998, 0.529, kWidth - 194.998, height}, SystemValue::PageNumber, font, Align::Right);
}

void InconsistencyReport::RelatorioBeforePrint()
{
    // Read at print time, so texts the window has changed since the report was built are the ones
    // printed. Both labels exist by then, as buildHeader ran in the constructor.
    pplbEmpresa->setText(window_.sEmpresaContabil);
    pplbPeriodo->setText(window_.sPeriodoContabil);
}

void printInconsistencies(TF_ProcessarContabilizacaoInconsistencia& window)
{
    // Built afresh for each printing and gone when the call returns.
    InconsistencyReport list(window);
    printWithDialog(list.Relatorio, &window);
}

} // namespace korva
