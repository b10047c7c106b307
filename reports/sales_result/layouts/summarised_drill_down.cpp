// The rows behind the summarised statements' lines. Their rows are sums per
// product (and client), so the items come from one Q_Relatorio of the same
// run's filters, kept to the keys (product, currency, price table, unit,
// client) of the rows the line sums; a product's line narrows the query to
// that product. Returns blocks list their rows as they are.
#include "reports/sales_result/layouts/summarised_layout.h"

#include "data/query.h"
#include "reports/sales_result/layouts/net_lines.h"
#include "reports/sales_result/queries/abrir_consulta.h"
#include "reports/sales_result/queries/query_texts.h"

#include <QSet>

namespace korva {

using report::LineRows;

namespace {

QString keyOf(const report::DataSource& row, const QStringList& fields)
{
    QStringList parts;
    for (const QString& field : fields) {
        const report::Value value = row.value(field);
        parts << (value.isNumber() ? value.toDecimal().rounded(6).toString() : value.toString());
    }
    return parts.join(QChar(0x1f));
}

Figures netFigures(const std::vector<NetValue>& values, summarised::Statement statement)
{
    static const std::array<const char*, kFigureCount> byProduct{"vQtdeSint",     "vPesoSint",  "vVendaBrutaSint",
                                                                 "vVendaLiqSint", "vCustoSint", "vMargemContribSint"};
    static const std::array<const char*, kFigureCount> byClient{"vQtdeSintCli",       "vPesoSintCli",
                                                                "vVendaBrutaSintCli", "vVendaLiqSintCli",
                                                                "vCustoSintCli",      "vMargemContribSintCli"};
    return figuresOf(values, statement == summarised::Statement::ByProduct ? byProduct : byClient);
}

// The rows of `query` (made on first use with the SQL of `name`, the key
// lists bound as arrays, so that a line's own list can replace the run's)
// opened for `filtros`, kept to those whose key is that of one of the rows
// [first, last] of `lines`: the fields of `candidates` both hold.
void appendMatching(std::vector<DrillItem>& out, Database& database, std::unique_ptr<Query>& query, const QString& name,
                    const ReportFilters& filtros, report::DataSource& lines, long long first, long long last,
                    const QStringList& candidates, int sign, DrillItem (*itemOf)(const report::DataSource&))
{
    if (!query) {
        query = std::make_unique<Query>(database);
        query->setSql(sqlOf(name, KeyListSource::BoundArrays));
    }
    AbrirConsulta(*query, filtros);
    QStringList fields;
    for (const QString& field : candidates)
        if (lines.fieldIndex(field) >= 0 && query->findField(field))
            fields << field;
    QSet<QString> keys;
    {
        const PositionKept kept(lines);
        for (long long row = first; row <= last; ++row) {
            lines.moveTo(row);
            keys.insert(keyOf(lines, fields));
        }
    }
    QueryDataSource rows(*query);
    for (rows.first(); !rows.eof(); rows.next())
        if (keys.contains(keyOf(rows, fields))) {
            DrillItem item = itemOf(rows);
            item.sign = sign;
            out.push_back(std::move(item));
        }
    query->close();
}

} // namespace

void SummarisedLayout::appendItems(DrillDown& drill, long long first, long long last, int sign)
{
    QStringList fields{QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("CIFRA_CONVERSAO"),
                       QStringLiteral("NUMERO_TABELA"), QStringLiteral("UNIDADE")};
    if (statement_ == summarised::Statement::ByClient)
        fields << QStringLiteral("DESCRICAO_CLIENTE");
    ReportFilters filtros = print_.filtros;
    if (first == last) { // one product: the server keeps to it
        const PositionKept kept(main_);
        main_.moveTo(first);
        filtros.codigoProduto = main_.value(u"CODIGO_PRODUTO").toDouble();
    }
    appendMatching(drill.items, main_.query().database(), items_, QStringLiteral("Q_Relatorio"), filtros, main_, first,
                   last, fields, sign, &salesItem);
}

// A row of the summary by product line: the line's sales less its returns
// and bonus sales, each from a query of the run's filters with the line's
// own product-line list, kept to the row's currency and price table.
DrillDown SummarisedLayout::productLine(long long row)
{
    DrillDown drill;
    report::DataSource& grid = *productLines_;
    const PositionKept kept(grid);
    grid.moveTo(row);
    ReportFilters filtros = print_.filtros;
    filtros.vFiltraLinhaProduto = 1;
    filtros.listas.linhasProduto = {grid.value(u"SEQUENCIAL_LINHA").toDecimal().toString()};
    const QStringList fields{QStringLiteral("CIFRA_CONVERSAO"), QStringLiteral("NUMERO_TABELA")};
    Database& database = main_.query().database();
    appendMatching(drill.items, database, items_, QStringLiteral("Q_Relatorio"), filtros, grid, row, row, fields, 1,
                   &salesItem);
    appendMatching(drill.items, database, lineReturns_, QStringLiteral("Q_Devolucoes"), filtros, grid, row, row, fields,
                   -1, &returnsItem);
    drill.caption = QStringLiteral("Linha de Produto: ") + grid.value(u"DESCRICAO_LINHA").toString();
    drill.printed =
        figuresOf(grid, {"QUANTIDADE_LIQUIDA", "PESO_LIQUIDO", "TOTAL_VENDA_BRUTA", "TOTAL_VENDA_LIQUIDA", "", ""});
    drill.printedFigures[std::size_t(Figure::CustoTotal)] = false;
    drill.printedFigures[std::size_t(Figure::Margem)] = false;
    return drill;
}

std::optional<DrillDown> SummarisedLayout::drillDown(const LineRows& line, double)
{
    Query& main = main_.query();
    if (!main.active() || line.empty())
        return std::nullopt;
    const PositionKept kept(main_); // as the pages left it

    DrillDown drill;
    switch (TraceId(line.id)) {
    case TraceId::ProductLine:
        appendItems(drill, line.first, line.first, 1);
        main_.moveTo(line.first);
        drill.caption =
            QStringLiteral("Produto: %1 - %2")
                .arg(main_.value(u"CODIGO_PRODUTO").toString(), main_.value(u"DESCRICAO_PRODUTO").toString());
        if (statement_ == summarised::Statement::ByClient)
            drill.caption += QStringLiteral(" (") + main_.value(u"DESCRICAO_CLIENTE").toString() + QStringLiteral(")");
        drill.printed =
            figuresOf(main_, {"QUANTIDADE", "PESO", "VENDA_BRUTA", "TOTAL_VENDA_LIQUIDA", "CUSTO_TOTAL", "APURACAO"});
        return drill;
    case TraceId::ProductLineSummary:
        if (!productLines_)
            return std::nullopt;
        return productLine(line.first);
    case TraceId::ClientTotal:
        appendItems(drill, line.first, line.last, 1);
        main_.moveTo(line.last);
        drill.caption = QStringLiteral("Total Cliente: ") + main_.value(u"DESCRICAO_CLIENTE").toString();
        drill.printed = figuresOf(main_, {"QUANTIDADE_CLIENTE", "PESO_CLIENTE", "VENDA_BRUTA_CLIENTE",
                                          "TOTAL_VENDA_LIQUIDA_CLIENTE", "CUSTO_TOTAL_CLIENTE", "APURACAO_CLIENTE"});
        return drill;
    case TraceId::ReturnsType:
    case TraceId::ReturnsReason:
    case TraceId::ReturnsClient:
    case TraceId::ReturnsBlock:
        return returnsLine(returns_, line.id, line.first, line.last,
                           TraceId(line.id) == TraceId::ReturnsBlock && returnsPeriodTotals_);
    case TraceId::PeriodTotals: {
        DrillDown period = periodLine(line);
        if (period.caption.isEmpty())
            return std::nullopt;
        return period;
    }
    default: return std::nullopt;
    }
}

// "Total Geral:" above the returns block, "Total Líquido:" under it; the
// product-line grid below is a block of its own.
DrillDown SummarisedLayout::periodLine(const LineRows& line)
{
    DrillDown drill;
    const double strip = line.offsetMm();
    if (strip < kReturnsTop) {
        appendItems(drill, line.first, line.last, 1);
        main_.moveTo(line.last);
        drill.caption = QStringLiteral("Total Geral:");
        drill.printed = figuresOf(main_, {"QUANTIDADE_GERAL", "PESO_GERAL", "VENDA_BRUTA_GERAL",
                                          "TOTAL_VENDA_LIQUIDA_GERAL", "CUSTO_TOTAL_GERAL", "APURACAO_GERAL"});
    } else if (strip < kProductLinesTop) {
        appendItems(drill, line.first, line.last, 1);
        if (!returnsOpened_)
            openSummarySources();
        appendAll(drill.items, returns_, -1, &returnsItem);
        main_.moveTo(line.last);
        drill.caption = QStringLiteral("Total Líquido:");
        drill.printed = netFigures(netValues(net_, main_, returns_), statement_);
    }
    return drill;
}

} // namespace korva
