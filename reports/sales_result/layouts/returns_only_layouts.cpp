#include "reports/sales_result/layouts/returns_only_layouts.h"

#include "data/query.h"
#include "reports/sales_result/layouts/layout_formats.h"

namespace korva {

using namespace report;

struct ReturnsOnlyLayout::Design {
    QString name;
    QString source;
    CaptionNames captions;
    CurrencyColumnNames currency;
    FramePlacement frame;
    ReturnsWording wording;
    double barTop;               // "Devoluções / Bonificações" at the page header's foot
    bool headingsOnEveryPage;    // in the page header, else in each type header
    Font typeFont;
    double reasonLeft;
    Font reasonFont;
    bool byClient;
    bool periodTotals;           // the summary prints the source's own totals
    bool bonificacao;            // and BONIFICACAO beside them
};

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);

const ReturnsOnlyLayout::Design& designOf(ReturnsOnly which)
{
    using D = ReturnsOnlyLayout::Design;
    static const D analitico{QStringLiteral("ppReportDevAnalitico"), QStringLiteral("Q_Devolucoes"),
                             {QStringLiteral("ppLabel540"), QStringLiteral("ppLabel905"),
                              QStringLiteral("ppTabelaPrecoDevAnalitico")},
                             {QStringLiteral("ppLabel864"), QStringLiteral("ppLabel800"), QStringLiteral("ppDBText422")},
                             FramePlacement{55.0, 170.1, 110.0, 5.0}, ReturnsWording::Analytic, 50.3, false,
                             Font::arial(7).bolded(), 10.8, Font::arial(7).bolded(), false, false, false};
    static const D sintetico{QStringLiteral("ppReportDevSintetico"), QStringLiteral("Q_DevolucaoSintetico"),
                             {QStringLiteral("ppLabel607"), QStringLiteral("ppLabel907"),
                              QStringLiteral("ppTabelaPrecoDevSintetico")},
                             {QStringLiteral("ppLabel867"), QStringLiteral("ppLabel804"), QStringLiteral("ppDBText427")},
                             FramePlacement{65.1, 167.7, 110.0, 5.0}, ReturnsWording::ByProduct, 50.0, true,
                             Font::arial(7).bolded(), 8.2, Font::arial(7).bolded(), false, true, true};
    static const D sinteticoCliente{QStringLiteral("ppReportDevSinteticoCliente"),
                                    QStringLiteral("Q_DevolucaoSinteticoCliente"),
                                    {QStringLiteral("ppLabel685"), QStringLiteral("ppLabel909"),
                                     QStringLiteral("ppTabelaPrecoDevSinteticoCliente")},
                                    {QStringLiteral("ppLabel870"), QStringLiteral("ppLabel807"),
                                     QStringLiteral("ppDBText434")},
                                    FramePlacement{65.4, 175.9, 112.0, 5.0}, ReturnsWording::ByClient, 50.0, true,
                                    Font::arial(8).bolded(), 6.1, Font::arial(8).bolded(), true, true, false};
    switch (which) {
    case ReturnsOnly::Analitico: return analitico;
    case ReturnsOnly::Sintetico: return sintetico;
    case ReturnsOnly::SinteticoCliente: break;
    }
    return sinteticoCliente;
}

void addBar(Band& band, double top, const QColor& fill, const QString& caption, const Font& font)
{
    band.addBox({0, top, kPageWidth, 4.8}, fill);
    band.addLabel({1.9, top + 0.5, 120, 3.6}, caption, font);
}

} // namespace

ReturnsOnlyLayout::ReturnsOnlyLayout(const LayoutContext& context, ReturnsOnly which)
    : StatementLayout(designOf(which).name, designOf(which).captions, {designOf(which).currency}),
      print_(*context.print),
      source_(context.query(designOf(which).source)),
      header_(addPageFrame(report_, designOf(which).frame, designOf(which).captions), print_, context.logo)
{
    const Design& design = designOf(which);
    const ReturnsColumns columns(returnsLook(design.wording));
    report_.setDataSource(&source_);
    report_.setBeforePrint([this] { reportBeforePrint(); });

    Band& header = report_.pageHeader();
    addBar(header, design.barTop, kSilver, QStringLiteral("Devoluções / Bonificações"), Font::arial(8).bolded());
    if (design.headingsOnEveryPage)
        columns.addHeadings(header, HeadingRows{{55.6, 58.5, 61.1}, 64.3}, design.currency);

    buildGroups(design, columns);

    Band& summary = report_.summary();
    addListTotal(summary, columns, ReturnsListLook{}, QStringLiteral("Total Devoluções/Bonificações"));
    if (design.periodTotals) {
        columns.addPeriodTotals(summary, 1.3, Font::arial(5));
        if (design.bonificacao)
            summary.addField({203.9, 1.3, 12.0, 3.2}, QStringLiteral("BONIFICACAO"), Font::arial(5), Align::Right,
                             formats::kTwo);
    } else {
        columns.addSums(summary, 1.3, Font::arial(5).bolded(), ReturnsColumns::SumFormats::Totals);
    }
}

void ReturnsOnlyLayout::buildGroups(const Design& design, const ReturnsColumns& columns)
{
    ReturnsListLook look;
    if (!design.headingsOnEveryPage) {
        look.typeHeadings = HeadingRows{{0.8, 3.7, 6.6}, 10.1};
        look.typeBarTop = 10.8;
        look.typeHeaderHeight = 16.1;
    }
    look.typeFont = design.typeFont;
    look.reasonLeft = design.reasonLeft;
    look.reasonFont = design.reasonFont;
    look.byClient = design.byClient;
    look.sumsFont = Font::arial(5).bolded();
    list_ = addReturnsList(report_, columns, look, design.currency);
    list_.type->footer().setBeforePrint([this] { typeFooterBeforePrint(); });
}

void ReturnsOnlyLayout::reportBeforePrint()
{
    header_.atReportStart();
    list_.reason->setVisible(print_.filtros.quebraMotivoDevolucao);
    // No page-header step here: the boxes are set once.
    header_.setSalesChecks();
}

void ReturnsOnlyLayout::typeFooterBeforePrint()
{
    nameTypeTotal(*list_.typeCaption, source_);
}

} // namespace korva
