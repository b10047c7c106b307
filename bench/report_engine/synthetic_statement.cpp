/*
 * Defines the statement that the benchmark prints in two ways: its columns, its header texts, its
 * row values and its layout on the report engine. SyntheticRows holds no rows; valueAt computes
 * each value from the current row number, so the same row always gives the same values whatever
 * the size of the run. The static functions and both tables also feed the straight drawing.
 * buildStatement sets the bands up at the same positions and heights as that drawing, so a change
 * of layout on one side has to be made on the other for the ratio to compare equal work.
 */
#include "synthetic_statement.h"

#include <QDateTime>
#include <QPainter>

namespace bench {

using namespace korva::report;

// The order of the entries matters: the index of a column goes into units(), selects its sum in
// the straight drawing, and is the field number less 4 in valueAt. Decimals of -1 mark a text
// column, and the last flag says whether the column is totalled.
const std::vector<Column>& columns()
{
    static const std::vector<Column> table{
        {"Produto", "CODIGO_PRODUTO", 0.3, 9.8, 0, false},
        {"", "DESCRICAO_PRODUTO", 10.6, 30.7, -1, false},
        {"Documento", "NUMERO_NOTA_FISCAL", 41.3, 12.4, 0, false},
        {"Qtde", "QUANTIDADE", 54.5, 6.6, 0, true},
        {"Peso", "PESO", 60.9, 13.8, 3, true},
        {"Peso Médio", "PESO_MEDIO", 75.1, 9.3, 2, false},
        {"Moeda", "CIFRA_CONVERSAO", 84.9, 6.6, -1, false},
        {"Preço Venda", "PRECO", 92.1, 10.8, 3, false},
        {"Prazo Médio", "PRAZO_MEDIO", 103.4, 6.3, 0, false},
        {"Venda Bruta", "VENDA_BRUTA", 110.6, 16.9, 2, true},
        {"Frete", "FRETE", 128.1, 12.2, 3, true},
        {"Comissão", "COMISSAO", 140.8, 11.1, 3, true},
        {"ICMS", "ICMS", 152.4, 11.4, 2, true},
        {"PIS/COFINS", "PIS_COFINS", 164.3, 12.2, 2, true},
        {"ST/IPI", "STIPI", 177.5, 11.1, 2, true},
        {"Descontos", "DESCONTO", 189.7, 12.7, 2, true},
        {"Acréscimo", "DESPESAS_ACESSORIAS", 203.7, 13.5, 2, true},
        {"Venda Líquida", "TOTAL_VENDA_LIQUIDA", 218.3, 14.6, 2, true},
        {"Custo Unitário", "CUSTO", 233.9, 10.6, 3, false},
        {"Custo Total", "CUSTO_TOTAL", 244.5, 16.7, 2, true},
        {"Margem", "APURACAO", 263.0, 12.7, 2, true},
        {"%", "PERC_LIQUIDO_ITEM", 275.7, 7.9, 2, false},
    };
    return table;
}

// The tops are measured from the top of the page header band; the straight drawing adds the page
// margin to them.
const std::vector<HeaderText>& headerTexts()
{
    static const std::vector<HeaderText> table{
        {"Demonstrativo de Resultado de Venda", 179.0, 3.0, 104.6, 7, 16, true, true},
        {"Empresa:", 0, 12.5, 22.8, 3, 7, false, true},
        {"1 - FRIGORIFICO MODELO LTDA", 23.8, 12.5, 80, 3, 7, true, false},
        {"Almoxarifado Custo:", 120, 12.5, 47.3, 3, 7, false, true},
        {"12", 168.5, 12.5, 30, 3, 7, true, false},
        {"Agente:", 0, 16, 22.8, 3, 7, false, true},
        {"<Todos>", 23.8, 16, 80, 3, 7, true, false},
        {"Período:", 120, 16, 47.3, 3, 7, false, true},
        {"01/01/2024 a 31/12/2024", 168.5, 16, 40, 3, 7, true, false},
        {"Matriz:", 0, 19.5, 22.8, 3, 7, false, true},
        {"<Todas>", 23.8, 19.5, 80, 3, 7, true, false},
        {"Moeda convertida:", 120, 19.5, 47.3, 3, 7, false, true},
        {"R$ - REAL", 168.5, 19.5, 40, 3, 7, true, false},
        {"Vendas", 113, 16, 15, 3, 7, false, false},
        {"Transferência", 128, 16, 20, 3, 7, false, false},
    };
    return table;
}

// The four fixed names take fields 0 to 3 and the columns follow from 4. The switch and the
// subtraction in valueAt depend on exactly this order.
SyntheticRows::SyntheticRows(long long rows) : rows_(rows)
{
    names_ << "DATA_FATURAMENTO"
           << "CODIGO_REPRESENTANTE"
           << "NOME_REPRESENTANTE"
           << "USUARIO";
    for (const Column& c : columns())
        names_ << QString::fromLatin1(c.field);
}

// Finds a field whatever its case and gives -1 for an unknown name, which valueAt answers with an
// empty Value.
int SyntheticRows::fieldIndex(QStringView name) const
{
    for (int i = 0; i < names_.size(); ++i)
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The whole-number division gives the same date to kRowsPerAgent * kAgentsPerDate rows in a row,
// the first such block being 01/01/2024. Dates therefore come in ascending order, as the grouping
// needs.
QString SyntheticRows::dateText(long long row)
{
    return QDate(2024, 1, 1).addDays(row / (kRowsPerAgent * kAgentsPerDate)).toString("dd/MM/yyyy");
}

// Codes start at 100, change every kRowsPerAgent rows, and start over with each date.
long long SyntheticRows::agent(long long row) { return 100 + (row / kRowsPerAgent) % kAgentsPerDate; }

QString SyntheticRows::description(long long row)
{
    static const char* const names[] = {"PICANHA BOVINA RESFRIADA EMBALADA A VACUO", "ALCATRA",
                                        "COSTELA SUINA CONGELADA", "LINGUICA TOSCANA",
                                        "FRALDINHA BOVINA RESFRIADA PECA"};
    return QString::fromLatin1(names[row % 5]);
}

long long SyntheticRows::units(long long row, int column)
{
    // Deterministic amounts of several magnitudes; about one in nine negative.
    const long long seed = (row * 7919 + column * 104729) % 1000003;
    // The factor goes from 1 to 4 with the column. Row 1 of column 4 has seed 7919 + 418916 =
    // 426835 and factor 1, so 426835 * 37 = 15792895 units, or 15792.895 with the three decimals
    // of that column. The seed isn't a multiple of 9, so the amount stays positive.
    const long long magnitude = seed * (column % 4 + 1) * 37;
    return seed % 9 == 0 ? -magnitude : magnitude;
}

Value SyntheticRows::valueAt(int field) const
{
    // Past the last row, or for the -1 of an unknown name, the result is an empty Value.
    if (eof() || field < 0)
        return {};
    switch (field) {
    case 0: {
        // One date per day, made once, as a driver hands out the same value.
        const long long day = row_ / (kRowsPerAgent * kAgentsPerDate);
        // All rows of a day share one Value, so the date is built again only when the day number
        // changes.
        if (day != cachedDay_) {
            cachedDay_ = day;
            cachedDate_ = Value::dateTime(QDateTime(QDate(2024, 1, 1).addDays(day), QTime(0, 0)));
        }
        return cachedDate_;
    }
    case 1: return Value::integer(agent(row_));
    case 2: return Value::string(QStringLiteral("REPRESENTANTE %1").arg(agent(row_)));
    case 3: return Value::string(QStringLiteral("KORVA_USER"));
    default: break;
    }
    // Skips the four fixed fields the constructor puts first. The at() below throws if the number
    // lies beyond the last column.
    const int column = field - 4;
    const Column& c = columns().at(std::size_t(column));
    if (c.decimals < 0)
        return column == 1 ? Value::string(description(row_)) : Value::string(QStringLiteral("R$"));
    // Built from whole units and a scale, without passing through double, so the amount stays
    // exact.
    return Value::decimal(korva::Decimal::fromUnits(units(row_, column), c.decimals));
}

// Painted in memory, so no image file is needed: a 160 by 100 blue field with a white rectangle
// that leaves 20 pixels on each side.
QImage logo()
{
    QImage image(160, 100, QImage::Format_RGB32);
    image.fill(QColor(0, 70, 140));
    QPainter painter(&image);
    painter.fillRect(20, 20, 120, 60, Qt::white);
    return image;
}

namespace {

QString numberFormat(int decimals)
{
    // Zero or less gives a format without a decimal part; 2 gives "#,0.00;-#,0.00", the part after
    // the semicolon being the one with the minus sign.
    if (decimals <= 0)
        return QStringLiteral("#,0;-#,0");
    const QString zeros(decimals, u'0');
    return QStringLiteral("#,0.%1;-#,0.%1").arg(zeros);
}

// Positions are relative to the band, so unlike in the straight drawing no margin is added here.
void addHeader(Report& report)
{
    Band& header = report.pageHeader();
    header.setHeight(kHeaderHeight);
    header.addImage({3.2, 0.8, 37.6, 10.5}, logo());
    for (const HeaderText& t : headerTexts()) {
        Font font = Font::arial(t.size);
        font.bold = t.bold;
        header.addLabel({t.left, t.top, t.width, t.height}, QString::fromUtf8(t.text), font,
                        t.right ? Align::Right : Align::Left);
    }
    header.addHorizontalLine(0, 11.5, 284.3);
    header.addCheckBox({109.7, 16.2, 2.5, 2.5}, true);
    header.addCheckBox({124.8, 16.2, 2.5, 2.5}, false);
    header.addBox({269.1, 17, 15.9, 6.3}, QColor("#EEEEEE"));
    header.addLabel({269.1, 18, 15.9, 5}, "VEN50", Font::arial(11).bolded(), Align::Right);
}

// Adds the caption and one Sum per totalled column. The three callers differ only in band, caption
// and top; the engine does the adding up that the straight drawing does by hand in its Sums.
void addTotals(Band& band, const QString& caption, double top)
{
    band.addLabel({10, top, 44, 3.5}, caption, Font::arial(7).bolded(), Align::Right);
    for (const Column& c : columns())
        if (c.summed)
            band.addCalc({c.left, top + 0.5, c.width, 3}, Aggregate::Sum, QString::fromLatin1(c.field), Font::arial(5),
                         Align::Right, numberFormat(c.decimals));
}

} // namespace

void buildStatement(Report& report, SyntheticRows& rows)
{
    // The report gets a pointer to the rows, not a copy, so they must live as long as the report
    // uses them.
    report.setDataSource(&rows);
    // A caller that wants a single pass sets it again after this function.
    report.setPasses(2);
    addHeader(report);

    // The date group is added before the agent group, which makes it the outer one: agent totals
    // come before date totals, as in the straight drawing.
    Group& date = report.addGroup("DATA_FATURAMENTO");
    date.header().setHeight(kDateHeaderHeight);
    date.header().addBox({0, 0, 284.3, 4.8}, QColor("#C0C0C0"));
    date.header().addLabel({1.9, 0.6, 28, 3.6}, "Data Faturamento:", Font::arial(8).bolded());
    date.header().addField({30.4, 0.6, 30, 3.6}, "DATA_FATURAMENTO", Font::arial(8).bolded(), Align::Left,
                           "dd/mm/yyyy");

    Group& agent = report.addGroup("CODIGO_REPRESENTANTE");
    Band& agentHeader = agent.header();
    agentHeader.setHeight(kAgentHeaderHeight);
    agentHeader.addBox({0, 0, 284.3, 4.8}, QColor("#E6E6E6"));
    agentHeader.addLabel({8.5, 0.6, 12, 3.6}, "Agente:", Font::arial(8).bolded());
    // The six zeros pad the code as the straight drawing does: 100 appears as 000100.
    agentHeader.addField({21.4, 0.6, 11.1, 3.6}, "CODIGO_REPRESENTANTE", Font::arial(8).bolded(), Align::Center,
                         "000000");
    agentHeader.addLabel({33.1, 0.6, 2, 3.6}, "-", Font::arial(8).bolded());
    agentHeader.addField({35.2, 0.6, 80, 3.6}, "NOME_REPRESENTANTE", Font::arial(8).bolded());
    for (const Column& c : columns()) {
        agentHeader.addLabel({c.left, 9.3, c.width, 3}, QString::fromUtf8(c.heading), Font::arial(6).bolded(),
                             Align::Right);
        agentHeader.addHorizontalLine(c.left, 15.9, c.width);
    }

    Band& detail = report.detail();
    detail.setHeight(kDetailHeight);
    for (const Column& c : columns()) {
        const QString field = QString::fromLatin1(c.field);
        // Text columns are set to the left without a format, amounts to the right with the format
        // of their decimals.
        auto& cell = detail.addField({c.left, 0, c.width, kDetailHeight}, field, Font::arial(5),
                                     c.decimals < 0 ? Align::Left : Align::Right,
                                     c.decimals < 0 ? QString() : numberFormat(c.decimals));
        // Only the description wraps; the straight drawing picks out the same column by its index
        // 1.
        if (field == "DESCRICAO_PRODUTO")
            cell.setWordWrap(true);
    }

    agent.footer().setHeight(kAgentFooterHeight);
    addTotals(agent.footer(), "Total Agente:", 0.8);
    date.footer().setHeight(kDateFooterHeight);
    addTotals(date.footer(), "Total Data:", 1.3);
    // The summary takes the height and offset of the date footer, as the last totals call of the
    // straight drawing does.
    report.summary().setHeight(kDateFooterHeight);
    addTotals(report.summary(), "Total Vendas Período:", 1.3);

    Band& footer = report.pageFooter();
    footer.setHeight(kFooterHeight);
    footer.addHorizontalLine(0, 0, 284.3);
    footer.addLabel({0, 0.5, 40, 4}, "VELQUORA Software", Font::arial(8));
    // Read from the data source, where it is the same text for every row; the straight drawing
    // writes that text directly.
    footer.addField({89.7, 0.5, 40, 4}, "USUARIO", Font::arial(8));
    footer.addLabel({187.1, 0.5, 15, 4}, "Emissão:", Font::arial(8));
    footer.addSystem({202.4, 0.5, 30, 4}, SystemValue::PrintDateTime, Font::arial(8));
    footer.addLabel({262.2, 0.5, 12, 4}, "Página:", Font::arial(8));
    footer.addSystem({270, 0.5, 9.9, 4}, SystemValue::PageNumber, Font::arial(8), Align::Right);
}

} // namespace bench
