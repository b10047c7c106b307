#pragma once
// The report queries a statement window owns, each made with its SQL on
// first use. They stay open between runs: the next run closes and reopens
// the ones it needs, the others keep their last rows.

#include "data/query.h"

#include <QString>

#include <map>
#include <memory>

namespace korva {

class StatementQueries {
public:
    // On the alias "Data_Base".
    StatementQueries() = default;
    explicit StatementQueries(Database& database) : database_(&database) {}
    StatementQueries(const StatementQueries&) = delete;
    StatementQueries& operator=(const StatementQueries&) = delete;

    // The query of that name ("Q_Relatorio", ...); throws
    // std::invalid_argument for a name that is no report query.
    Query& byName(const QString& name);
    // The query if it was ever made; null otherwise.
    [[nodiscard]] const Query* find(const QString& name) const;

private:
    Database* database_ = nullptr;
    std::map<QString, std::unique_ptr<Query>> queries_;
};

} // namespace korva
