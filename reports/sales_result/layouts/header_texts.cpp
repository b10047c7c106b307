/*
 * Composes the header's texts from the filters, the window's labels and the facts already looked
 * up, without any database access. shownCurrency picks the currency whose symbol the lookup
 * fetches, and currencyLine then prints that symbol, so both must test the conversion the same
 * way.
 */
#include "reports/sales_result/layouts/header_texts.h"

#include "numbers/display_format.h"
#include "reports/sales_result/layouts/layout_formats.h"

#include <algorithm>

namespace korva {

QString headOfficeCaption(const HeaderTexts& header)
{
    if (header.matriz != 0)
        return header.matrizText + QStringLiteral(" - ") + header.txtMatriz;
    return header.txtMatriz;
}

double shownCurrency(const ReportFilters& filters)
{
    return filters.moeda == 1 ? filters.converterPara : filters.filtrarMoeda;
}

CurrencyLine currencyLine(const ReportFilters& filters, const HeaderTexts& header, const CurrencyFacts& facts,
                          const NumberSymbols& symbols)
{
    if (filters.moeda != 1)
        return {QStringLiteral("Moeda:"), facts.symbol + QStringLiteral(" - ") + header.txtFiltrarMoeda};

    const DisplayFormat quoteFormat(formats::kQuote);
    CurrencyLine line{QStringLiteral("Moeda Convertida:"),
                      facts.symbol + QStringLiteral(" - ") + header.txtConverterPara};
    if (filters.converterParaModo == 0) {
        // A missing quote prints as zero rather than dropping the text.
        line.text += QStringLiteral("      Data: ") + filters.dataCotacao.toString(QStringLiteral("dd/MM/yyyy")) +
                     QStringLiteral("      Valor Cotação: ") +
                     quoteFormat.formatNumber(facts.quote.value_or(Decimal()), symbols);
    } else {
        // The quote as typed, with every decimal the user gave it (at least two).
        const Decimal typed = Decimal::fromDouble(filters.valorCotacao);
        // The pattern takes its zeros from the typed value's scale: 5.4321 has scale 4 and gives
        // "0.0000", while 5 has scale 0 and gives "0.00".
        const DisplayFormat typedFormat(QStringLiteral("0.") + QString(std::max(2, typed.scale()), u'0'));
        line.text += QStringLiteral("      Data:           ") + QStringLiteral("      Valor Cotação: ") +
                     typedFormat.formatNumber(typed, symbols);
    }
    return line;
}

std::optional<SalesChecks> salesChecks(int vendas)
{
    switch (vendas) {
    case 0: return SalesChecks{true, false};
    case 1: return SalesChecks{false, true};
    case 2: return SalesChecks{true, true};
    // An empty result lets the caller tell an unknown value from both boxes unchecked.
    default: return std::nullopt;
    }
}

} // namespace korva
