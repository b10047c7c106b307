#pragma once
// A list of returns and bonus sales by type and reason (and client), with
// the group totals and the list's total, written once for every layout that
// prints one: the detailed statement's block of each date and the
// returns-only layouts.

#include "reports/sales_result/layouts/returns_columns.h"
#include "report_engine/section.h"

#include <optional>

namespace korva {

// Whether a reason's lines start a new page rather than break across one.
enum class ReasonLines { MayBreak, KeptTogether };
// Whether the lines of a reason are grouped by client.
enum class ClientGroups { None, InsideReason };

struct ReturnsListDesign {
    ReturnsWording wording;
    // The column headings in each type header, above its bar; none: the
    // layout prints them once elsewhere.
    std::optional<HeadingRows> headingsPerType;
    report::Font typeFont;
    double reasonLeft;
    report::Font reasonFont;
    ReasonLines reasonLines;
    ClientGroups clientGroups;

    // The total bands: heights, rule, caption and sums; captions end with a
    // colon right-aligned before the quantity column, or start at the margin
    // without one.
    struct Totals {
        double reasonHeight;
        double typeHeight;
        double listHeight;
        double rule;
        double captionTop;
        double sumsTop;
        bool colonBeforeQuantity;
        report::Font sumsFont;
        report::Font listSumsFont;
    } totals;
    // The list's total: the sums of its lines, or the source's own period
    // totals (with BONIFICACAO ending at the given place, when set).
    bool periodTotals;
    std::optional<double> bonificacaoEnd;
};

// The totals of the small lists (summarised and returns-only statements):
// 5 mm lines under a 0.3 mm rule, with or without the caption's colon
// before the quantity column.
inline ReturnsListDesign::Totals compactTotals(bool colonBeforeQuantity, const report::Font& sums,
                                               const report::Font& listSums)
{
    return {.reasonHeight = 5.0,
            .typeHeight = 5.0,
            .listHeight = 5.0,
            .rule = 0.3,
            .captionTop = 1.0,
            .sumsTop = 1.3,
            .colonBeforeQuantity = colonBeforeQuantity,
            .sumsFont = sums,
            .listSumsFont = listSums};
}

// What a layout's steps change in the list.
struct ReturnsList {
    report::Group* type = nullptr;        // its footer's step sets the caption
    report::Group* reason = nullptr;      // shown only with the reason split
    report::Label* typeCaption = nullptr; // "Total " + the type + ":"
};

ReturnsList addReturnsList(report::Section& section, const ReturnsListDesign& design,
                           const CurrencyColumnNames& currency);

// "Total " + the type's description + ":", as the type footer prints it.
QString typeTotalCaption(const report::DataSource& source);

} // namespace korva
