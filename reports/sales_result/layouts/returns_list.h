#pragma once
// The groups of a returns and bonus-sales list, written once for the lists
// that print them (the returns-only layouts and the summarised statements'
// returns blocks): by type with its grey bar, by reason (kept together on a
// page, shown only with the reason split), by client where the list has
// one; each footer a rule, its caption and the sums of its lines. The type
// footer's caption names the type as it prints.

#include "reports/sales_result/layouts/returns_columns.h"

#include "report/section.h"

#include <optional>

namespace korva {

struct ReturnsListLook {
    double typeBarTop = 0.5;
    double typeHeaderHeight = 6.3;
    std::optional<HeadingRows> typeHeadings;  // the column headings above every type's bar
    report::Font typeFont;
    double reasonLeft = 0;
    report::Font reasonFont;
    bool byClient = false;
    report::Font sumsFont;
    // Captions "Total Motivo Devolução:" right-aligned before the quantity
    // column; off: "Total Motivo Devolução" at the left margin.
    bool captionsBeforeQuantity = false;
};

struct ReturnsList {
    report::Group* type = nullptr;
    report::Group* reason = nullptr;
    report::Label* typeCaption = nullptr;
};

// The type, reason (and client) groups on `list`, its detail line.
ReturnsList addReturnsList(report::Section& list, const ReturnsColumns& columns, const ReturnsListLook& look,
                           const CurrencyColumnNames& currency);

// A footer or summary of the list: a rule across the page and `caption`
// ("Total Devoluções/Bonificações"), with a colon where the look has them.
report::Label& addListTotal(report::Band& band, const ReturnsColumns& columns, const ReturnsListLook& look,
                            const QString& caption);

// The type footer's caption: "Total " + the type's description + ":".
void nameTypeTotal(report::Label& caption, const report::DataSource& source);

} // namespace korva
