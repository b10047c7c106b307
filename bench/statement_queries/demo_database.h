#pragma once
// The demo data of a benchmark size: database korva_bench_<items> on the
// private server, made with hostdb/generate (last day 2026-10-31, seed 1)
// when it is missing or holds another number of invoice items.

#include <QString>

// libpq connection string of the database of that size, made first if needed.
// Throws std::runtime_error with what failed.
QString demoDatabase(long long items);
