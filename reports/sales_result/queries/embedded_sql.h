#pragma once
// The report queries' SQL files as the build embeds them (embed_sql.cmake).

#include <cstddef>

namespace korva::detail {

struct EmbeddedSql {
    const char* name; // file name without ".sql"
    bool fragment;    // from sql/fragmentos/
    const char* text; // UTF-8
};

extern const EmbeddedSql kEmbeddedSql[];
extern const std::size_t kEmbeddedSqlCount;

} // namespace korva::detail
