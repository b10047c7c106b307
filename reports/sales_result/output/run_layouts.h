#pragma once
// The statement's layouts of a run, built once on the run's report queries
// and print state, the same way for the window, korva_report and the
// benchmarks. The run names the layout it prints by a LayoutName; each name
// is matched with its layout when the layouts are built.

#include "reports/sales_result/layouts/statement_layouts.h"
#include "reports/sales_result/run/report_types.h"
#include "reports/sales_result/run/statement_queries.h"

#include <array>
#include <functional>

namespace korva {

// A query a caller opened itself, on a connection of its own; null when the
// name is not one of those.
using OpenedBeside = std::function<Query*(const QString& name)>;

class RunLayouts {
public:
    // The layouts read their queries from `beside` where it has them, else
    // from `queries` (made there on first use), and what the run decided from
    // `print`; both must outlive them. Throws std::logic_error when a
    // LayoutName has no layout.
    RunLayouts(StatementQueries& queries, const StatementPrint& print, LogoSource logo = {}, OpenedBeside beside = {});
    RunLayouts(const RunLayouts&) = delete;
    RunLayouts& operator=(const RunLayouts&) = delete;

    [[nodiscard]] StatementLayout& operator[](LayoutName name) const;
    [[nodiscard]] StatementLayouts& all() { return layouts_; }

private:
    StatementLayouts layouts_;
    std::array<StatementLayout*, kLayoutNames> byName_{};
};

} // namespace korva
