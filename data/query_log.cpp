/*
 * Keeps a per-thread pointer to the innermost installed log; each scope restores the pointer it
 * found, so scopes must end in reverse order.
 */
#include "data/query_log.h"

namespace korva {

namespace {

thread_local std::function<void(const QueryDone&)>* current = nullptr;

} // namespace

ScopedQueryLog::ScopedQueryLog(std::function<void(const QueryDone&)> log) : log_(std::move(log)), previous_(current)
{
    current = &log_;
}

ScopedQueryLog::~ScopedQueryLog() { current = previous_; }

const std::function<void(const QueryDone&)>* queryLog() { return current; }

} // namespace korva
