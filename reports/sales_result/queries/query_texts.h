#pragma once
// The SQL of the statement's report queries, by query name: the twelve of
// the report window and Q_DevolucoesPorData, the detailed statement's
// returns of a whole period read date by date (returns_by_date.h). Each
// query lives in sql/<name>.sql and is built from the shared fragments of
// sql/fragmentos/ (see sql_assembly.h); the library embeds them.

#include "reports/sales_result/queries/key_list_source.h"

#include <QString>
#include <QStringList>

#include <map>

namespace korva {

// "Q_Relatorio", "Q_RelatorioSintetico", ... in the order of the statement.
[[nodiscard]] const QStringList& reportQueryNames();

// The assembled SQL of a report query, as lines for Query::setSql, reading
// the key lists from `keyLists`. Throws std::invalid_argument for a name that
// is no report query.
[[nodiscard]] QStringList sqlOf(const QString& queryName, KeyListSource keyLists = KeyListSource::Table);

// True when sql is the query's assembled SQL, whichever its key lists' source.
[[nodiscard]] bool isSqlOf(const QStringList& sql, const QString& queryName);

// The same with some fragments replaced by other text, by fragment name
// (benchmarks weigh a query without one of its pieces).
[[nodiscard]] QStringList sqlOf(const QString& queryName, const std::map<QString, QString>& fragmentOverrides);

} // namespace korva
