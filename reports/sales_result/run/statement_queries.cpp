/*
 * Creates the report queries on demand, keeps them by name, and chooses where their key lists are
 * read from.
 */
#include "reports/sales_result/run/statement_queries.h"

#include "data/session.h"
#include "reports/sales_result/queries/query_texts.h"

namespace korva {

Query& StatementQueries::byName(const QString& name)
{
    auto it = queries_.find(name);
    if (it == queries_.end()) {
        // Fetched before anything is stored, so an unknown name leaves no entry behind.
        const QStringList sql = sqlOf(name, keyLists_); // throws for an unknown name
        auto query = database_ ? std::make_unique<Query>(*database_) : std::make_unique<Query>();
        query->setSql(sql);
        query->setName(name);
        // The map owns each query through a pointer, so references handed out earlier survive
        // later insertions.
        it = queries_.emplace(name, std::move(query)).first;
    }
    return *it->second;
}

const Query* StatementQueries::find(const QString& name) const
{
    const auto it = queries_.find(name);
    return it == queries_.end() ? nullptr : it->second.get();
}

KeyListSource keyListSourceFor(Database& database)
{
    return serverInRecovery(database) ? KeyListSource::BoundArrays : KeyListSource::Table;
}

} // namespace korva
