/*
 * Adds up a pair's signed component amounts, which residual() then subtracts from the difference.
 */
#include "reports/sales_result/layouts/reconciliation/reconciliation.h"

namespace korva::reconciliation {

Decimal Pair::explained() const
{
    Decimal sum;
    for (const Component& c : components)
        sum += c.amount;
    return sum;
}

} // namespace korva::reconciliation
