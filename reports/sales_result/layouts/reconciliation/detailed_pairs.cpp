/*
 * Compares the detailed statement's date figures with its period lines. Each pair holds a sum
 * built from the dates, the matching period figure, and named amounts signed as the first less the
 * second. Four pairs cover returns and bonuses (units, gross, net, cost), one the contribution
 * margin and one gross sales. `dates` decides which returns blocks print: a block on a day without
 * sales is left out of the block sums and its amount is explained separately.
 */
#include "reports/sales_result/layouts/reconciliation/pair_rules.h"
#include "reports/sales_result/layouts/reconciliation/statement_pairs.h"

namespace korva::reconciliation {

namespace {
// The days of the item sums that print no date block.
RowFilter outside(const std::map<QDate, QHash<QString, Decimal>>& dates)
{
    // Holds `dates` by reference, so the filter must not outlive the map.
    return [&dates](const SumRow& row) { return dates.find(row.day) == dates.end(); };
}

// Σ over the day blocks that print (days with sales) of a line sum, each
// block as printed; and the display rounding of those blocks.
struct BlockSum {
    // `printed` adds the rounded blocks, `value` the exact ones, and `display` is the first less
    // the second. Blocks of 10.126 and 5.006 at two decimals give 15.14, 15.132 and 0.008.
    Decimal printed;
    Decimal display;
    Decimal value;
};

BlockSum blockSum(const std::map<QDate, ReturnsList>& blocks, const std::map<QDate, QHash<QString, Decimal>>& dates,
                  const QString& column, int decimals)
{
    BlockSum sum;
    for (const auto& [day, list] : blocks) {
        // The same test as outside(), seen from the other side: a day falls either in this sum or
        // under datasSemVendas(), so its returns are not counted twice.
        if (dates.find(day) == dates.end())
            continue;
        const Decimal v = list.lineSums.value(column);
        sum.value += v;
        sum.printed += v.rounded(decimals);
        sum.display += v.rounded(decimals) - v;
    }
    return sum;
}

// Σ over the printing blocks of the lines' rounding (lines at A against the
// list's unrounded total).
Decimal blockLineRounding(const std::map<QDate, ReturnsList>& blocks,
                          const std::map<QDate, QHash<QString, Decimal>>& dates, const QString& line,
                          const QString& total)
{
    // With A at two decimals, two lines of 1.004 add up to 2.00 against a total of 2.008, which
    // contributes -0.008.
    Decimal sum;
    for (const auto& [day, list] : blocks)
        if (dates.find(day) != dates.end())
            sum += list.lineSums.value(line) - list.totals.value(total);
    return sum;
}

// The block sums are added as printed, so the figure is their printed sum.
Figure blocksFigure(const BlockSum& s)
{
    // The sum is already made of two-decimal amounts, so showing it at two decimals rounds nothing
    // further; the blocks' own rounding travels in BlockSum::display.
    return {QStringLiteral("Soma dos blocos de devoluções das datas"), s.printed, 2};
}

} // namespace

std::vector<Pair> detailedPairs(const ItemSums& sums, const std::map<QDate, QHash<QString, Decimal>>& dates,
                                const std::map<QDate, ReturnsList>& blocks, const Query& qTotal,
                                const Query& qRelatorio)
{
    const RowFilter noSales = outside(dates);
    const QString periodo = QStringLiteral("Linha \"Total Dev./Bonificações Período:\"");
    std::vector<Pair> pairs;

    { // units
        const BlockSum b = blockSum(blocks, dates, QStringLiteral("QUANTIDADE"), 2);
        // The period line shows whole units while the blocks show two decimals, so a fraction can
        // remain: 12.40 against 12 leaves 0.40, which goes to the rounding entry.
        const Figure period = figure(periodo, lastRow(qTotal, QStringLiteral("QUANTIDADE_GERAL_D")), 0);
        // Returns on days without sales are in the period but in no printed block, hence the minus
        // sign. With 10 units in blocks, 2 on such a day and 12 in the period, the entry is -2 and
        // equals 10 - 12.
        pairs.push_back({QStringLiteral("Devoluções e bonificações do mês: quantidade"),
                         blocksFigure(b),
                         period,
                         {{datasSemVendas(), -sums.deductions(QStringLiteral("QUANTIDADE_LISTA"), noSales)},
                          {QStringLiteral("Quantidade de motivos com quebra por peso"),
                           sums.deductions(QStringLiteral("QUANTIDADE_LISTA")) -
                               sums.deductions(QStringLiteral("QUANTIDADE_NOTA"))},
                          {arredondamento(), b.display - period.displayRounding()}}});
    }
    { // gross
        const BlockSum b = blockSum(blocks, dates, QStringLiteral("VENDA_BRUTA"), 2);
        const Figure period = figure(periodo, lastRow(qTotal, QStringLiteral("VENDA_BRUTA_GERAL_D")));
        // The discount is positive because it lowers only the period: a block of 100.00 with a
        // discount of 5.00 stands against 95.00, a difference of 5.00. It is taken over all days,
        // with no filter, as the period deducts it on days without sales too.
        pairs.push_back({QStringLiteral("Devoluções e bonificações do mês: venda bruta"),
                         blocksFigure(b),
                         period,
                         {{datasSemVendas(), -sums.deductions(QStringLiteral("VENDA_BRUTA"), noSales)},
                          {QStringLiteral("Desconto deduzido na devolução do período"),
                           sums.deductions(QStringLiteral("DESCONTO_A"))},
                          {arredondamento(), b.display +
                                                 blockLineRounding(blocks, dates, QStringLiteral("VENDA_BRUTA"),
                                                                   QStringLiteral("VENDA_BRUTA_GERAL")) -
                                                 period.displayRounding() -
                                                 sums.deductions(QStringLiteral("VENDA_BRUTA_ARRED_PERIODO"))}}});
    }
    { // net
        const BlockSum b = blockSum(blocks, dates, QStringLiteral("VENDA_LIQUIDA"), 2);
        const Figure period = figure(periodo, lastRow(qTotal, QStringLiteral("TOTAL_VENDA_LIQUIDA_GERAL_D")));
        Decimal lines;
        for (const auto& [day, list] : blocks)
            if (dates.find(day) != dates.end())
                lines += list.lineSums.value(QStringLiteral("VENDA_LIQUIDA"));
        // The complement of noSales. Item sums filtered with it cover the same days as the printed
        // blocks, so `lines` less those sums leaves only the rounding of the lines.
        const RowFilter printing = [&noSales](const SumRow& r) { return !noSales(r); };
        pairs.push_back({QStringLiteral("Devoluções e bonificações do mês: venda líquida"),
                         blocksFigure(b),
                         period,
                         {{datasSemVendas(), -sums.deductions(QStringLiteral("LIQUIDA_LISTA"), noSales)},
                          {quebraLiquida(), quebraNet(sums)},
                          {QStringLiteral("ST/IPI e desconto não deduzidos nos blocos"), stipiDiscount(sums)},
                          {arredondamento(),
                           b.display + (lines - sums.deductions(QStringLiteral("LIQUIDA_LISTA"), printing)) -
                               period.displayRounding() - sums.deductions(QStringLiteral("LIQUIDA_ARRED_PERIODO"))}}});
    }
    { // cost
        const BlockSum b = blockSum(blocks, dates, QStringLiteral("CUSTO_TOTAL"), 2);
        const Figure period = figure(periodo, lastRow(qTotal, QStringLiteral("CUSTO_TOTAL_GERAL_D")));
        // Built like the units pair, with the cost by the list set against the cost by the note;
        // the period's own rounding is taken out as well.
        pairs.push_back(
            {QStringLiteral("Devoluções e bonificações do mês: custo"),
             blocksFigure(b),
             period,
             {{datasSemVendas(), -sums.deductions(QStringLiteral("CUSTO_LISTA"), noSales)},
              {QStringLiteral("Custo de motivos com quebra por peso"),
               sums.deductions(QStringLiteral("CUSTO_LISTA")) - sums.deductions(QStringLiteral("CUSTO_NOTA"))},
              {arredondamento(),
               b.display - period.displayRounding() - sums.deductions(QStringLiteral("CUSTO_ARRED_PERIODO"))}}});
    }
    { // the dates' margins: each date's sales less its block, against the period's
        // Runs over the dates with sales, not over the blocks, because a date without returns
        // still prints a margin.
        Decimal printed;
        Decimal display;
        Decimal blockNet;
        Decimal blockCost;
        for (const auto& [day, totals] : dates) {
            const auto block = blocks.find(day);
            // A date without a block subtracts a default Decimal, that is, nothing. The block's
            // totals are used here, not its line sums.
            const Decimal net = block == blocks.end()
                                    ? Decimal()
                                    : block->second.totals.value(QStringLiteral("TOTAL_VENDA_LIQUIDA_GERAL"));
            const Decimal cost =
                block == blocks.end() ? Decimal() : block->second.totals.value(QStringLiteral("CUSTO_TOTAL_GERAL"));
            // Net sales after returns, less cost after returns. Sales of 500 with cost 300 and
            // returns of 100 with cost 60 give (500 - 100) - (300 - 60) = 160.
            const Decimal margin = (totals.value(QStringLiteral("TOTAL_VENDA_LIQUIDA_DATA")) - net) -
                                   (totals.value(QStringLiteral("CUSTO_TOTAL_GERAL_DATA")) - cost);
            printed += margin.rounded(2);
            display += margin.rounded(2) - margin;
            blockNet += net;
            blockCost += cost;
        }
        const RowFilter printing = [&noSales](const SumRow& r) { return !noSales(r); };
        const Figure period = figure(QStringLiteral("Margem da linha \"Total Líquido Período:\""),
                                     lastRow(qTotal, QStringLiteral("MARGEM_CONTIBUICAO_L")));
        // Sales: the dates' totals against the period's, both sums of the same lines.
        const Decimal salesByDate = [&] {
            Decimal s;
            for (const auto& [day, totals] : dates)
                s += totals.value(QStringLiteral("TOTAL_VENDA_LIQUIDA_DATA")) -
                     totals.value(QStringLiteral("CUSTO_TOTAL_GERAL_DATA"));
            return s;
        }();
        // Neither sales figure is rounded for display here, so their difference isolates the
        // rounding between adding by date and adding the whole period.
        const Decimal salesPeriod = lastRow(qRelatorio, QStringLiteral("TOTAL_VENDA_LIQUIDA_GERAL")) -
                                    lastRow(qRelatorio, QStringLiteral("CUSTO_TOTAL_GERAL"));
        // Returns reduce the margin, so net amounts change sign against the returns pairs while
        // costs keep theirs. A return of 100 net and 60 cost on a day without sales lowers only
        // the period's margin, so the dates' sum is 40 higher: LIQUIDA_LISTA less CUSTO_LISTA. A
        // new entry in the net or cost pair needs its counterpart here.
        pairs.push_back(
            {QStringLiteral("Resultado do mês: margem de contribuição"),
             figure(QStringLiteral("Soma das linhas \"Total Líquido:\" das datas"), printed),
             period,
             {{datasSemVendas(), sums.deductions(QStringLiteral("LIQUIDA_LISTA"), noSales) -
                                     sums.deductions(QStringLiteral("CUSTO_LISTA"), noSales)},
              {quebraLiquida(), -quebraNet(sums)},
              {QStringLiteral("ST/IPI e desconto não deduzidos nos blocos"), -stipiDiscount(sums)},
              {QStringLiteral("Custo de motivos com quebra por peso"),
               sums.deductions(QStringLiteral("CUSTO_LISTA")) - sums.deductions(QStringLiteral("CUSTO_NOTA"))},
              {arredondamento(), display - period.displayRounding() + (salesByDate - salesPeriod) -
                                     (blockNet - sums.deductions(QStringLiteral("LIQUIDA_LISTA"), printing)) +
                                     sums.deductions(QStringLiteral("LIQUIDA_ARRED_PERIODO")) +
                                     (blockCost - sums.deductions(QStringLiteral("CUSTO_LISTA"), printing)) -
                                     sums.deductions(QStringLiteral("CUSTO_ARRED_PERIODO"))}}});
    }
    { // the dates' gross sales against the period's
        Decimal printed;
        Decimal dateRounding;
        for (const auto& [day, totals] : dates)
            printed += totals.value(QStringLiteral("VENDA_BRUTA_GERAL_DATA")).rounded(2);
        // Each date rounds its own sum to A; the period rounds the whole sum.
        std::map<QDate, Decimal> raw;
        // The item sums can hold several rows for one day; they are gathered by day first, because
        // rounding applies to a day's sum and not to each row.
        for (const SumRow& row : sums.salesRows())
            raw[row.day] += row.sums.value(QStringLiteral("VENDA_BRUTA"));
        Decimal whole;
        const int a = sums.amountDecimals();
        for (const auto& [day, v] : raw) {
            // With A at two decimals, two days of 10.004 round to 10.00 each and add up to 20.00,
            // while the whole 20.008 rounds to 20.01. dateRounding is -0.008 and the whole's
            // rounding 0.002, so the entry gets -0.010, the difference between the two.
            dateRounding += v.rounded(a) - v;
            whole += v;
        }
        const Figure period = figure(QStringLiteral("Linha \"Total Vendas Período:\""),
                                     lastRow(qRelatorio, QStringLiteral("VENDA_BRUTA_GERAL")));
        pairs.push_back({QStringLiteral("Vendas do mês: venda bruta"),
                         figure(QStringLiteral("Soma das linhas \"Total Data:\""), printed),
                         period,
                         {{arredondamento(), dateRounding - (whole.rounded(a) - whole) - period.displayRounding()}}});
    }
    return pairs;
}

} // namespace korva::reconciliation
