#pragma once
// What the statements' pairs share: the components' names and the rules that
// more than one pair reconciles.

#include "reports/sales_result/layouts/reconciliation/item_sums.h"
#include "reports/sales_result/layouts/reconciliation/reconciliation.h"

namespace korva::reconciliation {

// The components' names (made on use: nothing of the library is made at load).
inline QString arredondamento() { return QStringLiteral("Arredondamento"); }
inline QString datasSemVendas() { return QStringLiteral("Devoluções em datas sem vendas"); }
inline QString quebraLiquida() { return QStringLiteral("Venda líquida de motivos com quebra por peso"); }

// The lists count no units under a reason that breaks by weight, so such a
// return measured in units nets nothing there (its divisor is 0).
[[nodiscard]] Decimal quebraNet(const ItemSums& sums);
// The lists deduct four items; the period deducts six (ST/IPI and the
// discount too) from a gross sale already less the discount.
[[nodiscard]] Decimal stipiDiscount(const ItemSums& sums);

[[nodiscard]] inline Figure figure(const QString& caption, const Decimal& value, int decimals = 2)
{
    return {caption, value, decimals};
}

} // namespace korva::reconciliation
