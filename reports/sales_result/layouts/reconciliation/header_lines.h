#pragma once
// The filters as a layout's header block prints them, as "Caption: value"
// lines for the reconciliation's origin.

#include "reports/sales_result/layouts/page_frame.h"

#include <QStringList>

namespace korva {
class Query;
}

namespace korva::reconciliation {

// `main`: the layout's main source, whose first row holds the caption columns.
[[nodiscard]] QStringList headerLines(report::Report& layout, const CaptionNames& names, const PageFrame& frame,
                                      const Query& main);

} // namespace korva::reconciliation
