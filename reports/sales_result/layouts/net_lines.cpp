/*
 * Computes the figures of a statement's net lines: sales totals less returns totals, then the
 * average weight, margin and percentage drawn from those differences. ruleOf chooses the column
 * and variable names for a line, netValues reads both sources where they stand and calculates, and
 * setVariables hands the result to the layout. The arrays are tied together by position alone, so
 * a change of order in one must be made in all of them and in the indices netValues uses.
 */
#include "reports/sales_result/layouts/net_lines.h"

#include "report_engine/report.h"

#include <array>

namespace korva {

namespace {

// The returns' totals every net line deducts, in the order of the values
// below; returns carry no discount, so the discounts print as they are.
constexpr std::array<const char*, 11> kReturns{"QUANTIDADE_GERAL",
                                               "PESO_GERAL",
                                               "VENDA_BRUTA_GERAL",
                                               "TOTAL_VENDA_LIQUIDA_GERAL",
                                               "CUSTO_TOTAL_GERAL",
                                               "COMISSAO_GERAL",
                                               "ICMS_GERAL",
                                               "PIS_COFINS_GERAL",
                                               "STIPI_GERAL",
                                               nullptr,
                                               "DESPESAS_ACESSORIAS_GERAL"};

// A line's variables for the quantity, weight, gross sale, net sale, total
// cost, commission, ICMS, PIS/COFINS, ST/IPI, discount and accessory
// expenses, the sales totals they net, and the derived variables.
struct Rule {
    // Entry i of variables receives entry i of sales less entry i of kReturns. Entries 0 to 4 must
    // stay quantity, weight, gross sale, net sale and cost, since the derived figures read them by
    // index.
    std::array<const char*, 11> variables;
    std::array<const char*, 11> sales;
    std::array<const char*, 4> derived; // average weight, margin, percentage, printed percentage
};

const Rule& ruleOf(NetLine line)
{
    // Only the sales columns are particular to the date. The returns are read under the same names
    // as for the period, so the source passed in decides which returns are deducted.
    static const Rule date{.variables = {"vQtdeLiquida", "vPesoLiquido", "vVendaBrutaLiq", "vVendaLiquida",
                                         "vCustoTotalLiq", "vComissaoLiquida", "vIcmsLiquido", "vPisCofinsLiq",
                                         "vSTIPILiq", "vBonificacao", "vDespesasAcessorias"},
                           .sales = {"QUANTIDADE_GERAL_DATA", "PESO_GERAL_DATA", "VENDA_BRUTA_GERAL_DATA",
                                     "TOTAL_VENDA_LIQUIDA_DATA", "CUSTO_TOTAL_GERAL_DATA", "COMISSAO_GERAL_DATA",
                                     "ICMS_GERAL_DATA", "PIS_COFINS_GERAL_DATA", "STIPI_GERAL_DATA",
                                     "DESCONTO_GERAL_DATA", "DESP_ACESSORIAS_GERAL_DATA"},
                           .derived = {"vPesoMedioLiq", "vMargemContrib", "vPercMargemContrib", "ppVariable3"}};
    // The period's totals bear the returns' names; by product the accessory
    // expenses' are DESP_ACESSORIAS_GERAL.
    static const Rule byProduct{
        .variables = {"vQtdeSint", "vPesoSint", "vVendaBrutaSint", "vVendaLiqSint", "vCustoSint", "vComissaoSint",
                      "vIcmsSint", "vPisCofinsSint", "vSTIPISint", "vBonificacaoSint", "vDespesasAcessoriasSint"},
        .sales = {kReturns[0], kReturns[1], kReturns[2], kReturns[3], kReturns[4], kReturns[5], kReturns[6],
                  kReturns[7], kReturns[8], "DESCONTO_GERAL", "DESP_ACESSORIAS_GERAL"},
        .derived = {"vPrecoMedioSint", "vMargemContribSint", "vPercMargemContribSint", "ppVariable1"}};
    // Differs from the product rule in its variables and in the accessory expenses' column, which
    // here bears the same name as in the returns.
    static const Rule byClient{
        .variables = {"vQtdeSintCli", "vPesoSintCli", "vVendaBrutaSintCli", "vVendaLiqSintCli", "vCustoSintCli",
                      "vComissaoSintCli", "vIcmsSintCli", "vPisCofinsSintCli", "vSTIPISintCli", "vBonificacaoSintCli",
                      "vDespAcessoriasSintCli"},
        .sales = {kReturns[0], kReturns[1], kReturns[2], kReturns[3], kReturns[4], kReturns[5], kReturns[6],
                  kReturns[7], kReturns[8], "DESCONTO_GERAL", kReturns[10]},
        .derived = {"vPesoMedioSintCli", "vMargemContribSintCli", "vPercMargemContribSintCli", "ppVariable2"}};
    switch (line) {
    case NetLine::Date: return date;
    case NetLine::PeriodByProduct: return byProduct;
    case NetLine::PeriodByClient: break;
    }
    return byClient;
}

Decimal read(const report::DataSource& source, const char* column)
{
    return source.value(QString::fromLatin1(column)).toDecimal();
}

// A zero divisor gives 0, so a line whose quantity or gross sale nets to nothing still prints.
Decimal ratio(const Decimal& over, const Decimal& under) { return under.isZero() ? Decimal() : over.divided(under); }

} // namespace

std::vector<NetValue> netValues(NetLine line, const report::DataSource& sales, report::DataSource& returns)
{
    const Rule& rule = ruleOf(line);
    // An empty returns source deducts nothing, and none of its columns are read.
    const bool noReturns = returns.isEmpty();
    std::vector<NetValue> net;
    for (std::size_t i = 0; i < rule.variables.size(); ++i) {
        Decimal value = read(sales, rule.sales[i]);
        // The null entry in kReturns skips the discount, which stays the sales total. Elsewhere,
        // sales of 100 with returns of 20 give 80.
        if (kReturns[i] && !noReturns)
            value -= read(returns, kReturns[i]);
        net.push_back({QLatin1String(rule.variables[i]), value});
    }
    // Net weight over net quantity: 200 over 80 gives 2.5. This is also what vPrecoMedioSint
    // receives, whatever its name suggests.
    const Decimal averageWeight = ratio(net[1].value, net[0].value);
    // Net sale less total cost only; commission, taxes and expenses are not taken off here.
    const Decimal margin = net[3].value - net[4].value;
    // The percentage is of the net line's gross sale, not of its net sale: net sale 900 less cost
    // 600 leaves 300, which on a gross sale of 1000 is 30. It is already multiplied by 100, so a
    // format must not scale it again.
    const Decimal percentage = ratio(margin, net[2].value) * Decimal::fromInteger(100);
    net.push_back({QLatin1String(rule.derived[0]), averageWeight});
    net.push_back({QLatin1String(rule.derived[1]), margin});
    net.push_back({QLatin1String(rule.derived[2]), percentage});
    // The same percentage goes out under a second name, the one meant for printing.
    net.push_back({QLatin1String(rule.derived[3]), percentage});
    return net;
}

void setVariables(report::Report& layout, const std::vector<NetValue>& values)
{
    // Values are matched to the layout by variable name, so the names in the rules must agree with
    // those its bands use.
    for (const NetValue& v : values)
        layout.setVariable(v.variable, report::Value::decimal(v.value));
}

} // namespace korva
