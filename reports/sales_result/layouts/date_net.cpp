/*
 * Works out a date's net figures and hands them to the layout as report variables. A table pairs
 * each variable with its sales and returns columns; the differences are collected first, and the
 * average weight, margin and margin percentage are then derived from the collected values rather
 * than from further columns.
 */
#include "reports/sales_result/layouts/date_net.h"

#include "report/report.h"

namespace korva {

namespace {

struct Difference {
    const char* variable;
    const char* sales;    // column of the date's sales totals
    const char* returns;  // column of the date's returns totals; none: not deducted
};

// Returns carry no discount: the date's discounts print as they are.
constexpr Difference kDifferences[] = {
    {"vQtdeLiquida", "QUANTIDADE_GERAL_DATA", "QUANTIDADE_GERAL"},
    {"vPesoLiquido", "PESO_GERAL_DATA", "PESO_GERAL"},
    {"vVendaBrutaLiq", "VENDA_BRUTA_GERAL_DATA", "VENDA_BRUTA_GERAL"},
    {"vComissaoLiquida", "COMISSAO_GERAL_DATA", "COMISSAO_GERAL"},
    {"vIcmsLiquido", "ICMS_GERAL_DATA", "ICMS_GERAL"},
    {"vPisCofinsLiq", "PIS_COFINS_GERAL_DATA", "PIS_COFINS_GERAL"},
    {"vSTIPILiq", "STIPI_GERAL_DATA", "STIPI_GERAL"},
    {"vVendaLiquida", "TOTAL_VENDA_LIQUIDA_DATA", "TOTAL_VENDA_LIQUIDA_GERAL"},
    {"vCustoTotalLiq", "CUSTO_TOTAL_GERAL_DATA", "CUSTO_TOTAL_GERAL"},
    {"vBonificacao", "DESCONTO_GERAL_DATA", nullptr},
    {"vDespesasAcessorias", "DESP_ACESSORIAS_GERAL_DATA", "DESPESAS_ACESSORIAS_GERAL"},
};

Decimal read(const report::DataSource& source, const char* column)
{
    return source.value(QString::fromLatin1(column)).toDecimal();
}

// A zero divisor, as when returns cancel the whole quantity, gives a default Decimal instead of a
// division.
Decimal ratio(const Decimal& over, const Decimal& under)
{
    return under.isZero() ? Decimal() : over.divided(under);
}

} // namespace

std::vector<NetValue> netOfDate(const report::DataSource& sales, report::DataSource& returns)
{
    const bool noReturns = returns.isEmpty();
    std::vector<NetValue> net;
    // Searches only what has been pushed so far, so every figure derived through it must come
    // after the loop over the table; a name not found yields a default Decimal.
    auto valueOf = [&](const char* variable) {
        for (const NetValue& v : net)
            if (v.variable == QLatin1String(variable))
                return v.value;
        return Decimal();
    };
    for (const Difference& d : kDifferences) {
        Decimal value = read(sales, d.sales);
        if (d.returns && !noReturns)
            value -= read(returns, d.returns);
        net.push_back({QLatin1String(d.variable), value});
    }
    net.push_back({QStringLiteral("vPesoMedioLiq"), ratio(valueOf("vPesoLiquido"), valueOf("vQtdeLiquida"))});
    const Decimal margin = valueOf("vVendaLiquida") - valueOf("vCustoTotalLiq");
    // The margin is net sale less cost, but its base is the net gross sale: 180 - 120 = 60 over
    // 200 prints 30.
    const Decimal percentage = ratio(margin, valueOf("vVendaBrutaLiq")) * Decimal::fromInteger(100);
    net.push_back({QStringLiteral("vMargemContrib"), margin});
    net.push_back({QStringLiteral("vPercMargemContrib"), percentage});
    // The same percentage goes out under a second name, the one the net line's column 22 prints.
    net.push_back({QStringLiteral("ppVariable3"), percentage});
    return net;
}

void setVariables(report::Report& layout, const std::vector<NetValue>& values)
{
    for (const NetValue& v : values)
        layout.setVariable(v.variable, report::Value::decimal(v.value));
}

} // namespace korva
