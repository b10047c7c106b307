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

double shownCurrency(const ReportFilters& filtros)
{
    return filtros.moeda == 1 ? filtros.converterPara : filtros.filtrarMoeda;
}

CurrencyLine currencyLine(const ReportFilters& filtros, const HeaderTexts& header, const CurrencyFacts& facts,
                          const NumberSymbols& symbols)
{
    if (filtros.moeda != 1)
        return {QStringLiteral("Moeda:"), facts.symbol + QStringLiteral(" - ") + header.txtFiltrarMoeda};

    const DisplayFormat quoteFormat(formats::kQuote);
    CurrencyLine line{QStringLiteral("Moeda Convertida:"),
                      facts.symbol + QStringLiteral(" - ") + header.txtConverterPara};
    if (filtros.converterParaModo == 0) {
        line.text += QStringLiteral("      Data: ") + filtros.dataCotacao.toString(QStringLiteral("dd/MM/yyyy")) +
                     QStringLiteral("      Valor Cotação: ") +
                     quoteFormat.formatNumber(facts.quote.value_or(Decimal()), symbols);
    } else {
        // The quote as typed, with every decimal the user gave it (at least two).
        const Decimal typed = Decimal::fromDouble(filtros.valorCotacao);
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
    default: return std::nullopt;
    }
}

} // namespace korva
