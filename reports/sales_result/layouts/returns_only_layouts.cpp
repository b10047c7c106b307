#include "reports/sales_result/layouts/returns_only_layouts.h"

#include "data/query.h"

namespace korva {

using namespace report;

struct ReturnsOnlyLayout::Design {
    QString name;
    QString source;
    CaptionNames captions;
    CurrencyColumnNames currency;
    FramePlacement frame;
    double barTop; // "Devoluções / Bonificações" at the page header's foot
    ReturnsListDesign list;
};

namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);

// Totals at the left margin without a colon, in Arial 5 bold; the list's
// own total in bold when summed, plain when read from the source.
ReturnsListDesign::Totals totals(bool periodTotals)
{
    const Font bold = Font::arial(5).bolded();
    return {5.0, 5.0, 5.0, 0.3, 1.0, 1.3, false, bold, periodTotals ? Font::arial(5) : bold};
}

const ReturnsOnlyLayout::Design& designOf(ReturnsOnly which)
{
    using D = ReturnsOnlyLayout::Design;
    const Font bold7 = Font::arial(7).bolded();
    const Font bold8 = Font::arial(8).bolded();
    static const D analitico{
        QStringLiteral("ppReportDevAnalitico"),
        QStringLiteral("Q_Devolucoes"),
        {QStringLiteral("ppLabel540"), QStringLiteral("ppLabel905"), QStringLiteral("ppTabelaPrecoDevAnalitico")},
        {QStringLiteral("ppLabel864"), QStringLiteral("ppLabel800"), QStringLiteral("ppDBText422")},
        FramePlacement{55.0, 170.1, 110.0, 5.0},
        50.3,
        {ReturnsWording::Analytic, HeadingRows{{0.8, 3.7, 6.6}, 10.1}, bold7, 10.8, bold7, true, false, totals(false),
         false, std::nullopt}};
    static const D sintetico{
        QStringLiteral("ppReportDevSintetico"),
        QStringLiteral("Q_DevolucaoSintetico"),
        {QStringLiteral("ppLabel607"), QStringLiteral("ppLabel907"), QStringLiteral("ppTabelaPrecoDevSintetico")},
        {QStringLiteral("ppLabel867"), QStringLiteral("ppLabel804"), QStringLiteral("ppDBText427")},
        FramePlacement{65.1, 167.7, 110.0, 5.0},
        50.0,
        {ReturnsWording::ByProduct, std::nullopt, bold7, 8.2, bold7, true, false, totals(true), true, 215.9}};
    static const D sinteticoCliente{
        QStringLiteral("ppReportDevSinteticoCliente"),
        QStringLiteral("Q_DevolucaoSinteticoCliente"),
        {QStringLiteral("ppLabel685"), QStringLiteral("ppLabel909"),
         QStringLiteral("ppTabelaPrecoDevSinteticoCliente")},
        {QStringLiteral("ppLabel870"), QStringLiteral("ppLabel807"), QStringLiteral("ppDBText434")},
        FramePlacement{65.4, 175.9, 112.0, 5.0},
        50.0,
        {ReturnsWording::ByClient, std::nullopt, bold8, 6.1, bold8, true, true, totals(true), true, std::nullopt}};
    switch (which) {
    case ReturnsOnly::Analitico: return analitico;
    case ReturnsOnly::Sintetico: return sintetico;
    case ReturnsOnly::SinteticoCliente: break;
    }
    return sinteticoCliente;
}

} // namespace

ReturnsOnlyLayout::ReturnsOnlyLayout(const LayoutContext& context, ReturnsOnly which)
    : StatementLayout(designOf(which).name, designOf(which).captions, {designOf(which).currency}),
      print_(*context.print), source_(context.query(designOf(which).source)),
      header_(addPageFrame(report_, designOf(which).frame, designOf(which).captions), print_, context.logo)
{
    const Design& design = designOf(which);
    report_.setDataSource(&source_);
    report_.setBeforePrint([this] { reportBeforePrint(); });

    Band& header = report_.pageHeader();
    const std::size_t bar = header.items().size();
    header.addBox({0, design.barTop, kPageWidth, 4.8}, kSilver);
    header.addLabel({1.9, design.barTop + 0.5, 120, 3.6}, QStringLiteral("Devoluções / Bonificações"),
                    Font::arial(8).bolded());
    // The summarised lists print their headings once a page, under the bar.
    if (!design.list.headingsPerType)
        ReturnsColumns(returnsLook(design.list.wording))
            .addHeadings(header, HeadingRows{{55.6, 58.5, 61.1}, 64.3}, design.currency);

    list_ = addReturnsList(report_, design.list, design.currency);
    periodTotals_ = design.list.periodTotals;
    list_.type->footer().setBeforePrint([this] { typeFooterBeforePrint(); });
    static const reconciliation::Statement kStatements[] = {reconciliation::Statement::ReturnsAnalytic,
                                                            reconciliation::Statement::ReturnsByProduct,
                                                            reconciliation::Statement::ReturnsByClient};
    addReconciliation(context, kStatements[int(which)], design.source, bar);
}

void ReturnsOnlyLayout::reportBeforePrint()
{
    header_.atReportStart();
    restoreReconciliationHeader();
    list_.reason->setVisible(print_.filtros.quebraMotivoDevolucao);
    // No page-header step here: the boxes are set once.
    header_.setSalesChecks();
}

void ReturnsOnlyLayout::typeFooterBeforePrint() { list_.typeCaption->setText(typeTotalCaption(source_)); }

std::optional<DrillDown> ReturnsOnlyLayout::drillDown(const report::LineRows& line, double)
{
    if (!source_.query().active() || line.empty())
        return std::nullopt;
    return returnsLine(source_, line.id, line.first, line.last,
                       TraceId(line.id) == TraceId::ReturnsBlock && periodTotals_);
}

} // namespace korva
