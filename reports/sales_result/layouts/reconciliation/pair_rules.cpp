/*
 * Each rule is the gap between two deduction sums; added together, LIQUIDA_LISTA_NOTA cancels and
 * LIQUIDA_LISTA less LIQUIDA_PERIODO remains.
 */
#include "reports/sales_result/layouts/reconciliation/pair_rules.h"

namespace korva::reconciliation {

Decimal quebraNet(const ItemSums& sums)
{
    return sums.deductions(QStringLiteral("LIQUIDA_LISTA")) - sums.deductions(QStringLiteral("LIQUIDA_LISTA_NOTA"));
}

Decimal stipiDiscount(const ItemSums& sums)
{
    return sums.deductions(QStringLiteral("LIQUIDA_LISTA_NOTA")) - sums.deductions(QStringLiteral("LIQUIDA_PERIODO"));
}

} // namespace korva::reconciliation
