#include "reports/sales_result/layouts/reconciliation/statement_pairs.h"

#include "data/query.h"

#include <algorithm>

namespace korva::reconciliation {

namespace {

const QString kArredondamento = QStringLiteral("Arredondamento");
const QString kDatasSemVendas = QStringLiteral("Devoluções em datas sem vendas");
const QString kQuebraLiquida = QStringLiteral("Venda líquida de motivos com quebra por peso");

// The lists count no units under a reason that breaks by weight, so such a
// return measured in units nets nothing there (its divisor is 0).
Decimal quebraNet(const ItemSums& sums)
{
    return sums.deductions(QStringLiteral("LIQUIDA_LISTA")) - sums.deductions(QStringLiteral("LIQUIDA_LISTA_NOTA"));
}

// The lists deduct four items; the period deducts six (ST/IPI and the
// discount too) from a gross sale already less the discount.
Decimal stipiDiscount(const ItemSums& sums)
{
    return sums.deductions(QStringLiteral("LIQUIDA_LISTA_NOTA")) - sums.deductions(QStringLiteral("LIQUIDA_PERIODO"));
}

// The days of the item sums that print no date block.
RowFilter outside(const std::map<QDate, QHash<QString, Decimal>>& dates)
{
    return [&dates](const SumRow& row) { return dates.find(row.day) == dates.end(); };
}

// Σ over the day blocks that print (days with sales) of a line sum, each
// block as printed; and the display rounding of those blocks.
struct BlockSum {
    Decimal printed;
    Decimal display;
    Decimal value;
};

BlockSum blockSum(const std::map<QDate, ReturnsList>& blocks, const std::map<QDate, QHash<QString, Decimal>>& dates,
                  const QString& column, int decimals)
{
    BlockSum sum;
    for (const auto& [day, list] : blocks) {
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
    Decimal sum;
    for (const auto& [day, list] : blocks)
        if (dates.find(day) != dates.end())
            sum += list.lineSums.value(line) - list.totals.value(total);
    return sum;
}

Figure figure(const QString& caption, const Decimal& value, int decimals = 2)
{
    return {caption, value, decimals};
}

// The block sums are added as printed, so the figure is their printed sum.
Figure blocksFigure(const BlockSum& s)
{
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

    {  // units
        const BlockSum b = blockSum(blocks, dates, QStringLiteral("QUANTIDADE"), 2);
        const Figure period = figure(periodo, lastRow(qTotal, QStringLiteral("QUANTIDADE_GERAL_D")), 0);
        pairs.push_back({QStringLiteral("Devoluções e bonificações do mês: quantidade"), blocksFigure(b), period,
                         {{kDatasSemVendas, -sums.deductions(QStringLiteral("QUANTIDADE_LISTA"), noSales)},
                          {QStringLiteral("Quantidade de motivos com quebra por peso"),
                           sums.deductions(QStringLiteral("QUANTIDADE_LISTA")) -
                               sums.deductions(QStringLiteral("QUANTIDADE_NOTA"))},
                          {kArredondamento, b.display - period.displayRounding()}}});
    }
    {  // gross
        const BlockSum b = blockSum(blocks, dates, QStringLiteral("VENDA_BRUTA"), 2);
        const Figure period = figure(periodo, lastRow(qTotal, QStringLiteral("VENDA_BRUTA_GERAL_D")));
        pairs.push_back(
            {QStringLiteral("Devoluções e bonificações do mês: venda bruta"), blocksFigure(b), period,
             {{kDatasSemVendas, -sums.deductions(QStringLiteral("VENDA_BRUTA"), noSales)},
              {QStringLiteral("Desconto deduzido na devolução do período"), sums.deductions(QStringLiteral("DESCONTO_A"))},
              {kArredondamento, b.display + blockLineRounding(blocks, dates, QStringLiteral("VENDA_BRUTA"),
                                                              QStringLiteral("VENDA_BRUTA_GERAL")) -
                                    period.displayRounding() -
                                    sums.deductions(QStringLiteral("VENDA_BRUTA_ARRED_PERIODO"))}}});
    }
    {  // net
        const BlockSum b = blockSum(blocks, dates, QStringLiteral("VENDA_LIQUIDA"), 2);
        const Figure period = figure(periodo, lastRow(qTotal, QStringLiteral("TOTAL_VENDA_LIQUIDA_GERAL_D")));
        Decimal lines;
        for (const auto& [day, list] : blocks)
            if (dates.find(day) != dates.end())
                lines += list.lineSums.value(QStringLiteral("VENDA_LIQUIDA"));
        const RowFilter printing = [&noSales](const SumRow& r) { return !noSales(r); };
        pairs.push_back(
            {QStringLiteral("Devoluções e bonificações do mês: venda líquida"), blocksFigure(b), period,
             {{kDatasSemVendas, -sums.deductions(QStringLiteral("LIQUIDA_LISTA"), noSales)},
              {kQuebraLiquida, quebraNet(sums)},
              {QStringLiteral("ST/IPI e desconto não deduzidos nos blocos"), stipiDiscount(sums)},
              {kArredondamento, b.display + (lines - sums.deductions(QStringLiteral("LIQUIDA_LISTA"), printing)) -
                                    period.displayRounding() -
                                    sums.deductions(QStringLiteral("LIQUIDA_ARRED_PERIODO"))}}});
    }
    {  // cost
        const BlockSum b = blockSum(blocks, dates, QStringLiteral("CUSTO_TOTAL"), 2);
        const Figure period = figure(periodo, lastRow(qTotal, QStringLiteral("CUSTO_TOTAL_GERAL_D")));
        pairs.push_back(
            {QStringLiteral("Devoluções e bonificações do mês: custo"), blocksFigure(b), period,
             {{kDatasSemVendas, -sums.deductions(QStringLiteral("CUSTO_LISTA"), noSales)},
              {QStringLiteral("Custo de motivos com quebra por peso"),
               sums.deductions(QStringLiteral("CUSTO_LISTA")) - sums.deductions(QStringLiteral("CUSTO_NOTA"))},
              {kArredondamento, b.display - period.displayRounding() -
                                    sums.deductions(QStringLiteral("CUSTO_ARRED_PERIODO"))}}});
    }
    {  // the dates' margins: each date's sales less its block, against the period's
        Decimal printed;
        Decimal display;
        Decimal blockNet;
        Decimal blockCost;
        for (const auto& [day, totals] : dates) {
            const auto block = blocks.find(day);
            const Decimal net = block == blocks.end() ? Decimal()
                                                      : block->second.totals.value(QStringLiteral("TOTAL_VENDA_LIQUIDA_GERAL"));
            const Decimal cost = block == blocks.end() ? Decimal()
                                                       : block->second.totals.value(QStringLiteral("CUSTO_TOTAL_GERAL"));
            const Decimal margin = (totals.value(QStringLiteral("TOTAL_VENDA_LIQUIDA_DATA")) - net) -
                                   (totals.value(QStringLiteral("CUSTO_TOTAL_GERAL_DATA")) - cost);
            printed += margin.rounded(2);
            display += margin.rounded(2) - margin;
            blockNet += net;
            blockCost += cost;
        }
        const RowFilter printing = [&noSales](const SumRow& r) { return !noSales(r); };
        const Figure period = figure(QStringLiteral("Margem da linha \"Total Líquido Período:\""), lastRow(qTotal, QStringLiteral("MARGEM_CONTIBUICAO_L")));
        // Sales: the dates' totals against the period's, both sums of the same lines.
        const Decimal salesByDate = [&] {
            Decimal s;
            for (const auto& [day, totals] : dates)
                s += totals.value(QStringLiteral("TOTAL_VENDA_LIQUIDA_DATA")) - totals.value(QStringLiteral("CUSTO_TOTAL_GERAL_DATA"));
            return s;
        }();
        const Decimal salesPeriod = lastRow(qRelatorio, QStringLiteral("TOTAL_VENDA_LIQUIDA_GERAL")) -
                                    lastRow(qRelatorio, QStringLiteral("CUSTO_TOTAL_GERAL"));
        pairs.push_back(
            {QStringLiteral("Resultado do mês: margem de contribuição"),
             figure(QStringLiteral("Soma das linhas \"Total Líquido:\" das datas"), printed), period,
             {{kDatasSemVendas, sums.deductions(QStringLiteral("LIQUIDA_LISTA"), noSales) -
                                    sums.deductions(QStringLiteral("CUSTO_LISTA"), noSales)},
              {kQuebraLiquida, -quebraNet(sums)},
              {QStringLiteral("ST/IPI e desconto não deduzidos nos blocos"), -stipiDiscount(sums)},
              {QStringLiteral("Custo de motivos com quebra por peso"),
               sums.deductions(QStringLiteral("CUSTO_LISTA")) - sums.deductions(QStringLiteral("CUSTO_NOTA"))},
              {kArredondamento,
               display - period.displayRounding() + (salesByDate - salesPeriod) -
                   (blockNet - sums.deductions(QStringLiteral("LIQUIDA_LISTA"), printing)) +
                   sums.deductions(QStringLiteral("LIQUIDA_ARRED_PERIODO")) +
                   (blockCost - sums.deductions(QStringLiteral("CUSTO_LISTA"), printing)) -
                   sums.deductions(QStringLiteral("CUSTO_ARRED_PERIODO"))}}});
    }
    {  // the dates' gross sales against the period's
        Decimal printed;
        Decimal dateRounding;
        for (const auto& [day, totals] : dates)
            printed += totals.value(QStringLiteral("VENDA_BRUTA_GERAL_DATA")).rounded(2);
        // Each date rounds its own sum to A; the period rounds the whole sum.
        std::map<QDate, Decimal> raw;
        for (const SumRow& row : sums.salesRows())
            raw[row.day] += row.sums.value(QStringLiteral("VENDA_BRUTA"));
        Decimal whole;
        for (const auto& [day, v] : raw) {
            dateRounding += v.rounded(2) - v;
            whole += v;
        }
        const Figure period = figure(QStringLiteral("Linha \"Total Vendas Período:\""), lastRow(qRelatorio, QStringLiteral("VENDA_BRUTA_GERAL")));
        pairs.push_back({QStringLiteral("Vendas do mês: venda bruta"),
                         figure(QStringLiteral("Soma das linhas \"Total Data:\""), printed), period,
                         {{kArredondamento, dateRounding - (whole.rounded(2) - whole) - period.displayRounding()}}});
    }
    return pairs;
}

std::vector<Pair> summarisedPairs(const ItemSums& sums, const Query& main, const Query& returns)
{
    std::vector<Pair> pairs;
    {
        const Decimal all = sums.sales(QStringLiteral("VENDA_BRUTA"));
        const Decimal with = sums.sales(QStringLiteral("VENDA_BRUTA"), withClient);
        const Figure statement = figure(QStringLiteral("Linha \"Total Geral:\""), lastRow(main, QStringLiteral("VENDA_BRUTA_GERAL")));
        const Figure detailed = figure(QStringLiteral("Venda bruta de todos os itens (\"Analítico\")"), all.rounded(2));
        pairs.push_back({QStringLiteral("Vendas do mês: venda bruta"), statement, detailed,
                         {{QStringLiteral("Itens sem cliente"), -sums.sales(QStringLiteral("VENDA_BRUTA"), withoutClient)},
                          {kArredondamento, (with.rounded(2) - with) - (all.rounded(2) - all) +
                                                statement.displayRounding()}}});
    }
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
    const Figure summary = figure(QStringLiteral("Resumo por Linha de Produção: (-) Devolução/Bonificação, Valor Líquido"), grid);
    const Decimal asListed = sums.deductions(QStringLiteral("LIQUIDA_VENDA")) + sums.deductions(QStringLiteral("LIQUIDA_VENDA_ARRED"));
    return {{QStringLiteral("Devoluções e bonificações do mês: venda líquida no resumo por linha"), block, summary,
             {{QStringLiteral("Itens sem linha de produto"), sums.deductions(QStringLiteral("LIQUIDA_RESUMO_SEM_LINHA"))},
              {QStringLiteral("Quantidade de motivos com quebra por peso"),
               asListed - sums.deductions(QStringLiteral("LIQUIDA_RESUMO"))},
              {kArredondamento, block.displayRounding() + (block.value - asListed)}}}};
}

std::vector<Pair> summaryOnlyPairs(const ItemSums& sums, const Query& summary)
{
    Decimal printed;
    Decimal returns;
    for (std::size_t r = 0; r < summary.recordCount(); ++r) {
        printed += valueAt(summary, r, QStringLiteral("TOTAL_VENDA_BRUTA_FAT"));
        returns += valueAt(summary, r, QStringLiteral("TOTAL_VENDA_DEV")).rounded(2);
    }
    const Decimal all = sums.sales(QStringLiteral("VENDA_BRUTA"));
    const Figure grid = figure(QStringLiteral("Resumo: (+) Faturamento, Venda Bruta"), printed);
    // The returns' net as the by-product statement's summary has it: six
    // deductions per item, each at three decimals and A; here four, per product.
    const Decimal asByProduct = sums.deductions(QStringLiteral("LIQUIDA_RESUMO")) -
                                sums.deductions(QStringLiteral("LIQUIDA_RESUMO_SEM_LINHA"));
    const Decimal fourDeductions = sums.deductions(QStringLiteral("LIQUIDA_LISTA_NOTA_COM_LINHA"));
    const Decimal sixDeductions = sums.deductions(QStringLiteral("LIQUIDA_RESUMO_COM_LINHA"));
    Pair returnsPair{QStringLiteral("Devoluções e bonificações do mês: venda líquida no resumo por linha"),
                     figure(QStringLiteral("Resumo: (-) Devolução/Bonificação, Valor Líquido"), returns),
                     figure(QStringLiteral("O mesmo no resumo por linha do \"Sintético\""), asByProduct),
                     {{QStringLiteral("ST/IPI e desconto não deduzidos no \"Somente Resumo\""),
                       fourDeductions - sixDeductions},
                      {QStringLiteral("Arredondamento por produto"),
                       (returns - fourDeductions) - sums.deductions(QStringLiteral("LIQUIDA_RESUMO_ARRED_COM_LINHA"))}}};
    std::vector<Pair> pairs{{QStringLiteral("Vendas do mês: venda bruta"), grid,
             figure(QStringLiteral("Venda bruta de todos os itens (\"Analítico\")"), all.rounded(2)),
             {{QStringLiteral("Itens sem cliente"), -sums.sales(QStringLiteral("VENDA_BRUTA"), withoutClient)},
              {QStringLiteral("Itens sem linha de produto"), -sums.sales(QStringLiteral("VENDA_BRUTA_SEM_LINHA"), withClient)},
              {kArredondamento, grid.displayRounding() - (all.rounded(2) - all)}}}};
    pairs.push_back(std::move(returnsPair));
    return pairs;
}

std::vector<Pair> returnsOnlyPairs(const ItemSums& sums, const Query& returns, bool analytic)
{
    const std::map<QDate, ReturnsList> lists = returnsLists(returns);
    ReturnsList list;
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
        pairs.push_back({QStringLiteral("Devoluções e bonificações do mês: venda líquida"), printed,
                         figure(QStringLiteral("Deduzido na linha \"Total Dev./Bonificações Período:\" do \"Analítico\""), period),
                         {{kQuebraLiquida, quebraNet(sums)},
                          {QStringLiteral("ST/IPI e desconto não deduzidos na lista"), stipiDiscount(sums)},
                          {kArredondamento, printed.displayRounding() +
                                                (lines - sums.deductions(QStringLiteral("LIQUIDA_LISTA"))) -
                                                sums.deductions(QStringLiteral("LIQUIDA_ARRED_PERIODO"))}}});
        return pairs;
    }
    // The types' totals (sums of their lines) against the list's total (the source's period total).
    Decimal types;
    Decimal display;
    for (const Decimal& t : list.typeNetSums) {
        types += t.rounded(2);
        display += t.rounded(2) - t;
    }
    const Decimal total = list.totals.value(QStringLiteral("TOTAL_VENDA_LIQUIDA_GERAL"));
    const Figure block = figure(QStringLiteral("Linha \"Total Devoluções/Bonificações:\""), total);
    // By product the total nets each item as a sale (six deductions); by client, as the lines.
    const bool asSale = !valueAt(returns, 0, QStringLiteral("venda_liquida3")).isZero() ||
                        returns.rows().columns().end() !=
                            std::find_if(returns.rows().columns().begin(), returns.rows().columns().end(),
                                         [](const Column& c) { return c.name.compare(u"venda_liquida3", Qt::CaseInsensitive) == 0; });
    const Decimal lines = list.lineSums.value(QStringLiteral("VENDA_LIQUIDA"));
    std::vector<Component> components;
    if (asSale) {
        components.push_back({QStringLiteral("ST/IPI e desconto não deduzidos nos tipos"),
                              sums.deductions(QStringLiteral("LIQUIDA_LISTA")) - sums.deductions(QStringLiteral("LIQUIDA_VENDA"))});
        components.push_back({kArredondamento, display + (lines - sums.deductions(QStringLiteral("LIQUIDA_LISTA"))) -
                                                   block.displayRounding() -
                                                   sums.deductions(QStringLiteral("LIQUIDA_VENDA_ARRED"))});
    } else {
        components.push_back({kArredondamento, display + (lines - total) - block.displayRounding()});
    }
    pairs.push_back({QStringLiteral("Devoluções e bonificações do mês: venda líquida"),
                     figure(QStringLiteral("Soma dos totais dos tipos"), types), block, std::move(components)});
    return pairs;
}

} // namespace korva::reconciliation
