// Screen = paper = query: each layout written to a PDF and read back with
// pdftotext; every total line and percentage line it prints, in order,
// equals the figures korva_query gives for the same filters (sums and the
// net line worked out from its rows with exact decimals).
#include "tests/sales_layouts/layout_test.h"

#include "numbers/display_format.h"
#include "report_engine/pdf_device.h"
#include "reports/sales_result/layouts/layout_formats.h"
#include "tests/support/csv_records.h"
#include "tests/support/pdf_text.h"
#include "tests/support/program_run.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

using namespace korva;
using namespace korva::test;
using namespace korva::formats;

namespace {

// One totals line, whether read from a PDF or worked out from query rows. The values stay as
// formatted text, so a wrong separator, a wrong number of decimals or a swapped column counts as a
// difference just as a wrong figure does.
struct Line {
    QString caption; // "%" for a line of percentages
    QStringList values;
    bool operator==(const Line&) const = default;
};

// GoogleTest finds this through the argument's namespace and uses it when a comparison fails, so a
// mismatch shows as "Total Data: [10 | 2,50]" rather than as raw bytes.
void PrintTo(const Line& line, std::ostream* out)
{
    *out << line.caption.toStdString() << " [" << line.values.join(QStringLiteral(" | ")).toStdString() << "]";
}

// The captions that end without a colon (the returns-only layouts').
const QStringList kBareCaptions{"Total Motivo Devolução", "Total Devoluções/Bonificações", "Total Cliente"};

// The total and percentage lines of a PDF's text, in reading order, and
// the lines of sums that print under no caption.
std::vector<Line> printedTotals(const QString& text)
{
    // Both patterns are static, so they are compiled once, and the lambda below can use `number`
    // without capturing it.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Dots group the thousands and a comma starts the decimals: "-1.234,50" matches, while
    // "1,234.5" and "12%" do not.
    static const QRegularExpression number(QStringLiteral("^-?[0-9.]+(,[0-9]+)?$"));
    std::vector<Line> lines;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString t = raw.trimmed();
        if (t.startsWith(QLatin1String("Total "))) {
            // indexOf gives -1 when there is no colon, so `end` is 0 exactly then. For "Total
            // Geral: 1 2" the colon is at 11, `end` is 12, the caption is "Total Geral:" and the
            // values are "1" and "2".
            qsizetype end = t.indexOf(QLatin1Char(':')) + 1;
            // The captions without a colon are tried just while `end` is still 0. If none fits,
            // the caption stays empty and the whole line lands in the values, so an unknown total
            // shows up in the comparison instead of being lost.
            for (const QString& bare : kBareCaptions)
                if (end == 0 && t.startsWith(bare))
                    end = bare.size();
            lines.push_back({t.left(end), t.mid(end).split(blanks, Qt::SkipEmptyParts)});
            continue;
        }
        const QStringList tokens = t.split(blanks, Qt::SkipEmptyParts);
        // A line of bare numbers counts as a grid's sums from ten tokens up; gridSums() gives
        // thirteen. Shorter runs of numbers are passed over, and one word among the tokens is
        // enough to rule the line out.
        if (tokens.size() >= 10 && std::all_of(tokens.begin(), tokens.end(),
                                               [](const QString& token) { return number.match(token).hasMatch(); })) {
            lines.push_back({QStringLiteral("Σ"), tokens}); // the sums of a grid, under no caption
            continue;
        }
        // The percent sign must stand as a token of its own at the end of the line; "12%" in one
        // piece does not count.
        if (tokens.isEmpty() || tokens.last() != QLatin1String("%"))
            continue;
        QStringList percentages;
        // Tokens are taken two by two as number and sign, and joined again with one space, which
        // is the text the expected side's percentage format has to give.
        for (qsizetype i = 0; i + 1 < tokens.size(); i += 2)
            if (number.match(tokens[i]).hasMatch() && tokens[i + 1] == QLatin1String("%"))
                percentages << tokens[i] + QStringLiteral(" %");
        // Accepted when the pairs use up the whole line. "12,5 % 40 %" has four tokens and two
        // pairs, so it is kept; "Margem 12,5 %" has three tokens and no pair at the even
        // positions, so it is dropped.
        if (percentages.size() * 2 == tokens.size())
            lines.push_back({QStringLiteral("%"), percentages});
    }
    return lines;
}

// korva_query's rows as exact numbers and texts.
class Rows {
public:
    Rows() = default;
    explicit Rows(CsvRecords records) : t_(std::move(records)) {}
    // The first record holds the column names and is not a row. The test for an empty table keeps
    // the unsigned subtraction from wrapping round to a huge count.
    std::size_t size() const { return t_.empty() ? 0 : t_.size() - 1; }
    std::string text(std::size_t row, const char* column) const { return csvValue(t_, row, column); }
    // NULL (an empty field) is nothing.
    std::optional<Decimal> number(std::size_t row, const char* column) const
    {
        // An empty field must stay apart from a zero: cells() drops the one and prints the other,
        // and returnsSums() leaves the one out of its mean.
        const std::string v = text(row, column);
        return v.empty() ? std::nullopt : Decimal::parse(QString::fromStdString(v));
    }

private:
    CsvRecords t_;
};

// Formats with the default QLocale's symbols, so the expected text follows the locale the test
// process runs under. No value gives an empty string.
QString shown(const std::optional<Decimal>& value, const QString& format)
{
    return value ? DisplayFormat(format).formatNumber(*value, NumberSymbols::of(QLocale())) : QString();
}

// A column to read and the format to show it in. The name is a bare pointer that the cell does not
// own, so its text has to outlive the cell.
struct Cell {
    const char* column;
    QString format;
};

// One row's figures in the order of the list given. A null one is left out altogether, because
// blank space in the PDF's text yields no token: 5, null and 7 become two values, not three.
QStringList cells(const Rows& rows, std::size_t row, const std::vector<Cell>& cells)
{
    QStringList out;
    for (const Cell& c : cells)
        if (const QString s = shown(rows.number(row, c.column), c.format); !s.isEmpty())
            out << s;
    return out;
}

// Rows [from, to) in runs of equal `column`.
std::vector<std::pair<std::size_t, std::size_t>> runs(const Rows& rows, std::size_t from, std::size_t to,
                                                      const char* column)
{
    // Works on neighbours, as a report's group breaks do: A, A, B over [0, 3) gives [0, 2) and [2,
    // 3), and an A that came back later would open a new run. An empty range gives no runs.
    std::vector<std::pair<std::size_t, std::size_t>> out;
    for (std::size_t i = from; i < to;) {
        // Starting one past `i` gives each run at least one row, so the outer loop always moves
        // on.
        std::size_t j = i + 1;
        while (j < to && rows.text(j, column) == rows.text(i, column))
            ++j;
        out.push_back({i, j});
        i = j;
    }
    return out;
}

// The returns columns' sums over rows [from, to): mean of the average
// weights, the net sale summed from VENDA_LIQUIDA.
QStringList returnsSums(const Rows& rows, std::size_t from, std::size_t to, const std::vector<QString>& formats)
{
    // The formats are matched to these columns by position, so `formats` needs twelve entries in
    // this order, and the mean below relies on PESO_MEDIO staying at index 2.
    const char* columns[] = {"QUANTIDADE",    "PESO",       "PESO_MEDIO", "VENDA_BRUTA", "FRETE",
                             "COMISSAO",      "ICMS",       "PIS_COFINS", "STIPI",       "DESPESAS_ACESSORIAS",
                             "VENDA_LIQUIDA", "CUSTO_TOTAL"};
    QStringList out;
    for (std::size_t c = 0; c < std::size(columns); ++c) {
        Decimal sum;
        long long count = 0;
        for (std::size_t r = from; r < to; ++r)
            if (const auto v = rows.number(r, columns[c])) {
                // Nulls add neither to the sum nor to the count, so average weights of 10, null
                // and 20 have a mean of 15, not 10.
                sum += *v;
                ++count;
            }
        // A plain mean over the rows, not weighted by quantity: 2 and 4 give 3 however many units
        // each row stands for. With no weights at all it is zero, which also avoids dividing by a
        // zero count.
        if (c == 2)
            sum = count ? sum.divided(Decimal::fromInteger(count)) : Decimal();
        // Unlike in cells(), each column gets an entry here, since a sum exists even when its
        // fields are all null.
        out << shown(sum, formats[c]);
    }
    return out;
}

// Formats for the group totals inside a returns list, in returnsSums()' column order. The
// quantity's is a parameter because the detailed statement shows it with decimals and the other
// layouts as a whole number.
const std::vector<QString> kDetailFormats(const QString& quantity)
{
    return {quantity, kThree, kTwo, kTwo, kThree, kThree, kTwo, kTwo, kTwo, kTwo, kTwo, kTwo};
}
// Formats for the grand total under a returns list. They differ from the group totals' in using
// the kSum formats, and in giving freight and commission two decimals instead of three.
const std::vector<QString> kTotalFormats(const QString& quantity)
{
    return {quantity, kSumThree, kSumTwo, kSumTwo, kSumTwo, kSumTwo,
            kSumTwo,  kSumTwo,   kSumTwo, kSumTwo, kSumTwo, kSumTwo};
}

// The type, reason (and client) totals of a returns list, then its grand total.
void expectReturnsGroups(std::vector<Line>& out, const Rows& dev, bool colons, bool byClient, const QString& quantity)
{
    // The flag governs the client and reason captions. The type's caption below ends in a colon
    // either way, so printedTotals() can split it although its text comes from the data.
    const QString colon = colons ? QStringLiteral(":") : QString();
    // Nested runs, with each total pushed after the groups inside it: clients, then their reason,
    // then the type, the order in which the PDF is read. Callers push the grand total themselves,
    // as its figures come from different places in different layouts.
    for (const auto& [tFrom, tTo] : runs(dev, 0, dev.size(), "descricao_tipo")) {
        for (const auto& [rFrom, rTo] : runs(dev, tFrom, tTo, "MOTIVO_DEVOLUCAO_BO")) {
            if (byClient)
                for (const auto& [cFrom, cTo] : runs(dev, rFrom, rTo, "descricao_cliente"))
                    out.push_back({"Total Cliente" + colon, returnsSums(dev, cFrom, cTo, kDetailFormats(quantity))});
            out.push_back({"Total Motivo Devolução" + colon, returnsSums(dev, rFrom, rTo, kDetailFormats(quantity))});
        }
        // The type's text is read from the run's first row; the rows of a run share it, so any of
        // them would do.
        out.push_back({"Total " + QString::fromStdString(dev.text(tFrom, "descricao_tipo")) + ":",
                       returnsSums(dev, tFrom, tTo, kDetailFormats(quantity))});
    }
}

// The returns' totals a net line deducts, with the sales column of each
// (null: the sales figure prints as it is), in the net line's order.
struct NetColumns {
    // Filled by position in braces, so the order of these members is part of the contract with the
    // callers. The names vary because a date's net line and a period's read different sales
    // columns. Freight has no member, as the net line does not show it.
    const char* quantity;
    const char* weight;
    const char* gross;
    const char* commission;
    const char* icms;
    const char* pisCofins;
    const char* stipi;
    const char* discount;
    const char* expenses;
    const char* sale;
    const char* cost;
};

// Sales (row `row`) less the returns' totals (on their first row; none
// count as zero): quantity, weight, the net weight over the net quantity,
// the amounts, the margin and its percentage of the net gross sale.
QStringList netLine(const Rows& sales, std::size_t row, const Rows& returns, const NetColumns& c)
{
    // The sales figure has to be present in the row. The returns figure is read from row 0, so the
    // returns must have been queried for the same span the sales totals cover: a single date in
    // the detailed statement, the whole period in the summarised ones.
    auto net = [&](const char* salesColumn, const char* returnsColumn) {
        Decimal v = *sales.number(row, salesColumn);
        if (returnsColumn && returns.size() > 0)
            v -= returns.number(0, returnsColumn).value_or(Decimal());
        return v;
    };
    const Decimal qty = net(c.quantity, "QUANTIDADE_GERAL");
    const Decimal weight = net(c.weight, "PESO_GERAL");
    const Decimal gross = net(c.gross, "VENDA_BRUTA_GERAL");
    const Decimal sale = net(c.sale, "total_venda_liquida_geral");
    const Decimal cost = net(c.cost, "CUSTO_TOTAL_GERAL");
    // The margin comes from the two net figures, not from a margin column of the query. With a net
    // sale of 150, a net cost of 120 and a net gross of 200 it is 30, and the percentage below is
    // 15.
    const Decimal margin = sale - cost;
    // Fourteen values in printed order. The average weight is worked out again from the net
    // figures, so 500 over 20 gives 25; subtracting one average from another would be wrong. A
    // zero quantity or gross sale shows a zero ratio instead of dividing by it.
    return {shown(qty, kWhole),
            shown(weight, kThree),
            shown(qty.isZero() ? Decimal() : weight.divided(qty), kTwo),
            shown(gross, kTwo),
            shown(net(c.commission, "COMISSAO_GERAL"), kThree),
            shown(net(c.icms, "ICMS_GERAL"), kTwo),
            shown(net(c.pisCofins, "PIS_COFINS_GERAL"), kTwo),
            shown(net(c.stipi, "STIPI_GERAL"), kTwo),
            shown(net(c.discount, nullptr), kTwo),
            shown(net(c.expenses, "DESPESAS_ACESSORIAS_GERAL"), kTwo),
            shown(sale, kTwo),
            shown(cost, kTwo),
            shown(margin, kTwo),
            shown(gross.isZero() ? Decimal() : margin.divided(gross) * Decimal::fromInteger(100), kTwo)};
}

// The period totals a summarised returns list prints from its first row,
// BONIFICACAO among them by product.
QStringList returnsPeriodTotals(const Rows& dev, bool bonificacao)
{
    // Goes through cells(), so a total that is null in the first row is left out rather than shown
    // as zero.
    std::vector<Cell> totals{{"QUANTIDADE_GERAL", kWhole}, {"PESO_GERAL", kThree},     {"PESO_MEDIO_GERAL", kTwo},
                             {"VENDA_BRUTA_GERAL", kTwo},  {"FRETE_GERAL", kThree},    {"COMISSAO_GERAL", kThree},
                             {"ICMS_GERAL", kTwo},         {"PIS_COFINS_GERAL", kTwo}, {"STIPI_GERAL", kTwo}};
    // Added here, between STIPI and the expenses, because the values are compared by position;
    // after the insert below it would stand in the wrong place.
    if (bonificacao)
        totals.push_back({"BONIFICACAO", kTwo});
    totals.insert(
        totals.end(),
        {{"DESPESAS_ACESSORIAS_GERAL", kTwo}, {"total_venda_liquida_geral", kTwo}, {"CUSTO_TOTAL_GERAL", kTwo}});
    return cells(dev, 0, totals);
}

// The sums of a product-line grid over all its rows, and the overall
// average gross price per kilogram.
QStringList gridSums(const Rows& lines)
{
    // Four figures each for the _FAT columns, the _DEV columns and the net ones, in the order the
    // grid prints them across.
    const std::pair<const char*, QString> columns[] = {
        {"QUANTIDADE_FAT", kWhole},      {"PESO_FAT", kThree},        {"TOTAL_VENDA_BRUTA_FAT", kTwo},
        {"TOTAL_VENDA_FAT", kTwo},       {"QUANTIDADE_DEV", kWhole},  {"PESO_DEV", kThree},
        {"TOTAL_VENDA_BRUTA_DEV", kTwo}, {"TOTAL_VENDA_DEV", kTwo},   {"QUANTIDADE_LIQUIDA", kWhole},
        {"PESO_LIQUIDO", kThree},        {"TOTAL_VENDA_BRUTA", kTwo}, {"TOTAL_VENDA_LIQUIDA", kTwo}};
    QStringList out;
    for (const auto& [column, format] : columns) {
        Decimal sum;
        // A null adds zero, so a product line that has no figure in a column does not disturb that
        // column's sum.
        for (std::size_t r = 0; r < lines.size(); ++r)
            sum += lines.number(r, column).value_or(Decimal());
        out << shown(sum, format);
    }
    // An average cannot be summed over rows, so it is taken as the query gives it, from the first
    // row. It is the thirteenth value of the line.
    out << shown(lines.number(0, "TOTAL_MEDIO_BRUTO_GERAL"), kTwo);
    return out;
}

// Brings the two sides of each comparison together: printToPdf() gives the lines a layout really
// prints, korvaQuery() the rows from which the expected lines are built. The expected side never
// looks at the report, so an error in the layout cannot hide itself.
class StatementPdfTest : public LayoutTest {
protected:
    Rows korvaQuery(const char* query, const QString& from, const QString& to)
    {
        // Runs the command-line program as a separate process on the same database the layouts
        // read, so both sides see the same data. The dates are passed as dd/MM/yyyy.
        const ProgramRun r = runProgram(QStringLiteral(KORVA_QUERY_PROGRAM),
                                        {QLatin1String(query), "--from", from, "--to", to, "--almoxarifado", "1",
                                         "--db", QString::fromStdString(layoutDatabase().moduleConninfo())});
        // EXPECT rather than ASSERT, since ASSERT returns without a value and this function has to
        // return rows. The program's error text goes into the failure message.
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return Rows(csvRecords(r.out));
    }

    // The caller sets the period first. The document print() returns is not needed; what counts is
    // that the report is ready when it is fetched and exported below.
    std::vector<Line> printToPdf(const QString& layout, const QString& source)
    {
        print(layout, source); // opens the queries, writes the captions, as the run does
        const QString path = QString::fromStdString(outputDir()) + "/" + layout + ".pdf";
        // Fetched after print(), because exporting draws on the queries that call has opened.
        report::Report& r = layouts_->find(layout)->report();
        report::exportPdf(r, path);
        return printedTotals(pdfText(path));
    }

    // The detailed statement of the period set, as printed, against
    // korva_query's Q_Relatorio, each date's Q_Devolucoes and Q_Total.
    void expectDetailedTotals(const QString& from, const QString& to);
};

} // namespace

// Each date's returns block is read from the period's returns (opened once
// by the run) and must print what Q_Devolucoes gives for that date alone.
TEST_F(StatementPdfTest, DetailedStatementsTotalsAreKorvaQuerysFigures)
{
    const struct {
        const char* caso;
        const char* from;
        const char* to;
    } periods[] = {
        {"returns on the first date and the next, none on the last", "02/06/2026", "04/06/2026"},
        {"returns on both ends of the period", "02/06/2026", "03/06/2026"},
        {"a single date without returns", "04/06/2026", "04/06/2026"},
        {"the last date's returns have no sales: only the period's returns count them", "03/06/2026", "10/06/2026"},
    };
    // A failed ASSERT inside expectDetailedTotals() leaves just that function, so the remaining
    // periods are still tried.
    for (const auto& p : periods) {
        SCOPED_TRACE(p.caso);
        period(p.from, p.to);
        expectDetailedTotals(QLatin1String(p.from), QLatin1String(p.to));
    }
}

// Builds the expected lines in reading order: for each date its agents, the date's total, its
// returns and its net line, then the period's totals. The dates given must be those already passed
// to period(), as the printed side uses that setting and the query side these arguments.
void StatementPdfTest::expectDetailedTotals(const QString& from, const QString& to)
{
    const std::vector<Line> printed = printToPdf(QStringLiteral("PPR_ResultadoVenda"), QStringLiteral("Q_Relatorio"));

    const Rows rel = korvaQuery("Q_Relatorio", from, to);
    // Without rows the last index taken further down, size() - 1, would wrap round.
    ASSERT_GT(rel.size(), 0u);
    // The query repeats its group totals on its rows, so a total is read from a row and not added
    // up here. The list follows the printed order; `{}` stands for a column given no format of its
    // own.
    const std::vector<Cell> agentCells{
        {"QUANTIDADE_GERAL_AGENTE", kWhole},    {"PESO_GERAL_AGENTE", kThree},     {"PESO_MEDIO_GERAL_AGENTE", kTwo},
        {"PRECO_GERAL_AGENTE", kThree},         {"prazo_medio_geral_agente", {}},  {"VENDA_BRUTA_GERAL_AGENTE", kTwo},
        {"FRETE_GERAL_AGENTE", kThree},         {"COMISSAO_GERAL_AGENTE", kThree}, {"ICMS_GERAL_AGENTE", kTwo},
        {"PIS_COFINS_GERAL_AGENTE", kTwo},      {"STIPI_GERAL_AGENTE", kTwo},      {"desconto_GERAL_AGENTE", kTwo},
        {"desp_acessorias_GERAL_AGENTE", kTwo}, {"venda_liquida_agente", kTwo},    {"CUSTO_GERAL_AGENTE", kThree},
        {"CUSTO_TOTAL_GERAL_AGENTE", kTwo},     {"APURACAO_GERAL_AGENTE", kTwo},   {"PERC_GERAL_AGENTE", kTwo}};
    const std::vector<Cell> dateCells{
        {"QUANTIDADE_GERAL_DATA", kWhole},    {"PESO_GERAL_DATA", kThree},        {"PESO_MEDIO_GERAL_DATA", kTwo},
        {"PRECO_GERAL_DATA", kThree},         {"prazo_medio_geral_data", {}},     {"VENDA_BRUTA_GERAL_DATA", kTwo},
        {"FRETE_GERAL_DATA", kThree},         {"COMISSAO_GERAL_DATA", kThree},    {"ICMS_GERAL_DATA", kTwo},
        {"PIS_COFINS_GERAL_DATA", kTwo},      {"STIPI_GERAL_DATA", kTwo},         {"desconto_GERAL_DATA", kTwo},
        {"desp_acessorias_GERAL_DATA", kTwo}, {"total_venda_liquida_data", kTwo}, {"CUSTO_GERAL_DATA", kThree},
        {"CUSTO_TOTAL_GERAL_DATA", kTwo},     {"APURACAO_GERAL_DATA", kTwo},      {"PERC_GERAL_DATA", kTwo}};

    std::vector<Line> expected;
    // Agents are grouped inside each date, so an agent who sold on two dates has two totals.
    for (const auto& [dFrom, dTo] : runs(rel, 0, rel.size(), "DATA_FATURAMENTO")) {
        for (const auto& [aFrom, aTo] : runs(rel, dFrom, dTo, "CODIGO_REPRESENTANTE")) {
            // The agent's figures are read from the last row of the run, aTo - 1, as `aTo` is one
            // past its end.
            expected.push_back({QStringLiteral("Total Agente:"), cells(rel, aTo - 1, agentCells)});
            expected.push_back({QStringLiteral("%"), cells(rel, aTo - 1,
                                                           {{"perc_total_venda_liq_agente", kPercent},
                                                            {"PORCENTAGEM_CUSTO_AGENTE", kPercent}})});
        }
        const std::size_t last = dTo - 1;
        expected.push_back({QStringLiteral("Total Data:"), cells(rel, last, dateCells)});

        // Cuts the field to its first ten characters, dropping any time of day, and turns it from
        // the query's form to the program's: "2026-06-02" becomes "02/06/2026".
        const QString day = QDate::fromString(QString::fromStdString(rel.text(last, "DATA_FATURAMENTO")).left(10),
                                              QStringLiteral("yyyy-MM-dd"))
                                .toString(QStringLiteral("dd/MM/yyyy"));
        // Asked for one day alone, so the general totals on the first row are that day's, which is
        // what netLine() deducts.
        const Rows dev = korvaQuery("Q_Devolucoes", day, day);
        // A date without returns prints no returns block, not even a zero total, but its net line
        // still follows and then equals the sales.
        if (dev.size() > 0) {
            expectReturnsGroups(expected, dev, true, false, kSumTwo);
            expected.push_back({QStringLiteral("Total Devoluções/Bonificações:"),
                                returnsSums(dev, 0, dev.size(), kTotalFormats(kSumTwo))});
        }
        // The date's sales less its returns.
        expected.push_back(
            {QStringLiteral("Total Líquido:"),
             netLine(rel, last, dev,
                     {"QUANTIDADE_GERAL_DATA", "PESO_GERAL_DATA", "VENDA_BRUTA_GERAL_DATA", "COMISSAO_GERAL_DATA",
                      "ICMS_GERAL_DATA", "PIS_COFINS_GERAL_DATA", "STIPI_GERAL_DATA", "desconto_GERAL_DATA",
                      "desp_acessorias_GERAL_DATA", "total_venda_liquida_data", "CUSTO_TOTAL_GERAL_DATA"})});
    }

    // The period's sales totals are read from the very last row. This line has no price and no
    // freight, unlike the agent and date totals.
    const std::size_t last = rel.size() - 1;
    expected.push_back({QStringLiteral("Total Vendas Período:"), cells(rel, last,
                                                                       {{"QUANTIDADE_GERAL", kWhole},
                                                                        {"PESO_GERAL", kThree},
                                                                        {"PESO_MEDIO_GERAL", kTwo},
                                                                        {"prazo_medio_geral", {}},
                                                                        {"VENDA_BRUTA_GERAL", kTwo},
                                                                        {"COMISSAO_GERAL", kThree},
                                                                        {"ICMS_GERAL", kTwo},
                                                                        {"PIS_COFINS_GERAL", kTwo},
                                                                        {"STIPI_GERAL", kTwo},
                                                                        {"desconto_GERAL", kTwo},
                                                                        {"despesas_acessorias_GERAL", kTwo},
                                                                        {"total_venda_liquida_geral", kTwo},
                                                                        {"CUSTO_GERAL", kThree},
                                                                        {"CUSTO_TOTAL_GERAL", kTwo},
                                                                        {"APURACAO_GERAL", kTwo},
                                                                        {"perc_margem", kTwo}})});
    // The loop above visits just the dates that have sales, so returns on other dates reach the
    // expected figures through this query alone. It must give exactly one row, the one read below.
    const Rows total = korvaQuery("Q_Total", from, to);
    ASSERT_EQ(total.size(), 1u);
    // Hides the fixture's period() for the rest of this function. Builds the columns' names from a
    // suffix, as "PESO_GERAL_" and "D" make "PESO_GERAL_D", so the returns line and the net line
    // share one list.
    auto period = [&](const char* suffix) {
        std::vector<std::string> names;
        std::vector<Cell> list;
        for (const char* base :
             {"QUANTIDADE_GERAL_", "PESO_GERAL_", "PESO_MEDIO_", "VENDA_BRUTA_GERAL_", "COMISSAO_GERAL_", "ICMS_GERAL_",
              "PIS_COFINS_GERAL_", "STIPI_GERAL_", "DESCONTO_GERAL_", "DESPESAS_ACESSORIAS_GERAL_",
              "TOTAL_VENDA_LIQUIDA_GERAL_", "CUSTO_TOTAL_GERAL_", "MARGEM_CONTIBUICAO_"})
            names.push_back(std::string(base) + suffix);
        // One format for each of the thirteen names above, matched by position.
        const QString formats[] = {kWhole, kThree, kTwo, kTwo, kThree, kTwo, kTwo, kTwo, kTwo, kTwo, kTwo, kTwo, kTwo};
        // The pointers are taken after `names` is complete: adding a string can move the earlier
        // ones and leave their c_str() dangling. `names` also has to live until cells() has read
        // the list, so the lambda returns the finished texts and not the cells.
        for (std::size_t i = 0; i < names.size(); ++i)
            list.push_back({names[i].c_str(), formats[i]});
        return cells(total, 0, list);
    };
    expected.push_back({QStringLiteral("Total Dev./Bonificações Período:"), period("D")});
    // The returns' margin percentage prints on a line of its own, with its sign, so it is expected
    // under the caption "%".
    expected.push_back({QStringLiteral("%"), cells(total, 0, {{"PERC_MARGEM_CONTIBUICAO_D", kPercent}})});
    QStringList netPeriod = period("L");
    // The net line carries its percentage as a last value without a sign, so it joins the same
    // list instead of forming a "%" line.
    netPeriod << cells(total, 0, {{"PERC_MARGEM_CONTIBUICAO_L", kTwo}});
    expected.push_back({QStringLiteral("Total Líquido Período:"), netPeriod});

    // The whole list is compared in order, so a missing, extra or misplaced total fails just as a
    // wrong figure does.
    EXPECT_EQ(printed, expected);
}

TEST_F(StatementPdfTest, ReturnsOnlyTotalsAreKorvaQuerysFigures)
{
    period("02/06/2026", "10/06/2026");
    // `byClient` adds a total for each client inside a reason; `periodTotals` tells whether the
    // grand total is read from the query's first row or summed from all rows.
    const struct {
        const char* layout;
        const char* query;
        bool byClient;
        bool periodTotals;
    } layouts[] = {
        {"ppReportDevAnalitico", "Q_Devolucoes", false, false},
        {"ppReportDevSintetico", "Q_DevolucaoSintetico", false, true},
        {"ppReportDevSinteticoCliente", "Q_DevolucaoSinteticoCliente", true, true},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.layout);
        const std::vector<Line> printed = printToPdf(QLatin1String(l.layout), QLatin1String(l.query));
        const Rows dev = korvaQuery(l.query, "02/06/2026", "10/06/2026");
        ASSERT_GT(dev.size(), 0u);
        std::vector<Line> expected;
        // These layouts print the client and reason captions without a colon, which
        // printedTotals() recognises from its list of bare captions.
        expectReturnsGroups(expected, dev, false, l.byClient, kWhole);
        // The analytic layout's grand total is the sum of its rows, in the kSum formats. The
        // summarised ones print the period totals the query carries, and BONIFICACAO is among them
        // just in the layout that is not by client.
        if (!l.periodTotals) {
            expected.push_back({QStringLiteral("Total Devoluções/Bonificações"),
                                returnsSums(dev, 0, dev.size(), kTotalFormats(kWhole))});
        } else {
            expected.push_back(
                {QStringLiteral("Total Devoluções/Bonificações"), returnsPeriodTotals(dev, !l.byClient)});
        }
        EXPECT_EQ(printed, expected);
    }
}

// July: the by-client statement's client groups, each summarised
// statement's period totals, its returns block (reason, client and type
// totals, the returns' own period totals) and the net line under it; the
// sums of the product-line grid by product and in the summary-only layout.
TEST_F(StatementPdfTest, SummarisedTotalsAreKorvaQuerysFigures)
{
    const QString from = QStringLiteral("01/07/2026");
    const QString to = QStringLiteral("31/07/2026");
    period("01/07/2026", "31/07/2026");
    // The layout is printed from its sales query, while the expected returns block needs the
    // returns query of the same grouping, by product or by client.
    const struct {
        const char* layout;
        const char* sales;
        const char* returns;
        bool byClient;
    } layouts[] = {
        {"PPR_ResultadoVendaSintetico", "Q_RelatorioSintetico", "Q_DevolucaoSintetico", false},
        {"PPR_ResultadoVendaSinteticoCliente", "Q_RelatorioSinteticoCliente", "Q_DevolucaoSinteticoCliente", true},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.layout);
        const std::vector<Line> printed = printToPdf(QLatin1String(l.layout), QLatin1String(l.sales));
        const Rows rel = korvaQuery(l.sales, from, to);
        const Rows dev = korvaQuery(l.returns, from, to);
        ASSERT_GT(rel.size(), 0u);
        // Returns are required here, unlike in the detailed test, because the block and its period
        // totals are expected unconditionally below.
        ASSERT_GT(dev.size(), 0u);

        std::vector<Line> expected;
        // The statement by product has no client totals, so its expected list starts at "Total
        // Geral:".
        if (l.byClient)
            for (const auto& [cFrom, cTo] : runs(rel, 0, rel.size(), "descricao_cliente")) {
                expected.push_back({QStringLiteral("Total Cliente:"), cells(rel, cTo - 1,
                                                                            {{"QUANTIDADE_CLIENTE", kWhole},
                                                                             {"PESO_CLIENTE", kThree},
                                                                             {"PESO_MEDIO_CLIENTE", kTwo},
                                                                             {"PRECO_CLIENTE", kThree},
                                                                             {"prazo_medio_geral_cliente", {}},
                                                                             {"VENDA_BRUTA_CLIENTE", kTwo},
                                                                             {"FRETE_CLIENTE", kThree},
                                                                             {"COMISSAO_CLIENTE", kThree},
                                                                             {"ICMS_CLIENTE", kTwo},
                                                                             {"PIS_COFINS_CLIENTE", kTwo},
                                                                             {"STIPI_CLIENTE", kTwo},
                                                                             {"desconto_CLIENTE", kTwo},
                                                                             {"despesas_acessorias_CLIENTE", kTwo},
                                                                             {"total_venda_liquida_cliente", kTwo},
                                                                             {"CUSTO_CLIENTE", kThree},
                                                                             {"CUSTO_TOTAL_CLIENTE", kTwo},
                                                                             {"APURACAO_CLIENTE", kTwo},
                                                                             {"PERC_LIQUIDO_CLIENTE", kTwo}})});
                // Read from the same last row of the client's run as the total above it, since the
                // two lines belong together.
                expected.push_back({QStringLiteral("%"), cells(rel, cTo - 1,
                                                               {{"perc_liquida_cliente", kPercent},
                                                                {"PORCENTAGEM_CUSTO_CLIENTE", kPercent}})});
            }
        const std::size_t last = rel.size() - 1;
        // The two sales queries spell this column differently. The name is chosen once, as both
        // the general total and the net line need it.
        const char* expenses = l.byClient ? "despesas_acessorias_GERAL" : "desp_acessorias_GERAL";
        // The last row carries the totals of the whole period. The closing percentage also has a
        // different column name in each query, chosen in place at the end of the list.
        expected.push_back({QStringLiteral("Total Geral:"),
                            cells(rel, last,
                                  {{"QUANTIDADE_GERAL", kWhole},
                                   {"PESO_GERAL", kThree},
                                   {"PESO_MEDIO_GERAL", kTwo},
                                   {"PRECO_GERAL", kThree},
                                   {"prazo_medio_geral", {}},
                                   {"VENDA_BRUTA_GERAL", kTwo},
                                   {"FRETE_GERAL", kThree},
                                   {"COMISSAO_GERAL", kThree},
                                   {"ICMS_GERAL", kTwo},
                                   {"PIS_COFINS_GERAL", kTwo},
                                   {"STIPI_GERAL", kTwo},
                                   {"desconto_GERAL", kTwo},
                                   {expenses, kTwo},
                                   {"total_venda_liquida_geral", kTwo},
                                   {"CUSTO_GERAL", kThree},
                                   {"CUSTO_TOTAL_GERAL", kTwo},
                                   {"APURACAO_GERAL", kTwo},
                                   {l.byClient ? "PERC_LIQUIDO_GERAL" : "PERC_APURACAO_GERAL", kTwo}})});
        expected.push_back(
            {QStringLiteral("%"), cells(rel, last, {{"perc_liquida", kPercent}, {"PORCENTAGEM_CUSTO", kPercent}})});
        // Here the quantities are whole numbers; the detailed statement's returns block shows them
        // with two decimals.
        expectReturnsGroups(expected, dev, true, l.byClient, kWhole);
        expected.push_back({QStringLiteral("Total Devoluções/Bonificações:"), returnsPeriodTotals(dev, !l.byClient)});
        // Both sides cover the whole month: the sales totals come from the last row, and the
        // returns' from the first row of their query.
        expected.push_back({QStringLiteral("Total Líquido:"),
                            netLine(rel, last, dev,
                                    {"QUANTIDADE_GERAL", "PESO_GERAL", "VENDA_BRUTA_GERAL", "COMISSAO_GERAL",
                                     "ICMS_GERAL", "PIS_COFINS_GERAL", "STIPI_GERAL", "desconto_GERAL", expenses,
                                     "total_venda_liquida_geral", "CUSTO_TOTAL_GERAL"})});
        // The statement by product ends with the product-line grid, whose figures come from a
        // query of their own. Nothing is added for the one by client, so a line of sums there
        // would fail the comparison.
        if (!l.byClient)
            expected.push_back({QStringLiteral("Σ"), gridSums(korvaQuery("Q_ResumoFaturamento", from, to))});
        EXPECT_EQ(printed, expected);
    }

    const std::vector<Line> summary =
        printToPdf(QStringLiteral("PPR_ResultadoVendaResumo"), QStringLiteral("Q_RelatorioSomenteResumo"));
    const Rows lines = korvaQuery("Q_RelatorioSomenteResumo", from, to);
    // More than one row is asked for, so that the sums really add something up and cannot pass by
    // echoing a single row.
    ASSERT_GT(lines.size(), 1u);
    // This layout prints the grid's sums and no other totals, so the list holds one line. The
    // outer parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(summary, (std::vector<Line>{{QStringLiteral("Σ"), gridSums(lines)}}));
}
