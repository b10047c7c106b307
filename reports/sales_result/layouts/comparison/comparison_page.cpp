/*
 * Writes a comparison as flat rows, four per line, and lays out the page that prints them.
 * writeLines is the one place that builds the rows, both for the page's own lines_ and for the
 * separate source from linesOf. When the page is about to print, beforePrint asks compute_ for the
 * comparison, keeps it in shown_, refills lines_ and hides the extra header items; the page's
 * summary brings them back. In between, styleLine runs before each detail row and picks formats
 * and font from that row's ESTILO.
 */
#include "reports/sales_result/layouts/comparison/comparison_page.h"

#include "report_engine/value.h"
#include "reports/sales_result/layouts/drill_down.h"
#include "reports/sales_result/layouts/layout_formats.h"

namespace korva::comparison {

using namespace report;

namespace {

// Rows::add fills the columns by position, so a change of order here needs the same change there.
QStringList fields()
{
    QStringList f{QStringLiteral("PAGINA"), QStringLiteral("GRAO"),      QStringLiteral("TITULO"),
                  QStringLiteral("LINHA"),  QStringLiteral("DESCRICAO"), QStringLiteral("ROTULO")};
    f << figureFields() << QStringLiteral("ESTILO");
    return f;
}

// Seven columns of 24 mm start at 114; each is drawn 23 wide to leave a gap, so the last one ends
// at 114 + 6 * 24 + 23 = 281.
constexpr double kFigureLeft = 114.0;
constexpr double kFigureWidth = 24.0;

Value dec(const Decimal& d) { return Value::decimal(d); }

std::vector<Value> figuresOf(const Figures& f)
{
    return {dec(f.quantidade), dec(f.peso),   dec(f.vendaBruta),        dec(f.vendaLiquida),
            dec(f.custo),      dec(f.margem), dec(f.margemPercentual())};
}

// The margin percentages are subtracted as they are: 20 % against 15 % gives 5 points, not the
// percentage of the margin's difference.
std::vector<Value> differenceOf(const Figures& a, const Figures& b)
{
    return {dec(a.quantidade - b.quantidade),
            dec(a.peso - b.peso),
            dec(a.vendaBruta - b.vendaBruta),
            dec(a.vendaLiquida - b.vendaLiquida),
            dec(a.custo - b.custo),
            dec(a.margem - b.margem),
            dec(a.margemPercentual() - b.margemPercentual())};
}

// The margin percentage has no percent change of its own: its difference
// is already in points.
std::vector<Value> percentOf(const Figures& a, const Figures& b)
{
    // The empty Value at the end keeps the row at seven figures, so that ESTILO still lands in its
    // own column.
    return {dec(changePercent(b.quantidade, a.quantidade)),
            dec(changePercent(b.peso, a.peso)),
            dec(changePercent(b.vendaBruta, a.vendaBruta)),
            dec(changePercent(b.vendaLiquida, a.vendaLiquida)),
            dec(changePercent(b.custo, a.custo)),
            dec(changePercent(b.margem, a.margem)),
            Value()};
}

// Appends rows to a source it only refers to, so the source must outlive it. It does not clear the
// source; writeLines does that beforehand.
class Rows {
public:
    explicit Rows(MemoryDataSource& source) : source_(source) {}

    void line(const GrainLines& g, int index, const Line& l, const Periods& periods, const QString& prefix)
    {
        // The four rows share this key, which is what the page's LINHA group holds together. Grain
        // value 1 and index 7 give "1-000007"; the grain in front keeps equal indexes of different
        // grains apart.
        const QString key = QStringLiteral("%1-%2").arg(int(g.grain)).arg(index, 6, 10, QLatin1Char('0'));
        add(g, key, l.descricao, periods.atual, figuresOf(l.atual), prefix + QStringLiteral("periodo"));
        add(g, key, {}, periods.anterior, figuresOf(l.anterior), prefix + QStringLiteral("periodo"));
        add(g, key, {}, QStringLiteral("Diferença"), differenceOf(l.atual, l.anterior),
            prefix + QStringLiteral("diferenca"));
        add(g, key, {}, QStringLiteral("Diferença %"), percentOf(l.atual, l.anterior),
            prefix + QStringLiteral("percentual"));
    }

private:
    void add(const GrainLines& g, const QString& key, const QString& descricao, const QString& rotulo,
             std::vector<Value> figures, const QString& style)
    {
        // These six values follow the first six names of fields(); the seven figures and the style
        // come after them.
        std::vector<Value> row{Value::decimal(Decimal::fromInteger(1)),
                               Value::decimal(Decimal::fromInteger(int(g.grain))),
                               Value::string(grainTitle(g.grain)),
                               Value::string(key),
                               Value::string(descricao),
                               Value::string(rotulo)};
        for (Value& v : figures)
            row.push_back(std::move(v));
        row.push_back(Value::string(style));
        source_.addRow(std::move(row));
    }

    MemoryDataSource& source_;
};

} // namespace

// The caller owns the result, and later printing of the page does not touch it.
std::unique_ptr<MemoryDataSource> linesOf(const Comparison& c, const Periods& periods)
{
    auto lines = std::make_unique<MemoryDataSource>(fields());
    writeLines(c, periods, *lines);
    return lines;
}

const QStringList& figureFields()
{
    // Position is the contract here: figuresOf, differenceOf, percentOf, figureHeadings and the
    // figure number in figureFormat all count in this order, with the margin percentage at 6.
    static const QStringList figures{QStringLiteral("QUANTIDADE"),  QStringLiteral("PESO"),
                                     QStringLiteral("VENDA_BRUTA"), QStringLiteral("VENDA_LIQUIDA"),
                                     QStringLiteral("CUSTO"),       QStringLiteral("MARGEM"),
                                     QStringLiteral("MARGEM_PERC")};
    return figures;
}

const QStringList& figureHeadings()
{
    static const QStringList headings{QStringLiteral("Quantidade"),  QStringLiteral("Peso"),
                                      QStringLiteral("Venda Bruta"), QStringLiteral("Venda Líquida"),
                                      QStringLiteral("Custo"),       QStringLiteral("Margem"),
                                      QStringLiteral("Margem %")};
    return headings;
}

// Percent rows in percent, and the margin percentage (its difference in
// points); quantities whole, weights to three decimals, amounts to two.
QString figureFormat(const QString& style, int figure)
{
    // Tested before the other cases so that the quantity of a percentage row prints as a
    // percentage and not as a whole number. endsWith also matches "totalpercentual".
    if (figure == 6 || style.endsWith(u"percentual"))
        return formats::kPercent;
    if (figure == 0)
        return formats::kWhole;
    return figure == 1 ? formats::kThree : formats::kTwo;
}

QString periodText(const QDate& from, const QDate& to)
{
    const QString format = QStringLiteral("dd/MM/yyyy");
    return QStringLiteral("%1 a %2").arg(from.toString(format), to.toString(format));
}

void writeLines(const Comparison& c, const Periods& periods, MemoryDataSource& lines)
{
    // Cleared first, so writing again into the same source replaces the rows instead of doubling
    // them.
    lines.clear();
    Rows rows(lines);
    for (const GrainLines& g : c.grains) {
        int index = 0;
        for (const Line& l : g.lines)
            rows.line(g, ++index, l, periods, {});
        // The total goes through the same code as a line and takes the index after the last one;
        // its prefix makes styles such as "totalperiodo". choiceAt expects it in this last place,
        // even for a grain without lines.
        rows.line(g, ++index, g.total, periods, QStringLiteral("total"));
    }
}

// Builds the page's items once and keeps pointers to those that change while printing. The
// callbacks capture this, so the object must stay at its address for as long as the layout may
// print.
ComparisonPage::ComparisonPage(Report& layout, std::function<std::optional<std::pair<Comparison, Periods>>()> compute,
                               std::size_t headerExtrasFrom, double frameHeight)
    : compute_(std::move(compute)), lines_(fields()), header_(layout, headerExtrasFrom, frameHeight)
{
    const OwnPages own = addOwnPages(layout, &lines_, QStringLiteral("Comparativo"), [this] { beforePrint(); });
    SubReport& page = *own.page;
    page_ = &page;
    periodsLabel_ = &own.title->addLabel({1.9, 6.5, 280, 3.8}, {}, Font::arial(7).bolded());

    Band& heading = addSection(page, QStringLiteral("GRAO"), QStringLiteral("TITULO"));
    const Font bold = Font::arial(7).bolded();
    heading.addLabel({2.0, 5.8, 68, 3.5}, QStringLiteral("Descrição"), bold);
    heading.addLabel({72.0, 5.8, 40, 3.5}, QStringLiteral("Período"), bold);
    for (int i = 0; i < figureHeadings().size(); ++i)
        heading.addLabel({kFigureLeft + i * kFigureWidth, 5.8, kFigureWidth - 1, 3.5}, figureHeadings()[i], bold,
                         Align::Right);

    // Keeps a line's four rows from being split between two pages.
    page.addGroup(QStringLiteral("LINHA")).setKeepTogether(true);

    Band& detail = page.detail();
    detail.setHeight(3.6);
    detail.setTraceId(std::uint16_t(TraceId::ComparisonLine));
    const Font plain = Font::arial(7);
    // styled_ holds every text of the row whose font changes, while figures_ holds just the
    // figures, in figureFields order, so that their index can be passed to figureFormat.
    styled_ = {&detail.addField({2.0, 0.1, 68, 3.4}, QStringLiteral("DESCRICAO"), plain),
               &detail.addField({72.0, 0.1, 40, 3.4}, QStringLiteral("ROTULO"), plain)};
    for (int i = 0; i < figureFields().size(); ++i) {
        // The two-decimal format is only a start; styleLine replaces it before each row prints.
        FieldText& f = detail.addField({kFigureLeft + i * kFigureWidth, 0.1, kFigureWidth - 1, 3.4}, figureFields()[i],
                                       plain, Align::Right, formats::kTwo);
        figures_.push_back(&f);
        styled_.push_back(&f);
    }
    detail.setBeforePrint([this] { styleLine(); });
    // Restored once this page's rows are done, so the pages that follow have the header items
    // again.
    page.summary().setBeforePrint([this] { header_.restore(); });
}

void ComparisonPage::beforePrint()
{
    lines_.clear();
    // lines_ is already empty at this point, so without a comparison no rows of an earlier print
    // remain, shown_ is empty and the header is left as it is.
    shown_ = compute_();
    if (!shown_)
        return;
    writeLines(shown_->first, shown_->second, lines_);
    periodsLabel_->setText(
        QStringLiteral("Período: %1    Comparado com: %2").arg(shown_->second.atual, shown_->second.anterior));
    header_.hide();
}

// A grain's total in bold.
void ComparisonPage::styleLine()
{
    // Reads the row lines_ currently stands on. The same items print every row, so format and font
    // are set each time; otherwise the bold of a total would stay on the next grain's lines.
    const QString style = lines_.value(u"ESTILO").toString();
    for (int i = 0; i < int(figures_.size()); ++i)
        figures_[std::size_t(i)]->setFormat(figureFormat(style, i));
    const Font font = style.startsWith(u"total") ? Font::arial(7).bolded() : Font::arial(7);
    for (TextItem* item : styled_)
        item->setFont(font);
}

} // namespace korva::comparison
