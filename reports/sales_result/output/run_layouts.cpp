/*
 * Builds the layouts of a run on its queries and print state, and matches each layout name with
 * its layout at once, so a missing one fails at construction and not in the middle of a print.
 */
#include "reports/sales_result/output/run_layouts.h"

#include <stdexcept>

namespace korva {

namespace {

LayoutContext contextOf(StatementQueries& queries, const StatementPrint& print, LogoSource logo, OpenedBeside beside)
{
    LayoutContext context;
    // The lambda keeps a reference to `queries` but owns `beside`. An empty `beside` is tested
    // first, because calling an empty std::function throws.
    context.query = [&queries, beside = std::move(beside)](const QString& name) -> Query& {
        Query* opened = beside ? beside(name) : nullptr;
        return opened ? *opened : queries.byName(name);
    };
    context.print = &print;
    context.logo = std::move(logo);
    return context;
}

} // namespace

RunLayouts::RunLayouts(StatementQueries& queries, const StatementPrint& print, LogoSource logo, OpenedBeside beside)
    : layouts_(contextOf(queries, print, std::move(logo), std::move(beside)))
{
    for (int i = 0; i < kLayoutNames; ++i) {
        const QString name = layoutName(LayoutName(i));
        byName_[std::size_t(i)] = layouts_.find(name);
        if (!byName_[std::size_t(i)])
            throw std::logic_error("no layout " + name.toStdString());
    }
}

StatementLayout& RunLayouts::operator[](LayoutName name) const { return *byName_.at(std::size_t(name)); }

} // namespace korva
