#include "floors.h"

#include "reports/sales_result/queries/query_binding.h"
#include "reports/sales_result/queries/query_texts.h"

#include <stdexcept>

namespace {

// The period's items of the view, as every floor reads them.
const QStringList kPeriodItems{
    QStringLiteral("  FROM korva_ven.v_relacao_faturamento rvf"),
    QStringLiteral(" WHERE rvf.data_faturamento >= date_trunc('day', :p_data_inicial::timestamp)"),
    QStringLiteral("   AND rvf.data_faturamento <= date_trunc('day', :p_data_final::timestamp)"
                   " + interval '86399.136 seconds'"),
};

struct Grain {
    const char* statement;
    const char* keys; // the statement's group keys, as expressions of the item
};

// Every item of the period, grouped by the statement's keys: the company and
// the client are text keys, as in the statements; the keys that are the same
// on every row (currency symbol, country, national currency, price table
// when not listed) are left out.
const Grain kGrains[] = {
    {"Q_Relatorio",
     "concat(rvf.codigo_empresa, ' - ', rvf.razao_social_empresa), date_trunc('day', rvf.data_faturamento), "
     "rvf.codigo_representante, rvf.razao_social_representante, rvf.codigo_produto, rvf.descricao_produto, "
     "rvf.codigo_unidade_medida, concat(rvf.codigo_cliente, ' - ', rvf.nome_fantasia_cliente), "
     "rvf.numero_nota_fiscal, rvf.serie_nota_fiscal, rvf.codigo_indice"},
    {"Q_RelatorioSintetico", "rvf.codigo_produto, rvf.descricao_produto, rvf.codigo_unidade_medida, rvf.codigo_indice"},
    {"Q_RelatorioSinteticoCliente",
     "concat(rvf.codigo_cliente, ' - ', rvf.nome_fantasia_cliente), rvf.codigo_produto, rvf.descricao_produto, "
     "rvf.codigo_unidade_medida, rvf.codigo_indice"},
};

} // namespace

const QStringList& statementsWithFloor()
{
    static const QStringList names = [] {
        QStringList n;
        for (const Grain& g : kGrains)
            n << QLatin1String(g.statement);
        return n;
    }();
    return names;
}

QStringList countFloorSql()
{
    return QStringList{QStringLiteral("SELECT count(*), sum(rvf.valor_produto_item)")} + kPeriodItems;
}

QStringList costScanSql()
{
    // The call of the statements' cost fragment (custo_medio), on every item.
    return QStringList{QStringLiteral("SELECT count(*), sum(korva_mat.custo_medio_composto(rvf.sequencial_produto,"
                                      " rvf.data_faturamento, rvf.codigo_empresa, :codigo_almoxarifado,"
                                      " rvf.quantidade_peso))")} +
           kPeriodItems;
}

QStringList grainFloorSql(const QString& statement)
{
    for (const Grain& g : kGrains) {
        if (statement != QLatin1String(g.statement))
            continue;
        const QString keys = QLatin1String(g.keys);
        QStringList sql{QStringLiteral("SELECT %1, sum(rvf.valor_produto_item)").arg(keys)};
        sql << kPeriodItems << QStringLiteral(" GROUP BY %1").arg(keys);
        return sql;
    }
    throw std::invalid_argument("no grain floor for " + statement.toStdString());
}

StoredRows::StoredRows(korva::Database& db, const QString& statement, const korva::ReportFilters& filters,
                       const QString& table)
    : readBack_(db)
{
    korva::Query query(db);
    query.setSql(korva::sqlOf(statement));
    query.sql().append(QStringLiteral("LIMIT 0"));
    korva::AbrirConsulta(query, filters);
    QStringList columns;
    for (int c = 1; c <= query.fieldCount(); ++c)
        columns << QStringLiteral("c%1").arg(c);

    korva::Query store(db);
    store.setSql(QStringLiteral("DROP TABLE IF EXISTS pg_temp.%1").arg(table));
    store.execSql();
    QStringList sql = korva::sqlOf(statement);
    sql.prepend(QStringLiteral("CREATE TEMP TABLE %1 (%2) AS").arg(table, columns.join(QStringLiteral(", "))));
    store.setSql(sql);
    korva::bindStandardParameters(store, filters, filters.dataInicial, filters.dataFinal);
    store.execSql();
    readBack_.setSql(QStringLiteral("SELECT * FROM pg_temp.%1").arg(table));
}
