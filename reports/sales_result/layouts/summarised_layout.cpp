/*
 * Builds the two summarised sales statements, by product and by client, from one design table
 * each, and runs the steps that fill them while they print. The constructor lays out the bands
 * once; the report then calls the before-print steps back through lambdas. The main query drives
 * the detail, the returns query feeds a block in the summary, and by product a third query feeds
 * the product line grid below it. The summary step opens the returns query before it works out the
 * net line, because that line subtracts the returns from the sales.
 */
#include "reports/sales_result/layouts/summarised_layout.h"

#include "data/query.h"
#include "reports/sales_result/layouts/net_lines.h"
#include "reports/sales_result/layouts/product_line_grid.h"
#include "reports/sales_result/queries/query_binding.h"

namespace korva {

using namespace report;
using summarised::Statement;
using summarised::TotalLine;

// Holds what differs between the two statements: query names, item names, positions, fonts and
// options of the returns block. The build methods read it through design_, so a change meant for
// one statement belongs in its Design and not in a shared method.
struct SummarisedLayout::Design {
    Statement statement;
    QString name;
    // This and `returns` are passed to context.query, so they must be names the run can resolve;
    // `main` also goes to addReconciliation.
    QString main;
    QString returns;
    CaptionNames captions;
    CurrencyColumnNames salesCurrency;
    CurrencyColumnNames returnsCurrency;
    FramePlacement frame;
    NetLine net;
    // By product this must stay above kProductLinesTop, because the grid's block gets what is
    // left: 35.5 - 27.0 = 8.5. By client there is no grid, but the height still has to take in the
    // net line, which starts at 21.5 + 0.8 = 22.3.
    double summaryHeight;
    double returnsTitle; // the block's title: bar and headings
    // In both designs returnsTitle is 1.0 more than the rule under these rows (15.1 over 14.1,
    // 18.5 over 17.5), so moving the rule means changing both values.
    HeadingRows returnsHeadings;
    ReturnsListDesign list; // the block's types, reasons (and clients)
    // When false, Q_ResumoFaturamento is not asked for, productLines_ stays empty and the summary
    // ends with the net line.
    bool productLines;      // Q_ResumoFaturamento at the end
};

namespace {

constexpr QColor kSilver(0xC0, 0xC0, 0xC0);
constexpr QColor kLightGrey(0xE6, 0xE6, 0xE6);
constexpr Pen kRule{QColor(0, 0, 0), 0.75};

// The block's totals: a rule, the caption with its colon before the
// quantity column, the group sums in `sums`, the period's totals in Arial 5.
ReturnsListDesign::Totals blockTotals(const Font& sums) { return compactTotals(true, sums, Font::arial(5)); }

// Returns one of two function-local statics, which are built at the first call and live until the
// program ends. The layout's design_ is a reference and relies on that lifetime.
const SummarisedLayout::Design& designOf(Statement which)
{
    using D = SummarisedLayout::Design;
    const Font bold7 = Font::arial(7).bolded();
    const Font bold8 = Font::arial(8).bolded();
    static const D byProduct{.statement = Statement::ByProduct,
                             .name = QStringLiteral("PPR_ResultadoVendaSintetico"),
                             .main = QStringLiteral("Q_RelatorioSintetico"),
                             .returns = QStringLiteral("Q_DevolucaoSintetico"),
                             .captions = {.company = QStringLiteral("ppLabel130"),
                                          .productLine = QStringLiteral("ppLabel908"),
                                          .priceTable = QStringLiteral("ppTabelaPrecoResultVendaSintetico")},
                             .salesCurrency = {.tabelaHeading = QStringLiteral("ppLabel868"),
                                               .heading = QStringLiteral("ppLabel801"),
                                               .field = QStringLiteral("ppDBText428")},
                             .returnsCurrency = {.tabelaHeading = QStringLiteral("ppLabel869"),
                                                 .heading = QStringLiteral("ppLabel802"),
                                                 .field = QStringLiteral("ppDBText432")},
                             .frame = {.headerHeight = 60.6,
                                       .rightValues = 167.7,
                                       .salesBox = 109.7,
                                       .footerHeight = 5.0,
                                       .userLeft = 89.7,
                                       .closingRule = true},
                             .net = NetLine::PeriodByProduct,
                             .summaryHeight = 35.5,
                             .returnsTitle = 15.1,
                             .returnsHeadings = {.tops = {5.8, 8.3, 10.8}, .rule = 14.1},
                             .list = {.wording = ReturnsWording::SummarisedByProduct,
                                      .headingsPerType = std::nullopt,
                                      .typeFont = bold7,
                                      .reasonLeft = 2.9,
                                      .reasonFont = bold7,
                                      .reasonLines = ReasonLines::KeptTogether,
                                      .clientGroups = ClientGroups::None,
                                      .totals = blockTotals(Font::arial(5).bolded()),
                                      .periodTotals = true,
                                      .bonificacaoEnd = 194.5},
                             .productLines = true};
    // By client the block has one more level, the clients inside each reason, and a larger look:
    // type and reason in size 8 instead of 7, heading rows 3.3 apart (7.2, 10.5, 13.8) instead of
    // 2.5.
    static const D byClient{.statement = Statement::ByClient,
                            .name = QStringLiteral("PPR_ResultadoVendaSinteticoCliente"),
                            .main = QStringLiteral("Q_RelatorioSinteticoCliente"),
                            .returns = QStringLiteral("Q_DevolucaoSinteticoCliente"),
                            .captions = {.company = QStringLiteral("ppLabel197"),
                                         .productLine = QStringLiteral("ppLabel910"),
                                         .priceTable = QStringLiteral("ppTabelaPrecoVendaSinteticoCliente")},
                            .salesCurrency = {.tabelaHeading = QStringLiteral("ppLabel871"),
                                              .heading = QStringLiteral("ppLabel805"),
                                              .field = QStringLiteral("ppDBText435")},
                            .returnsCurrency = {.tabelaHeading = QStringLiteral("ppLabel872"),
                                                .heading = QStringLiteral("ppLabel806"),
                                                .field = QStringLiteral("ppDBText436")},
                            .frame = {.headerHeight = 60.9,
                                      .rightValues = 178.3,
                                      .salesBox = 111.5,
                                      .footerHeight = 5.0,
                                      .userLeft = 89.7,
                                      .closingRule = true},
                            .net = NetLine::PeriodByClient,
                            .summaryHeight = 30.4,
                            .returnsTitle = 18.5,
                            .returnsHeadings = {.tops = {7.2, 10.5, 13.8}, .rule = 17.5},
                            .list = {.wording = ReturnsWording::SummarisedByClient,
                                     .headingsPerType = std::nullopt,
                                     .typeFont = bold8,
                                     .reasonLeft = 2.9,
                                     .reasonFont = bold8,
                                     .reasonLines = ReasonLines::KeptTogether,
                                     .clientGroups = ClientGroups::InsideReason,
                                     .totals = blockTotals(Font::arial(5)),
                                     .periodTotals = true,
                                     .bonificacaoEnd = std::nullopt},
                            .productLines = false};
    // Any value other than ByProduct gets the client design, so a further Statement would need its
    // own case here.
    return which == Statement::ByProduct ? byProduct : byClient;
}

// A bar across the page with a bold caption on it.
void addBar(Band& band, double top, const QColor& fill, const QString& caption, const Font& font, double captionLeft)
{
    // The caption starts 0.5 below the bar's top and is 3.6 high, so it ends at 4.1, inside the
    // bar's 4.8.
    band.addBox({0, top, kPageWidth, 4.8}, fill);
    band.addLabel({captionLeft, top + 0.5, 120, 3.6}, caption, font);
}

} // namespace

// The base class is built before design_ is bound, so its arguments call designOf themselves; each
// call with the same value returns the same object. The initialisers of main_, returns_ and
// header_ read design_, which therefore has to stay declared ahead of them in the class. print_
// refers to the context's print state, which must outlive the layout.
SummarisedLayout::SummarisedLayout(const LayoutContext& context, Statement which)
    : StatementLayout(designOf(which).name, designOf(which).captions,
                      {designOf(which).salesCurrency, designOf(which).returnsCurrency}),
      design_(designOf(which)), print_(*context.print), main_(context.query(design_.main)),
      returns_(context.query(design_.returns)),
      header_(addPageFrame(report_, design_.frame, design_.captions), print_, context.logo)
{
    statement_ = design_.statement;
    net_ = design_.net;
    returnsPeriodTotals_ = design_.list.periodTotals;
    // Must happen before buildSummary, which adds the product line block only if productLines_
    // holds a source.
    if (design_.productLines)
        productLines_.emplace(context.query(QStringLiteral("Q_ResumoFaturamento")));
    // The start step runs again in the second pass, which is why reportBeforePrint looks at the
    // pass number before it resets anything.
    report_.setPasses(2);
    report_.setDataSource(&main_);
    // The steps capture `this`, so the layout has to stay at the same address for as long as its
    // report can print.
    report_.setBeforePrint([this] { reportBeforePrint(); });
    report_.pageHeader().setBeforePrint([this] { pageHeaderBeforePrint(); });
    // The page frame's items are already in the header, so this count is also the index of the
    // first column heading. If the frame had 12 items, the loop below would mark item 12 and those
    // after it as body headings and leave 0 to 11 alone. addReconciliation gets the same index, so
    // it must be taken before addHeadings.
    const std::size_t headings = report_.pageHeader().items().size();
    summarised::addHeadings(report_.pageHeader(), design_.statement, design_.salesCurrency);
    for (std::size_t i = headings; i < report_.pageHeader().items().size(); ++i)
        report_.pageHeader().items()[i]->setBodyHeading(true);
    // By product there is no group: the lines run on without a break until the summary.
    if (design_.statement == Statement::ByClient)
        buildClientGroup();
    summarised::addDetail(report_.detail(), design_.statement, design_.salesCurrency);
    report_.detail().setTraceId(std::uint16_t(TraceId::ProductLine));
    buildSummary();
    addReconciliation(context,
                      which == Statement::ByProduct ? reconciliation::Statement::ByProduct
                                                    : reconciliation::Statement::ByClient,
                      design_.main, headings);
}

// Adds the group that gives each client a bar with its name above its lines, and its total and
// percentages below them.
void SummarisedLayout::buildClientGroup()
{
    Group& client = report_.addGroup(QStringLiteral("DESCRICAO_CLIENTE"));
    // A client whose lines run over to another page gets its header again there, and the name
    // field then adds continuedMark() to show that the client did not start on that page.
    client.setRepeatHeader(true);
    Band& header = client.header();
    header.setHeight(6.9);
    addBar(header, 0, kLightGrey, QStringLiteral("Cliente:"), Font::arial(8).bolded(), 0.8);
    header.addField({12.4, 0.5, 150, 3.6}, QStringLiteral("DESCRICAO_CLIENTE"), Font::arial(8).bolded())
        .setSuffixWhenRepeated(continuedMark());

    Band& footer = client.footer();
    footer.setHeight(9.5);
    footer.setTraceId(std::uint16_t(TraceId::ClientTotal));
    // The percentages stand 4.5 below the total (0.8 and 5.3), the same distance as in the summary
    // (1.3 and 5.8).
    summarised::addTotalLine(footer, 0.8, design_.statement, TotalLine::Cliente);
    summarised::addPercentLine(footer, 5.3, design_.statement, TotalLine::Cliente);
}

// "Total Geral:" and its percentages, the returns block, under it the net
// line and, by product, the summary by product line.
void SummarisedLayout::buildSummary()
{
    Band& summary = report_.summary();
    summary.setHeight(design_.summaryHeight);
    summary.setTraceId(std::uint16_t(TraceId::PeriodTotals));
    summary.addHorizontalLine(0, 0.3, kPageWidth, kRule);
    summarised::addTotalLine(summary, 1.3, design_.statement, TotalLine::Geral);
    summarised::addPercentLine(summary, 5.8, design_.statement, TotalLine::Geral);
    // The block is laid out 21.5 - 0.8 - 12.7 = 8.0 high, which ends it 0.8 above the net rule.
    // Changing kReturnsTop or kNetRule changes this height with it.
    buildReturnsBlock(summary.addSubReport({0, kReturnsTop, kPageWidth, kNetRule - 0.8 - kReturnsTop}, &returns_));
    summary.addHorizontalLine(0, kNetRule, kPageWidth, kRule);
    summarised::addTotalLine(summary, kNetRule + 0.8, design_.statement, TotalLine::Liquido);
    // Tests the source rather than the design flag, so the pointer handed over below is never
    // taken from an empty optional. The block reads through that pointer, so productLines_ must
    // not be reset or filled again afterwards.
    if (productLines_) {
        SubReport& block = summary.addSubReport(
            {0, kProductLinesTop, kPageWidth, design_.summaryHeight - kProductLinesTop}, &*productLines_);
        buildProductLineSummary(block);
    }
    // This step also opens the query that the returns block reads, so it has to run before the
    // block prints its rows.
    summary.setBeforePrint([this] { summaryBeforePrint(); });
}

// Its title prints the headings once; the types and reasons follow.
void SummarisedLayout::buildReturnsBlock(SubReport& block)
{
    block.title().setHeight(design_.returnsTitle);
    block.setRepeatTitle(true); // the bar and the headings
    addBar(block.title(), 0.5, kSilver, QStringLiteral("Devoluções / Bonificações"), Font::arial(8).bolded(), 1.9);
    // The columns get their look from the design's wording, and the currency column names are the
    // ones passed to the list below, so headings and values refer to the same column.
    ReturnsColumns(returnsLook(design_.list.wording))
        .addHeadings(block.title(), design_.returnsHeadings, design_.returnsCurrency);
    // Keeps the list's groups and caption for later: reportBeforePrint switches the reason group
    // on or off, and typeFooterBeforePrint writes the caption. Both depend on this assignment
    // having been made during the build.
    returnsList_ = addReturnsList(block, design_.list, design_.returnsCurrency);
    returnsList_.type->footer().setBeforePrint([this] { typeFooterBeforePrint(); });
}

// On the rest of the page when it fits there, else from a new page; a grid
// longer than a page repeats its bar and headings on each, never under the
// sales headings.
void SummarisedLayout::buildProductLineSummary(SubReport& block)
{
    block.setKeepTogether(true);
    block.setNewPageWhenLonger(true);
    block.setRepeatTitle(true);
    block.setOwnHeadings(true);
    // Heading, rows and sums take the same placement, which keeps their columns in line; a
    // different one for any of the three would shift it against the others.
    const grid::Placement& placement = grid::byProductSummary();
    block.title().setHeight(16.4);
    grid::addHeading(block.title(), 3.2, placement);
    grid::addDetail(block.detail(), placement);
    grid::addSums(block.summary(), 4.0, placement);
}

// Runs at the start of each pass and puts back what depends on the run, so that one built layout
// can print again with other filters. The reason group follows quebraMotivoDevolucao as it stands
// at that moment.
void SummarisedLayout::reportBeforePrint()
{
    header_.atReportStart();
    restoreReconciliationHeader();
    returnsList_.reason->setVisible(print_.filters.quebraMotivoDevolucao);
    // Only the first pass forgets the opened returns. Pass 1 opens them in the summary step, pass
    // 2 finds the flag still true and uses the same result, and the next print starts again at
    // pass 1 and reads them for its own filters.
    if (report_.pass() == 1)
        returnsOpened_ = false;
}

void SummarisedLayout::pageHeaderBeforePrint() { header_.setSalesChecks(); }

// The main source stands on its last row: its period totals less those of
// the period's returns.
void SummarisedLayout::summaryBeforePrint()
{
    if (!returnsOpened_) {
        AbrirConsulta(returns_.query(), print_.filters);
        returnsOpened_ = true;
    }
    // Comes after the opening above, because netValues reads the returns as well as the main
    // source.
    setVariables(report_, netValues(design_.net, main_, returns_));
}

// Opens the returns without waiting for the summary step. It leaves returnsOpened_ as it is, so a
// print that follows still opens them for its own filters.
void SummarisedLayout::openSummarySources() { AbrirConsulta(returns_.query(), print_.filters); }

// The caption depends on the type of the returns rows, so it is written anew before each type
// footer.
void SummarisedLayout::typeFooterBeforePrint() { returnsList_.typeCaption->setText(typeTotalCaption(returns_)); }

} // namespace korva
