#pragma once
// statement_pages --cli: the detailed statement of October 2026 made by
// korva_report as a whole process ("korva_report analitico --pdf"), against
// the statement's queries alone (statement_floor.h) on the same data, in the
// same run. Goal: at most 1.3; the program's own peak memory (max RSS, as
// /usr/bin/time reads it from the child's rusage) at most 150 MB. Last line:
// "cli_ratio=R max_rss_mb=M pages=N" (M: the largest of the runs).
// Usage: statement_pages --cli [--items N] [--runs N]

#include <QStringList>

namespace bench {

int cliMain(const QStringList& arguments);

} // namespace bench
