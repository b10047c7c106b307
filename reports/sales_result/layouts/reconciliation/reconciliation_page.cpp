/*
 * Turns a reconciliation into flat rows and prints them through a sub-report at the end of a
 * layout's summary. When the sub-report is about to print, beforePrint() calls compute, refills
 * the rows and hides the layout's column headings; styleLine() then picks each row's font from its
 * ESTILO, and the sub-report's summary band brings the headings back. The layout holds a pointer
 * to this object's rows and callbacks into it, so the object must stay at one address while the
 * layout can print.
 */
#include "reports/sales_result/layouts/reconciliation/reconciliation_page.h"

#include "report_engine/value.h"

namespace korva::reconciliation {

using namespace report;

namespace {

// The order is the one in which Lines::add() passes its values, so a field added or moved here
// must be changed there too.
QStringList fields()
{
    return {QStringLiteral("PAGINA"),   QStringLiteral("TEXTO"), QStringLiteral("COMPONENTE"),
            QStringLiteral("CONTAGEM"), QStringLiteral("VALOR"), QStringLiteral("DETALHE"),
            QStringLiteral("ORIGEM"),   QStringLiteral("ESTILO")};
}

constexpr QColor kSilver(0xC0, 0xC0, 0xC0);
// 297 less 6.35 on either side gives 284.3; the right-most fields below end at 218 + 66 = 284 and
// so stay inside.
constexpr double kWidth = 297.0 - 2 * 6.35;

class Lines {
public:
    explicit Lines(MemoryDataSource& source) : source_(source) {}

    void add(const QString& style, const QString& text, const QString& component = {}, const Value& count = {},
             const Value& value = {}, const QString& detail = {}, const QString& origin = {})
    {
        // PAGINA is 1 on every row, so the group on it does not change between rows and starts
        // just one new page.
        source_.addRow({Value::decimal(Decimal::fromInteger(1)), Value::string(text), Value::string(component), count,
                        value, Value::string(detail), Value::string(origin), Value::string(style)});
    }
    void amount(const QString& style, const QString& text, const Decimal& v, bool indented = false)
    {
        // An indented caption goes to COMPONENTE, which starts further right, and leaves TEXTO
        // empty because the two fields overlap.
        add(style, indented ? QString() : text, indented ? text : QString(), {}, Value::decimal(v));
    }

private:
    MemoryDataSource& source_;
};

void writePair(Lines& out, const Pair& pair)
{
    out.add(QStringLiteral("titulo"), pair.title);
    out.amount(QStringLiteral("linha"), pair.first.caption, pair.first.printed());
    out.amount(QStringLiteral("linha"), pair.second.caption, pair.second.printed());
    out.amount(QStringLiteral("linha"), QStringLiteral("Diferença"), pair.difference());
    for (const Component& c : pair.components)
        out.amount(QStringLiteral("componente"), c.caption, c.amount, true);
    // With printed figures 100.00 and 97.50 and components 2.00 and 0.50, the difference of 2.50
    // is fully explained and a zero "Resíduo" prints; with the 2.00 alone, 0.50 prints as
    // unexplained.
    const Decimal residual = pair.residual();
    if (residual.isZero())
        out.amount(QStringLiteral("residuo"), QStringLiteral("Resíduo"), residual);
    else
        out.amount(QStringLiteral("diferenca"), QStringLiteral("Diferença não explicada"), residual);
}

} // namespace

void writeLines(const Reconciliation& r, MemoryDataSource& lines)
{
    // The rows are rebuilt from nothing, since another print of the same layout would otherwise
    // append to the earlier rows.
    lines.clear();
    Lines out(lines);
    out.add(QStringLiteral("secao"), QStringLiteral("Totais do mesmo valor"));
    for (const Pair& pair : r.pairs)
        writePair(out, pair);
    out.add(QStringLiteral("secao"), QStringLiteral("O mês passo a passo"));
    for (const Figure& f : r.walkLines)
        out.amount(QStringLiteral("linha"), f.caption, f.printed());
    for (const Pair& step : r.walk)
        writePair(out, step);
    out.add(QStringLiteral("secao"), QStringLiteral("Exceções"));
    // The headings are strings put in the count and value fields, so they stand over the figures
    // of the lines below.
    out.add(QStringLiteral("titulo"), QStringLiteral("Exceção"), {}, Value::string(QStringLiteral("Itens")),
            Value::string(QStringLiteral("Valor")), QStringLiteral("Primeiras notas"));
    for (const ExceptionLine& e : r.exceptions)
        out.add(QStringLiteral("linha"), e.caption, {}, Value::decimal(Decimal::fromInteger(e.count)),
                Value::decimal(e.amount),
                e.invoices.isEmpty() ? QString() : QStringLiteral("NF ") + e.invoices.join(QStringLiteral(", ")));
    out.add(QStringLiteral("secao"), QStringLiteral("Origem"));
    // A source without a count passes an empty value, which keeps it apart from a count of zero.
    for (const SourceLine& s : r.sources)
        out.add(QStringLiteral("linha"), s.caption, {},
                s.count ? Value::decimal(Decimal::fromInteger(*s.count)) : Value(), {}, {}, s.value);
}

std::unique_ptr<MemoryDataSource> linesOf(const Reconciliation& r)
{
    auto lines = std::make_unique<MemoryDataSource>(fields());
    writeLines(r, *lines);
    return lines;
}

ReconciliationPage::ReconciliationPage(Report& layout, std::function<Reconciliation()> compute,
                                       std::size_t headerExtrasFrom, double frameHeight)
    : compute_(std::move(compute)), lines_(fields()), header_(layout, headerExtrasFrom, frameHeight)
{
    Band& summary = layout.summary();
    // Placed at the summary's present height, the sub-report lies below what the band already
    // holds, so the page has to be added after the layout's own summary items.
    SubReport& page = summary.addSubReport({0, summary.height(), kWidth, 0}, &lines_);
    page_ = &page;
    page.setBeforePrint([this] { beforePrint(); });
    Group& group = page.addGroup(QStringLiteral("PAGINA"));
    group.setStartNewPage(true);
    Band& title = group.header();
    title.setHeight(7.0);
    title.addBox({0, 0.5, kWidth, 5.0}, kSilver);
    title.addLabel({1.9, 1.0, 120, 4.0}, QStringLiteral("Conciliação"), Font::arial(9).bolded());

    Band& detail = page.detail();
    detail.setHeight(3.9);
    const Font plain = Font::arial(7);
    styled_ = {
        &detail.addField({2.0, 0.2, 160, 3.5}, QStringLiteral("TEXTO"), plain),
        &detail.addField({8.0, 0.2, 154, 3.5}, QStringLiteral("COMPONENTE"), plain),
        &detail.addField({165.0, 0.2, 18, 3.5}, QStringLiteral("CONTAGEM"), plain, Align::Right, QStringLiteral("#,0")),
        &detail.addField({185.0, 0.2, 30, 3.5}, QStringLiteral("VALOR"), plain, Align::Right,
                         QStringLiteral("#,0.00;-#,0.00")),
        &detail.addField({218.0, 0.2, 66, 3.5}, QStringLiteral("DETALHE"), plain),
        &detail.addField({62.0, 0.2, 222, 3.5}, QStringLiteral("ORIGEM"), plain)};
    detail.setBeforePrint([this] { styleLine(); });
    // Its last band: the statement's headings back for whatever reads the
    // layout next (the sheet's titles, another print).
    page.summary().setBeforePrint([this] { restoreHeader(); });
}

void ReconciliationPage::beforePrint()
{
    // The rows must be in place before the detail band reads them, and the headings hidden before
    // the group opens its page.
    writeLines(compute_(), lines_);
    header_.hide();
}

void ReconciliationPage::setPrinted(bool printed) { page_->setVisible(printed); }

// Section and pair titles in bold, an unexplained difference in bold.
void ReconciliationPage::styleLine()
{
    const QString style = lines_.value(u"ESTILO").toString();
    const bool bold = style == u"secao" || style == u"titulo" || style == u"diferenca";
    // The section style is tested first because it is bold too, but one size larger than the other
    // bold lines.
    const Font font = style == u"secao" ? Font::arial(8).bolded() : bold ? Font::arial(7).bolded() : Font::arial(7);
    for (TextItem* item : styled_)
        item->setFont(font);
}

std::unique_ptr<ReconciliationPage> addReconciliationPage(Report& layout, std::function<Reconciliation()> compute,
                                                          std::size_t headerExtrasFrom, double frameHeight)
{
    return std::make_unique<ReconciliationPage>(layout, std::move(compute), headerExtrasFrom, frameHeight);
}

} // namespace korva::reconciliation
