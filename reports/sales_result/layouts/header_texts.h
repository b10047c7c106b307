#pragma once
// The texts of the header block that depend on the window: the head office
// and the currency line (with the conversion's quote), and the state of the
// "Vendas" and "Transferência" boxes.

#include "numbers/decimal.h"
#include "numbers/number_symbols.h"
#include "reports/sales_result/layouts/statement_print.h"

#include <QString>

#include <optional>

namespace korva {

// "<code> - <name>" when a head office is chosen, else the name label alone.
[[nodiscard]] QString headOfficeCaption(const HeaderTexts& header);

struct CurrencyLine {
    QString caption; // "Moeda:" or "Moeda Convertida:"
    QString text;
};

// The currency the line shows: the filter currency or the conversion's target.
[[nodiscard]] double shownCurrency(const ReportFilters& filters);

// "Moeda:" with "R$ - REAL"; converting, "Moeda Convertida:" with the target,
// its quote date and the quote: the day's quote that the statement converted
// at ("Cotação do dia"), or the typed one ("Utilizar Cotação no valor", with
// blanks for the date).
[[nodiscard]] CurrencyLine currencyLine(const ReportFilters& filters, const HeaderTexts& header,
                                        const CurrencyFacts& facts, const NumberSymbols& symbols);

struct SalesChecks {
    bool vendas;
    bool transferencia;
};
// The boxes for rdjVendas 0, 1 or 2; none for any other value (the boxes
// then stay as they are).
[[nodiscard]] std::optional<SalesChecks> salesChecks(int vendas);

} // namespace korva
