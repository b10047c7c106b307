#pragma once
// The walk of the month: gross sale, each deduction, net sale, returns and
// bonus sales, net of the period, cost, result and its percentage, each as
// the statement prints it, and a check of each step.

#include "reports/sales_result/layouts/reconciliation/item_sums.h"
#include "reports/sales_result/layouts/reconciliation/reconciliation.h"

namespace korva::reconciliation {

// The figures as the period's sales line and the period's net line print them.
struct WalkFigures {
    Decimal gross, freight, commission, icms, pisCofins, stipi, discount, accessories, net;
    Decimal returnsNet, netOfPeriod, cost, returnsCost, netCost, netGross, result, percentage;
};

// Its lines into r.walkLines and its checks into r.walk; `items`: the
// statement's sales items among the item sums.
void walk(const WalkFigures& f, const ItemSums& sums, const RowFilter& items, Reconciliation& r);

} // namespace korva::reconciliation
