/*
 * Finds the item rows behind a summed line by opening the item queries again and keeping the rows
 * whose key matches. appendMatching collects the keys of the given lines, then filters the query's
 * rows by them; productLine runs it once for sales and once for returns, with the filters narrowed
 * to one product line. The prepared queries stay in queries_ between calls, while each call opens
 * and closes its own result.
 */
#include "reports/sales_result/layouts/item_queries.h"

#include "data/query.h"
#include "query_views/query_data_source.h"
#include "reports/sales_result/queries/query_binding.h"
#include "reports/sales_result/queries/query_texts.h"

#include <QSet>

namespace korva {

namespace {

QString keyOf(const report::DataSource& row, const QStringList& fields)
{
    QStringList parts;
    for (const QString& field : fields) {
        // Numbers are rounded to six decimals so that the two sources still match when they differ
        // only beyond that.
        const report::Value value = row.value(field);
        parts << (value.isNumber() ? value.toDecimal().rounded(6).toString() : value.toString());
    }
    // The separator keeps neighbouring parts apart: "1" and "23" must not give the same key as
    // "12" and "3".
    return parts.join(QChar(0x1f));
}

} // namespace

ItemQueries::ItemQueries(Database& database) : database_(database) {}

ItemQueries::~ItemQueries() = default;

void ItemQueries::appendMatching(std::vector<DrillItem>& out, const QString& name, const ReportFilters& filters,
                                 report::DataSource& lines, long long first, long long last,
                                 const QStringList& candidates, int sign,
                                 DrillItem (*itemOf)(const report::DataSource&))
{
    // The lookup adds an empty slot for a new name, so the query is created and given its SQL only
    // the first time.
    std::unique_ptr<Query>& query = queries_[name];
    if (!query) {
        query = std::make_unique<Query>(database_);
        query->setSql(sqlOf(name, KeyListSource::BoundArrays));
    }
    AbrirConsulta(*query, filters);
    QStringList fields;
    // A field that only one side holds would make every key differ, so it is left out. With no
    // shared field all keys are the same empty text and every row matches.
    for (const QString& field : candidates)
        if (lines.fieldIndex(field) >= 0 && query->findField(field))
            fields << field;
    QSet<QString> keys;
    {
        // The scope ends before the query's rows are read, so the lines are back on their row by
        // then.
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

DrillDown ItemQueries::productLine(report::DataSource& grid, long long row, const ReportFilters& filters)
{
    DrillDown drill;
    const PositionKept kept(grid);
    grid.moveTo(row);
    // A copy, so that the run's own filters keep their product lines.
    ReportFilters line = filters;
    line.vFiltraLinhaProduto = 1;
    line.keyLists.linhasProduto = {grid.value(u"SEQUENCIAL_LINHA").toDecimal().toString()};
    const QStringList fields{QStringLiteral("CIFRA_CONVERSAO"), QStringLiteral("NUMERO_TABELA")};
    appendMatching(drill.items, QStringLiteral("Q_Relatorio"), line, grid, row, row, fields, 1, &salesItem);
    appendMatching(drill.items, QStringLiteral("Q_Devolucoes"), line, grid, row, row, fields, -1, &returnsItem);
    grid.moveTo(row);
    drill.caption = QStringLiteral("Linha de Produto: ") + grid.value(u"DESCRICAO_LINHA").toString();
    drill.printed =
        figuresOf(grid, {"QUANTIDADE_LIQUIDA", "PESO_LIQUIDO", "TOTAL_VENDA_BRUTA", "TOTAL_VENDA_LIQUIDA", "", ""});
    // The empty names above leave cost and margin at 0; these flags keep that 0 from passing for a
    // printed figure.
    drill.printedFigures[std::size_t(Figure::CustoTotal)] = false;
    drill.printedFigures[std::size_t(Figure::Margem)] = false;
    return drill;
}

} // namespace korva
