#pragma once
// The page "Conciliação" as rows of the statement's sheet, after its own:
// each line of the page a row, its text in column A (a component indented),
// its count and amount as numbers, its invoices or origin as text.

#include "export/sheet_rows.h"
#include "reports/sales_result/layouts/reconciliation/reconciliation.h"

namespace korva {

void writeReconciliationRows(const reconciliation::Reconciliation& r, SheetRows& rows);

} // namespace korva
