#pragma once
// The database's side of the currency line: the symbol of a currency and
// the quote a conversion used on its day, on the alias "Data_Base".

#include "reports/sales_result/layouts/header_texts.h"

namespace korva {

// The symbol of the line's currency, and in "Cotação do dia" the quote of
// the target currency on the quote date (korva_fin.valor_indice).
[[nodiscard]] CurrencyFacts lookUpCurrencyFacts(const ReportFilters& filters);

} // namespace korva
