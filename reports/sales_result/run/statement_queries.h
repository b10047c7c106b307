#pragma once
// The report queries a statement window owns, each made with its SQL on
// first use. They stay open between runs: the next run closes and reopens
// the ones it needs, the others keep their last rows.

#include "data/query.h"
#include "reports/sales_result/queries/key_list_source.h"

#include <QString>

#include <map>
#include <memory>

namespace korva {

class StatementQueries {
public:
    // On the alias "Data_Base".
    StatementQueries() = default;
    // `keyLists`: where the queries read the key lists, and where the run puts them.
    explicit StatementQueries(Database& database, KeyListSource keyLists = KeyListSource::Table)
        : database_(&database), keyLists_(keyLists)
    {
    }
    StatementQueries(const StatementQueries&) = delete;
    StatementQueries& operator=(const StatementQueries&) = delete;

    // The query of that name ("Q_Relatorio", ...); throws
    // std::invalid_argument for a name that is no report query.
    Query& byName(const QString& name);
    // The query if it was ever made; null otherwise.
    [[nodiscard]] const Query* find(const QString& name) const;
    [[nodiscard]] KeyListSource keyListSource() const { return keyLists_; }

private:
    Database* database_ = nullptr;
    KeyListSource keyLists_ = KeyListSource::Table;
    std::map<QString, std::unique_ptr<Query>> queries_;
};

// Where a program without a window keeps the key lists on this database:
// bound arrays when its server is in recovery (a hot standby, where nothing
// can be written), else the table. The window always uses the table.
[[nodiscard]] KeyListSource keyListSourceFor(Database& database);

} // namespace korva
