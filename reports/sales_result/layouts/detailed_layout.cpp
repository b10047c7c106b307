/*
 * Assembles the detailed statement and supplies the steps the engine calls while printing it. The
 * constructor builds date groups with agent groups inside them, the detail line and the summary,
 * and ties hooks to their bands. Rows come from Q_Relatorio; each date footer first points the
 * returns source at its date, then works out the net variables from both. The summary's returns
 * and net lines need Q_Total, which is opened in the last pass or on request. Band positions set
 * here are relied on by the drill-down.
 */
#include "reports/sales_result/layouts/detailed_layout.h"

#include "data/query.h"
#include "reports/sales_result/layouts/net_lines.h"
#include "reports/sales_result/layouts/detailed_columns.h"
#include "reports/sales_result/layouts/layout_formats.h"
#include "reports/sales_result/queries/query_binding.h"

namespace korva {

using namespace report;
using detailed::TotalLine;

namespace {

CaptionNames captions()
{
    return {QStringLiteral("ppLabel127"), QStringLiteral("ppLabel906"), QStringLiteral("ppTabelaPrecoResultadoVenda")};
}

// The constants given to the items in detailed_columns.cpp, so these names lead to the column 7
// headings and field.
CurrencyColumnNames salesCurrency()
{
    return {detailed::kTabelaHeading, detailed::kCurrencyHeading, detailed::kCurrencyField};
}

// Used twice, for the base class and for addReturnsList(), so that the names set on the returns
// items are those the base is told about.
CurrencyColumnNames returnsCurrency()
{
    return {QStringLiteral("ppLabel866"), QStringLiteral("ppLabel799"), QStringLiteral("ppDBText424")};
}

constexpr QColor kSilver(0xC0, 0xC0, 0xC0);
constexpr QColor kLightGrey(0xE6, 0xE6, 0xE6);
constexpr Pen kRule{QColor(0, 0, 0), 0.75};

// A bar across the page with a bold caption on it.
Label& addBar(Band& band, double top, const QColor& fill, const QString& caption, const Font& font)
{
    // The label is 3.6 mm high and starts 0.5 below the bar's top, which leaves 0.7 of the 4.8 mm
    // under it. Callers may chain settings on the label returned.
    band.addBox({0, top, kPageWidth, 4.8}, fill);
    return band.addLabel({1.9, top + 0.5, 120, 3.6}, caption, font);
}

} // namespace

// Members are initialised in the order the header declares them: the queries first, then the
// sources over them, then returns_ and header_. Keep that order when adding members, since later
// ones are built from earlier ones. The queries are references and have to outlive the layout.
DetailedLayout::DetailedLayout(const LayoutContext& context)
    : StatementLayout(QStringLiteral("PPR_ResultadoVenda"), captions(), {salesCurrency(), returnsCurrency()}),
      print_(*context.print), Q_Relatorio(context.query(QStringLiteral("Q_Relatorio"))),
      Q_Total(context.query(QStringLiteral("Q_Total"))),
      Q_DevolucoesPorData(context.query(QStringLiteral("Q_DevolucoesPorData"))), main_(Q_Relatorio), totals_(Q_Total),
      returns_(readByDate(Q_DevolucoesPorData)),
      header_(addPageFrame(report_, FramePlacement{}, captions()), print_, context.logo)
{
    // Two hooks depend on the number of passes: the returns are read again in pass 1, and Q_Total
    // is opened in the last one.
    report_.setPasses(2);
    report_.setDataSource(&main_);
    report_.setBeforePrint([this] { PPR_ResultadoVendaBeforePrint(); });
    report_.pageHeader().setBeforePrint([this] { ppHeaderBand1BeforePrint(); });
    buildGroups();
    detailed::addDetail(report_.detail());
    buildSummary();
    // The number passed is how many items the page header holds at this point, with the page frame
    // already in it; items added to the header later would not be counted.
    addReconciliation(context, reconciliation::Statement::Detailed, QStringLiteral("Q_Relatorio"),
                      report_.pageHeader().items().size());
    // The reconciliation reads each date's totals from its last row after the print.
    Q_Relatorio.keepLastRowOf(QStringLiteral("DATA_FATURAMENTO"));
}

void DetailedLayout::buildGroups()
{
    // Added before the agent group and so the outer one: an agent who sells on two dates gets a
    // group and a total under each.
    Group& date = report_.addGroup(QStringLiteral("DATA_FATURAMENTO"));
    date.setRepeatHeader(true);
    Band& dateHeader = date.header();
    dateHeader.setHeight(7.9);
    addBar(dateHeader, 0, kSilver, QStringLiteral("Data Faturamento:"), Font::arial(8).bolded());
    dateHeader
        .addField({30.4, 0.5, 25, 3.6}, QStringLiteral("DATA_FATURAMENTO"), Font::arial(8).bolded(), Align::Left,
                  formats::kDate)
        .setSuffixWhenRepeated(continuedMark());

    Group& agent = report_.addGroup(QStringLiteral("CODIGO_REPRESENTANTE"));
    agent.setRepeatHeader(true); // with the column headings
    Band& agentHeader = agent.header();
    const Font bar = Font::arial(8).bolded();
    // The agent's bar takes the first 4.8 mm, the headings start at 6.6 and their rule lies at
    // 15.9, which leaves 0.5 mm before the first detail line.
    agentHeader.setHeight(16.4);
    agentHeader.addBox({0, 0, kPageWidth, 4.8}, kLightGrey);
    agentHeader.addLabel({8.5, 0.5, 12, 3.6}, QStringLiteral("Agente:"), bar);
    agentHeader.addField({21.4, 0.5, 11.1, 3.6}, QStringLiteral("CODIGO_REPRESENTANTE"), bar, Align::Center,
                         formats::kAgentCode);
    agentHeader.addLabel({33.1, 0.5, 2, 3.6}, QStringLiteral("-"), bar);
    agentHeader.addField({35.2, 0.5, 120, 3.6}, QStringLiteral("NOME_REPRESENTANTE"), bar);
    detailed::addHeadings(agentHeader);

    Band& agentFooter = agent.footer();
    agentFooter.setHeight(9.5);
    // Printed lines of this band carry the id, by which drillDown() recognises them.
    agentFooter.setTraceId(std::uint16_t(TraceId::AgentTotal));
    detailed::addTotalLine(agentFooter, 0.8, TotalLine::Agente);
    // Columns 18 and 20 are the net sale and the total cost, so each percentage stands under the
    // total it belongs to; 5.3 is the total's 0.8 plus 4.5.
    detailed::addPercentLine(
        agentFooter, 5.3,
        {{18, QStringLiteral("PERC_TOTAL_VENDA_LIQ_AGENTE")}, {20, QStringLiteral("PORCENTAGEM_CUSTO_AGENTE")}});

    buildDateFooter(date.footer());
}

// "Total Data:", the returns block of the date, and under it, wherever the
// block ends, a rule and the date's net line.
void DetailedLayout::buildDateFooter(Band& footer)
{
    footer.setHeight(22.2);
    footer.setTraceId(std::uint16_t(TraceId::DateTotal));
    detailed::addTotalLine(footer, 1.3, TotalLine::Data);
    // The source's address is taken once, while building. source() therefore has to return the
    // same object for the life of the layout, and showDate() may change only the rows it holds.
    buildReturnsBlock(footer.addSubReport({0, 6.9, kPageWidth, 9.0}, &returns_->source()));
    footer.addHorizontalLine(0, 16.4, kPageWidth, kRule);
    detailed::addTotalLine(footer, 17.2, TotalLine::LiquidoData);
    footer.setBeforePrint([this] { ppGroupFooterBand2BeforePrint(); });
}

// The date's returns and bonus sales: headings under every type's bar,
// totals with their colon before the quantity column.
void DetailedLayout::buildReturnsBlock(SubReport& block)
{
    block.title().setHeight(5.8);
    block.setRepeatTitle(true);
    addBar(block.title(), 0.5, kSilver, QStringLiteral("Devoluções / Bonificações"), Font::arial(8).bolded())
        .setSuffixWhenRepeated(continuedMark());
    const Font sums = Font::arial(6).bolded();
    // There are no client groups and no period totals in this block; drillDown() accordingly
    // passes false for the period totals when it asks for one of these lines.
    const ReturnsListDesign design{.wording = ReturnsWording::Block,
                                   .headingsPerType = HeadingRows{.tops = {0.8, 3.7, 6.3}, .rule = 10.1},
                                   .typeFont = Font::arial(7).bolded(),
                                   .reasonLeft = 2.9,
                                   .reasonFont = Font::arial(7).bolded(),
                                   .reasonLines = ReasonLines::MayBreak,
                                   .clientGroups = ClientGroups::None,
                                   .totals = {.reasonHeight = 6.6,
                                              .typeHeight = 7.1,
                                              .listHeight = 6.3,
                                              .rule = 0.5,
                                              .captionTop = 1.6,
                                              .sumsTop = 1.9,
                                              .colonBeforeQuantity = true,
                                              .sumsFont = sums,
                                              .listSumsFont = sums},
                                   .periodTotals = false,
                                   .bonificacaoEnd = std::nullopt};
    // The handles are kept because two hooks use them: one hides or shows the reason group, the
    // other sets the caption of each type's total.
    returnsList_ = addReturnsList(block, design, returnsCurrency());
    returnsList_.type->footer().setBeforePrint([this] { ppGroupFooterBand3BeforePrint(); });
}

void DetailedLayout::buildSummary()
{
    Band& summary = report_.summary();
    summary.setHeight(38.4);
    summary.setTraceId(std::uint16_t(TraceId::PeriodTotals));
    summary.addHorizontalLine(0, 0, kPageWidth, kRule);
    // Given no source, the sales line reads the report's own, the statement's row. The two lines
    // below it read Q_Total through totals_.
    detailed::addTotalLine(summary, 2.4, TotalLine::VendasPeriodo);
    detailed::addTotalLine(summary, 12.7, TotalLine::DevolucoesPeriodo, &totals_);
    detailed::addPercentLine(summary, 17.2, {{21, QStringLiteral("PERC_MARGEM_CONTIBUICAO_D")}}, &totals_);
    detailed::addTotalLine(summary, 22.5, TotalLine::LiquidoPeriodo, &totals_);
    summary.setBeforePrint([this] { ppSummaryBand1BeforePrint(); });
}

// Runs once per pass. Only pass 1 asks for a fresh read of the returns; pass 2 starts over on what
// the first one read.
void DetailedLayout::PPR_ResultadoVendaBeforePrint()
{
    header_.atReportStart();
    restoreReconciliationHeader();
    returns_->restart(report_.pass() == 1);
    // Set at each start rather than while building, so a changed filter counts for the next print
    // of the same layout.
    returnsList_.reason->setVisible(print_.filters.quebraMotivoDevolucao);
}

void DetailedLayout::ppHeaderBand1BeforePrint() { header_.setSalesChecks(); }

void DetailedLayout::ppGroupFooterBand2BeforePrint()
{
    // The order matters: netValues() reads the returns source, which would still hold the previous
    // date without this call. The time of day is dropped, as returns are looked up by date alone.
    returns_->showDate(main_.value(u"DATA_FATURAMENTO").toDateTime().date());
    setVariables(report_, netValues(NetLine::Date, main_, returns_->source()));
}

void DetailedLayout::ppGroupFooterBand3BeforePrint()
{
    // Taken from the returns row the block stands on, so the caption follows the type being
    // closed.
    returnsList_.typeCaption->setText(typeTotalCaption(returns_->source()));
}

// Q_Total nets the returns against the period's sales of the last row. The
// first of two passes only counts pages and draws nothing of it.
void DetailedLayout::ppSummaryBand1BeforePrint()
{
    // With two passes, pass 1 returns here and pass 2 opens the totals. An empty statement has no
    // last row to net against.
    if (Q_Relatorio.isEmpty() || report_.pass() < report_.passes())
        return;
    openTotals(Q_Total, print_.filters, Q_Relatorio);
}

void DetailedLayout::openSummarySources()
{
    if (Q_Relatorio.isEmpty())
        return;
    // Outside a print nothing has brought the query to its end, so it is moved there first, as
    // openTotals() works from the current row. The position is not put back; a caller that needs
    // it has to keep it.
    Q_Relatorio.last();
    openTotals(Q_Total, print_.filters, Q_Relatorio);
}

} // namespace korva
