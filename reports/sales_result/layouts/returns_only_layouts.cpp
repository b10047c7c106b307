/*
 * Sets up and prints the three statements that consist of nothing but a returns list. A fixed
 * Design per variant supplies names, query, positions and list options; the constructor turns it
 * into a page header, a list from addReturnsList() and the reconciliation pages of the base class.
 * While printing, the report calls back at its start and before each type footer to bring the
 * header, the reason bands and the type caption up to date. drillDown() later maps a printed total
 * back to rows of the same source.
 */
#include "reports/sales_result/layouts/returns_only_layouts.h"

#include "data/query.h"

namespace korva {

using namespace report;

// All that differs between the variants, apart from the reconciliation statement, which the
// constructor picks by enum value.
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
    return compactTotals(false, bold, periodTotals ? Font::arial(5) : bold);
}

// The three designs are static and are all built on the first call, whichever is asked for. The
// references returned stay valid until the program ends, so the constructor can call this
// repeatedly at no cost.
const ReturnsOnlyLayout::Design& designOf(ReturnsOnly which)
{
    using D = ReturnsOnlyLayout::Design;
    const Font bold7 = Font::arial(7).bolded();
    const Font bold8 = Font::arial(8).bolded();
    // The only variant with headings in each type header, and the only one whose list total is
    // summed from its lines.
    static const D analitico{
        .name = QStringLiteral("ppReportDevAnalitico"),
        .source = QStringLiteral("Q_Devolucoes"),
        .captions = {.company = QStringLiteral("ppLabel540"),
                     .productLine = QStringLiteral("ppLabel905"),
                     .priceTable = QStringLiteral("ppTabelaPrecoDevAnalitico")},
        .currency = {.tabelaHeading = QStringLiteral("ppLabel864"),
                     .heading = QStringLiteral("ppLabel800"),
                     .field = QStringLiteral("ppDBText422")},
        .frame = {.headerHeight = 55.0, .rightValues = 170.1, .salesBox = 110.0, .footerHeight = 5.0},
        .barTop = 50.3,
        .list = {.wording = ReturnsWording::Analytic,
                 .headingsPerType = HeadingRows{.tops = {0.8, 3.7, 6.6}, .rule = 10.1},
                 .typeFont = bold7,
                 .reasonLeft = 10.8,
                 .reasonFont = bold7,
                 .reasonLines = ReasonLines::KeptTogether,
                 .clientGroups = ClientGroups::None,
                 .totals = totals(false),
                 .periodTotals = false,
                 .bonificacaoEnd = std::nullopt}};
    // With no headings per type, the page header has to hold them: it is 65.1 high, and the
    // heading rule lies at 64.3.
    static const D sintetico{
        .name = QStringLiteral("ppReportDevSintetico"),
        .source = QStringLiteral("Q_DevolucaoSintetico"),
        .captions = {.company = QStringLiteral("ppLabel607"),
                     .productLine = QStringLiteral("ppLabel907"),
                     .priceTable = QStringLiteral("ppTabelaPrecoDevSintetico")},
        .currency = {.tabelaHeading = QStringLiteral("ppLabel867"),
                     .heading = QStringLiteral("ppLabel804"),
                     .field = QStringLiteral("ppDBText427")},
        .frame = {.headerHeight = 65.1, .rightValues = 167.7, .salesBox = 110.0, .footerHeight = 5.0},
        .barTop = 50.0,
        .list = {.wording = ReturnsWording::ByProduct,
                 .headingsPerType = std::nullopt,
                 .typeFont = bold7,
                 .reasonLeft = 8.2,
                 .reasonFont = bold7,
                 .reasonLines = ReasonLines::KeptTogether,
                 .clientGroups = ClientGroups::None,
                 .totals = totals(true),
                 .periodTotals = true,
                 .bonificacaoEnd = 215.9}};
    // The client groups lie inside the reasons here, and the list total leaves out BONIFICACAO
    // because no place is given for it.
    static const D sinteticoCliente{
        .name = QStringLiteral("ppReportDevSinteticoCliente"),
        .source = QStringLiteral("Q_DevolucaoSinteticoCliente"),
        .captions = {.company = QStringLiteral("ppLabel685"),
                     .productLine = QStringLiteral("ppLabel909"),
                     .priceTable = QStringLiteral("ppTabelaPrecoDevSinteticoCliente")},
        .currency = {.tabelaHeading = QStringLiteral("ppLabel870"),
                     .heading = QStringLiteral("ppLabel807"),
                     .field = QStringLiteral("ppDBText434")},
        .frame = {.headerHeight = 65.4, .rightValues = 175.9, .salesBox = 112.0, .footerHeight = 5.0},
        .barTop = 50.0,
        .list = {.wording = ReturnsWording::ByClient,
                 .headingsPerType = std::nullopt,
                 .typeFont = bold8,
                 .reasonLeft = 6.1,
                 .reasonFont = bold8,
                 .reasonLines = ReasonLines::KeptTogether,
                 .clientGroups = ClientGroups::InsideReason,
                 .totals = totals(true),
                 .periodTotals = true,
                 .bonificacaoEnd = std::nullopt}};
    switch (which) {
    case ReturnsOnly::Analitico: return analitico;
    case ReturnsOnly::Sintetico: return sintetico;
    // Leaves the switch for the return below, so every path returns a design.
    case ReturnsOnly::SinteticoCliente: break;
    }
    return sinteticoCliente;
}

} // namespace

// The frame is added to the base class's report_ while header_ is being initialised, so the page
// header already has its items when the body starts. print_ is a reference into the context, and
// the print data must outlive the layout.
ReturnsOnlyLayout::ReturnsOnlyLayout(const LayoutContext& context, ReturnsOnly which)
    : StatementLayout(designOf(which).name, designOf(which).captions, {designOf(which).currency}),
      print_(*context.print), source_(context.query(designOf(which).source)),
      header_(addPageFrame(report_, designOf(which).frame, designOf(which).captions), print_, context.logo)
{
    const Design& design = designOf(which);
    report_.setDataSource(&source_);
    // The callbacks capture this, so the layout must stay at the same address for as long as its
    // report can print.
    report_.setBeforePrint([this] { reportBeforePrint(); });

    Band& header = report_.pageHeader();
    // Counted before the bar is added, this is the index of the first header item that belongs to
    // the layout and not to the frame. Taken any later, it would miss the bar.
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
    // Indexed by the enum's value, so the entries must keep the order of ReturnsOnly: Sintetico is
    // 1 and picks ReturnsByProduct.
    static const reconciliation::Statement kStatements[] = {reconciliation::Statement::ReturnsAnalytic,
                                                            reconciliation::Statement::ReturnsByProduct,
                                                            reconciliation::Statement::ReturnsByClient};
    addReconciliation(context, kStatements[int(which)], design.source, bar);
}

void ReturnsOnlyLayout::reportBeforePrint()
{
    header_.atReportStart();
    restoreReconciliationHeader();
    // Read from the filters at print time, so the reason split needs no rebuilding of the bands.
    list_.reason->setVisible(print_.filters.quebraMotivoDevolucao);
    // No page-header step here: the boxes are set once.
    header_.setSalesChecks();
}

// One label serves the footers of all types, so its text is set anew from the source before each
// of them.
void ReturnsOnlyLayout::typeFooterBeforePrint() { list_.typeCaption->setText(typeTotalCaption(source_)); }

std::optional<DrillDown> ReturnsOnlyLayout::drillDown(const report::LineRows& line, double)
{
    // A closed query or a line without rows has nothing to show.
    if (!source_.query().active() || line.empty())
        return std::nullopt;
    // The last argument is true only for the list's total in a layout that prints period totals.
    // In Analitico it is false even for that line, because its total is the sum of the rows.
    return returnsLine(source_, line.id, line.first, line.last,
                       TraceId(line.id) == TraceId::ReturnsBlock && periodTotals_);
}

} // namespace korva
