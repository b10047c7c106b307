/*
 * Reads from the database what the currency line cannot take from the filters: the shown
 * currency's symbol and, for one kind of conversion, the day's quote.
 */
#include "reports/sales_result/layouts/header_lookups.h"

#include "data/helpers.h"
#include "data/query.h"
#include "numbers/date_text.h"

namespace korva {

namespace {

QString symbolOf(double currency)
{
    const Variant cifra = BuscaCampo(QStringLiteral("KORVA_FIN.INDICE"), QStringLiteral("CIFRA"),
                                     QStringLiteral("CODIGO_INDICE"), QString(), Variant::fromDouble(currency));
    return cifra.isNull() ? QString() : cifra.toString();
}

std::optional<Decimal> quoteOn(double currency, const QDate& day)
{
    Query q;
    q.setSql(QStringLiteral("SELECT korva_fin.valor_indice(:codigo_indice, :data) AS valor FROM public.dual"));
    q.paramByName(QStringLiteral("codigo_indice")).setAsFloat(currency);
    q.paramByName(QStringLiteral("data")).setAsDateTime(calendarDateTime(day));
    q.open();
    // No row and a null value both mean that there is no quote, which the caller can tell from a
    // quote of zero.
    if (q.isEmpty() || q.field(0).isNull())
        return std::nullopt;
    return Decimal::parse(q.field(0).asDecimalText());
}

} // namespace

CurrencyFacts lookUpCurrencyFacts(const ReportFilters& filters)
{
    CurrencyFacts facts;
    facts.symbol = symbolOf(shownCurrency(filters));
    // The quote is read only when converting at a date's quote and the date is valid; otherwise it
    // stays empty.
    if (filters.moeda == 1 && filters.converterParaModo == 0 && filters.dataCotacao.isValid())
        facts.quote = quoteOn(filters.converterPara, filters.dataCotacao);
    return facts;
}

} // namespace korva
