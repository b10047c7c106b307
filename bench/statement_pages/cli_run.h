#pragma once
// statement_pages --cli: the detailed statement of October 2026 made by
// korva_report as a whole process ("korva_report analitico --pdf"), against
// the statement's queries alone (statement_floor.h) on the same data, in the
// same run. Goal: at most 1.3. Last line: "cli_ratio=R pages=N".
// Usage: statement_pages --cli [--items N] [--runs N]

#include <QStringList>

namespace bench {

int cliMain(const QStringList& arguments);

} // namespace bench
