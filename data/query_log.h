#pragma once
// Who is told when a statement ends: with a query log installed, every
// statement run through Query reports its name (or its first word), its rows
// and how long it took. Meant for the batch programs' logs; nothing of the
// statement's text or parameters is passed on, so no value can leak.

#include <QString>

#include <cstddef>
#include <functional>

namespace korva {

struct QueryDone {
    QString name;         // the query's name, or the statement's first word
    std::size_t rows = 0; // rows read (open) or affected (execSql)
    double milliseconds = 0;
    bool failed = false;
};

// Installs `log` for the scope's lifetime on this thread; the previous one
// comes back at its end.
class ScopedQueryLog {
public:
    explicit ScopedQueryLog(std::function<void(const QueryDone&)> log);
    ~ScopedQueryLog();
    ScopedQueryLog(const ScopedQueryLog&) = delete;
    ScopedQueryLog& operator=(const ScopedQueryLog&) = delete;

private:
    std::function<void(const QueryDone&)> log_;
    std::function<void(const QueryDone&)>* previous_;
};

// The log installed on this thread, or null.
const std::function<void(const QueryDone&)>* queryLog();

} // namespace korva
