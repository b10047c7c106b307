/*
 * Builds, for each kind of statement, pairs of figures for the same quantity and the components
 * that account for their gap. The figures come from the statement's own queries or the item sums,
 * which must have been read beforehand. Component signs follow first minus second, since
 * Pair::residual() subtracts their sum from that difference. Rounding is a component of its own,
 * so that it does not show up as a residual.
 */
#include "reports/sales_result/layouts/reconciliation/statement_pairs.h"

#include "data/query.h"
#include "reports/sales_result/layouts/reconciliation/pair_rules.h"

#include <algorithm>

namespace korva::reconciliation {

std::vector<Pair> summarisedPairs(const ItemSums& sums, const Query& main, const Query& returns)
{
    std::vector<Pair> pairs;
    {
        const Decimal all = sums.sales(QStringLiteral("VENDA_BRUTA"));
        const Decimal with = sums.sales(QStringLiteral("VENDA_BRUTA"), withClient);
        const Figure statement =
            figure(QStringLiteral("Linha \"Total Geral:\""), lastRow(main, QStringLiteral("VENDA_BRUTA_GERAL")));
        const int a = sums.amountDecimals();
        const Figure detailed = figure(QStringLiteral("Venda bruta de todos os itens (\"Analítico\")"), all.rounded(a));
        // With the components taken off, what remains is the statement's value less the
        // with-client sales rounded to A. For sales of 90.004 with and 10.003 without a client and
        // A = 2, the figures 90.00 and 100.01 differ by -10.01: -10.003 for the items without a
        // client and -0.007 for rounding.
        pairs.push_back(
            {QStringLiteral("Vendas do mês: venda bruta"),
             statement,
             detailed,
             {{QStringLiteral("Itens sem cliente"), -sums.sales(QStringLiteral("VENDA_BRUTA"), withoutClient)},
              {arredondamento(), (with.rounded(a) - with) - (all.rounded(a) - all) + statement.displayRounding()}}});
    }
    // The non-analytic branch pushes exactly one pair, so front() is valid even when there are no
    // returns.
    pairs.push_back(returnsOnlyPairs(sums, returns, false).front());
    return pairs;
}

std::vector<Pair> productLinePairs(const ItemSums& sums, const Query& returns, const Query& productLines)
{
    // The block's total nets each item as a sale by the list's units; the
    // summary's returns by the returned units, each line at the cent,
    // without the items of no product line.
    const Figure block = figure(QStringLiteral("Linha \"Total Devoluções/Bonificações:\""),
                                valueAt(returns, 0, QStringLiteral("TOTAL_VENDA_LIQUIDA_GERAL")));
    Decimal grid;
    for (std::size_t r = 0; r < productLines.recordCount(); ++r)
        grid += valueAt(productLines, r, QStringLiteral("TOTAL_VENDA_DEV"));
    const Figure summary =
        figure(QStringLiteral("Resumo por Linha de Produção: (-) Devolução/Bonificação, Valor Líquido"), grid);
    // The net as a sale plus its rounding stands for the block's total. In the sum of the
    // components it cancels, which leaves the printed block less LIQUIDA_RESUMO plus
    // LIQUIDA_RESUMO_SEM_LINHA.
    const Decimal asListed =
        sums.deductions(QStringLiteral("LIQUIDA_VENDA")) + sums.deductions(QStringLiteral("LIQUIDA_VENDA_ARRED"));
    return {
        {QStringLiteral("Devoluções e bonificações do mês: venda líquida no resumo por linha"),
         block,
         summary,
         {{QStringLiteral("Itens sem linha de produto"), sums.deductions(QStringLiteral("LIQUIDA_RESUMO_SEM_LINHA"))},
          {QStringLiteral("Quantidade de motivos com quebra por peso"),
           asListed - sums.deductions(QStringLiteral("LIQUIDA_RESUMO"))},
          {arredondamento(), block.displayRounding() + (block.value - asListed)}}}};
}

std::vector<Pair> summaryOnlyPairs(const ItemSums& sums, const Query& summary)
{
    Decimal printed;
    Decimal returns;
    for (std::size_t r = 0; r < summary.recordCount(); ++r) {
        printed += valueAt(summary, r, QStringLiteral("TOTAL_VENDA_BRUTA_FAT"));
        // Each row is rounded before it is added, so the total is a sum of whole cents: 0.004
        // twice adds 0.00, where rounding the sum 0.008 would give 0.01.
        returns += valueAt(summary, r, QStringLiteral("TOTAL_VENDA_DEV")).rounded(2);
    }
    const Decimal all = sums.sales(QStringLiteral("VENDA_BRUTA"));
    const Figure grid = figure(QStringLiteral("Resumo: (+) Faturamento, Venda Bruta"), printed);
    // The returns' net as the by-product statement's summary has it: six
    // deductions per item, each at three decimals and A; here four, per product.
    const Decimal asByProduct =
        sums.deductions(QStringLiteral("LIQUIDA_RESUMO")) - sums.deductions(QStringLiteral("LIQUIDA_RESUMO_SEM_LINHA"));
    const Decimal fourDeductions = sums.deductions(QStringLiteral("LIQUIDA_LISTA_NOTA_COM_LINHA"));
    const Decimal sixDeductions = sums.deductions(QStringLiteral("LIQUIDA_RESUMO_COM_LINHA"));
    // The second component is this summary's own rounding, less the rounding counted in
    // LIQUIDA_RESUMO_ARRED_COM_LINHA for the other figure. Together the two components come to
    // returns less sixDeductions less that sum.
    Pair returnsPair{
        QStringLiteral("Devoluções e bonificações do mês: venda líquida no resumo por linha"),
        figure(QStringLiteral("Resumo: (-) Devolução/Bonificação, Valor Líquido"), returns),
        figure(QStringLiteral("O mesmo no resumo por linha do \"Sintético\""), asByProduct),
        {{QStringLiteral("ST/IPI e desconto não deduzidos no \"Somente Resumo\""), fourDeductions - sixDeductions},
         {QStringLiteral("Arredondamento por produto"),
          (returns - fourDeductions) - sums.deductions(QStringLiteral("LIQUIDA_RESUMO_ARRED_COM_LINHA"))}}};
    // Items with neither client nor product line fall under the first component alone, as the
    // second counts just the rows with a client. Of 100 in sales, with 10 lacking a client, 5
    // lacking a line and 2 of these lacking both, 100 - 10 - 3 = 87 is left for the grid.
    std::vector<Pair> pairs{
        {QStringLiteral("Vendas do mês: venda bruta"),
         grid,
         figure(QStringLiteral("Venda bruta de todos os itens (\"Analítico\")"), all.rounded(sums.amountDecimals())),
         {{QStringLiteral("Itens sem cliente"), -sums.sales(QStringLiteral("VENDA_BRUTA"), withoutClient)},
          {QStringLiteral("Itens sem linha de produto"),
           -sums.sales(QStringLiteral("VENDA_BRUTA_SEM_LINHA"), withClient)},
          {arredondamento(), grid.displayRounding() - (all.rounded(sums.amountDecimals()) - all)}}}};
    pairs.push_back(std::move(returnsPair));
    return pairs;
}

std::vector<Pair> returnsOnlyPairs(const ItemSums& sums, const Query& returns, bool analytic)
{
    const std::map<QDate, ReturnsList> lists = returnsLists(returns);
    ReturnsList list;
    // The map is ordered by date, so the earliest list is taken; without returns the default list
    // stays and its lookups give zero.
    if (!lists.empty())
        list = lists.begin()->second;
    std::vector<Pair> pairs;
    if (analytic) {
        // The list over the whole period against the period's returns as a
        // detailed statement deducts them.
        const Decimal lines = list.lineSums.value(QStringLiteral("VENDA_LIQUIDA"));
        const Figure printed = figure(QStringLiteral("Linha \"Total Devoluções/Bonificações\""), lines);
        const Decimal period = sums.deductions(QStringLiteral("LIQUIDA_PERIODO")) +
                               sums.deductions(QStringLiteral("LIQUIDA_ARRED_PERIODO"));
        // In the sum of the components LIQUIDA_LISTA, LIQUIDA_LISTA_NOTA and the list's unrounded
        // total cancel, which leaves the printed list less period. LIQUIDA_ARRED_PERIODO is
        // subtracted because period already includes it.
        pairs.push_back(
            {QStringLiteral("Devoluções e bonificações do mês: venda líquida"),
             printed,
             figure(QStringLiteral("Deduzido na linha \"Total Dev./Bonificações Período:\" do \"Analítico\""), period),
             {{quebraLiquida(), quebraNet(sums)},
              {QStringLiteral("ST/IPI e desconto não deduzidos na lista"), stipiDiscount(sums)},
              {arredondamento(), printed.displayRounding() +
                                     (lines - sums.deductions(QStringLiteral("LIQUIDA_LISTA"))) -
                                     sums.deductions(QStringLiteral("LIQUIDA_ARRED_PERIODO"))}}});
        return pairs;
    }
    // The types' totals (sums of their lines) against the list's total (the source's period total).
    Decimal types;
    Decimal display;
    // Types of 10.004 and 5.004 print as 10.00 and 5.00, so types becomes 15.00 and display, what
    // rounding added, -0.008.
    for (const Decimal& t : list.typeNetSums) {
        types += t.rounded(2);
        display += t.rounded(2) - t;
    }
    const Decimal total = list.totals.value(QStringLiteral("TOTAL_VENDA_LIQUIDA_GERAL"));
    const Figure block = figure(QStringLiteral("Linha \"Total Devoluções/Bonificações:\""), total);
    // By product the total nets each item as a sale (six deductions); by client, as the lines.
    const bool asSale =
        !valueAt(returns, 0, QStringLiteral("venda_liquida3")).isZero() ||
        returns.rows().columns().end() !=
            std::find_if(returns.rows().columns().begin(), returns.rows().columns().end(),
                         [](const Column& c) { return c.name.compare(u"venda_liquida3", Qt::CaseInsensitive) == 0; });
    const Decimal lines = list.lineSums.value(QStringLiteral("VENDA_LIQUIDA"));
    std::vector<Component> components;
    // A venda_liquida3 column selects this branch even when its first value is zero. The total is
    // then explained by LIQUIDA_VENDA plus LIQUIDA_VENDA_ARRED, so the step in deductions gets a
    // component of its own.
    if (asSale) {
        components.push_back(
            {QStringLiteral("ST/IPI e desconto não deduzidos nos tipos"),
             sums.deductions(QStringLiteral("LIQUIDA_LISTA")) - sums.deductions(QStringLiteral("LIQUIDA_VENDA"))});
        components.push_back({arredondamento(), display + (lines - sums.deductions(QStringLiteral("LIQUIDA_LISTA"))) -
                                                    block.displayRounding() -
                                                    sums.deductions(QStringLiteral("LIQUIDA_VENDA_ARRED"))});
    } else {
        // Here the total nets as the lines do, so their gap counts as rounding and no deduction
        // component is needed.
        components.push_back({arredondamento(), display + (lines - total) - block.displayRounding()});
    }
    pairs.push_back({QStringLiteral("Devoluções e bonificações do mês: venda líquida"),
                     figure(QStringLiteral("Soma dos totais dos tipos"), types), block, std::move(components)});
    return pairs;
}

} // namespace korva::reconciliation
