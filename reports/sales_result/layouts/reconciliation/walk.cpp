/*
 * Lays out the month from gross sale to result as printed lines, then checks each subtotal against
 * the figures above it. Every check compares two printed amounts and names the parts that should
 * make up their difference. The first check needs the item sums, because deductions are rounded
 * total by total and some items are netted differently; the later ones need only the rounding of
 * the figures themselves. The result goes to r.walkLines and r.walk, which are appended to and not
 * cleared.
 */
#include "reports/sales_result/layouts/reconciliation/walk.h"

#include "reports/sales_result/layouts/reconciliation/pair_rules.h"

namespace korva::reconciliation {

namespace {

// `result` printed against `a` less `b` as printed (`caption`), with what
// printing rounds.
Pair difference(const QString& title, const Figure& result, const QString& caption, const Figure& a, const Figure& b)
{
    // The difference is the first amount less the second, and `b` is subtracted, so its rounding
    // comes back with a plus. Values 10.006 less 5.002 give 5.004; printed, 10.01 less 5.00 is
    // 5.01 against 5.00, and the -0.01 is due to the three roundings.
    return {title,
            result,
            {caption, a.printed() - b.printed(), 2},
            {{arredondamento(), result.displayRounding() - a.displayRounding() + b.displayRounding()}}};
}

} // namespace

void walk(const WalkFigures& f, const ItemSums& sums, const RowFilter& items, Reconciliation& r)
{
    // The last member is the number of decimals the statement prints; it decides what printed()
    // returns, so it must match the layout.
    const Figure gross{QStringLiteral("Venda bruta"), f.gross, 2};
    // Each printed deduction is tied to the column of the item sums that holds the same quantity.
    // The list drives both the lines and the check, so a deduction added here enters both.
    const std::vector<std::pair<Figure, QString>> deductions{
        {{QStringLiteral("(-) Frete"), f.freight, 3}, QStringLiteral("FRETE")},
        {{QStringLiteral("(-) Comissão"), f.commission, 3}, QStringLiteral("COMISSAO")},
        {{QStringLiteral("(-) ICMS"), f.icms, 2}, QStringLiteral("ICMS")},
        {{QStringLiteral("(-) PIS/COFINS"), f.pisCofins, 2}, QStringLiteral("PIS_COFINS")},
        {{QStringLiteral("(-) ST/IPI"), f.stipi, 2}, QStringLiteral("STIPI")},
        {{QStringLiteral("(-) Desconto"), f.discount, 2}, QStringLiteral("DESCONTO")},
        {{QStringLiteral("(-) Despesas acessórias"), f.accessories, 2}, QStringLiteral("DESPESAS_ACESSORIAS")},
    };
    const Figure net{QStringLiteral("(=) Venda líquida"), f.net, 2};
    const Figure returnsNet{QStringLiteral("(-) Devoluções e bonificações"), f.returnsNet, 2};
    const Figure netOfPeriod{QStringLiteral("(=) Venda líquida do período"), f.netOfPeriod, 2};
    const Figure cost{QStringLiteral("Custo"), f.cost, 2};
    const Figure returnsCost{QStringLiteral("(-) Custo das devoluções e bonificações"), f.returnsCost, 2};
    const Figure netCost{QStringLiteral("(=) Custo do período"), f.netCost, 2};
    const Figure result{QStringLiteral("Resultado (venda líquida do período menos custo do período)"), f.result, 2};
    const Figure percentage{QStringLiteral("% do resultado sobre a venda bruta do período"), f.percentage, 2};

    r.walkLines.push_back(gross);
    for (const auto& [figure, column] : deductions)
        r.walkLines.push_back(figure);
    r.walkLines.insert(r.walkLines.end(),
                       {net, returnsNet, netOfPeriod, cost, returnsCost, netCost, result, percentage});

    // Gross less the deductions against the net: items an item's rule nets
    // otherwise (no divisor, no gross sale or no deductions), and each
    // total's rounding against its items.
    Decimal computed = gross.printed();
    // Three running amounts: `computed` from printed figures, `rawNet` from the items' unrounded
    // ones, and `rounding` for the gap between the two. `items` must select the statement's own
    // items, or the others would be counted as rounding.
    Decimal rounding = gross.printed() - sums.sales(QStringLiteral("VENDA_BRUTA"), items);
    Decimal rawNet = sums.sales(QStringLiteral("VENDA_BRUTA"), items);
    for (const auto& [figure, column] : deductions) {
        computed -= figure.printed();
        rounding -= figure.printed() - sums.sales(column, items);
        rawNet -= sums.sales(column, items);
    }
    const Decimal itemsNet = sums.sales(QStringLiteral("VENDA_LIQUIDA"), items);
    // With this step the two parts add up exactly to computed less net. Gross 100.00 (items
    // 99.996) less freight 3.125 (items 3.1246) gives 96.875 and a rounding of 0.0036; a net of
    // 96.87 (items 96.8714) raises it to 0.005, which is 96.875 less 96.87.
    rounding -= net.printed() - itemsNet;
    r.walk.push_back({QStringLiteral("Venda bruta menos as deduções: venda líquida"),
                      // Freight and commission print with three decimals.
                      {QStringLiteral("Venda bruta menos as deduções, como impressas"), computed, 3},
                      net,
                      {{QStringLiteral("Itens sem venda bruta, sem deduções ou sem quantidade"), rawNet - itemsNet},
                       {QStringLiteral("Arredondamento dos totais"), rounding}}});
    // From here on each subtotal is checked against printed figures, so a gap in one step is not
    // carried into the next.
    r.walk.push_back(difference(QStringLiteral("Venda líquida do período"), netOfPeriod,
                                QStringLiteral("Venda líquida menos devoluções e bonificações, como impressas"), net,
                                returnsNet));
    r.walk.push_back(difference(QStringLiteral("Custo do período"), netCost,
                                QStringLiteral("Custo menos o das devoluções e bonificações, como impressos"), cost,
                                returnsCost));
    r.walk.push_back(difference(QStringLiteral("Resultado"), result,
                                QStringLiteral("Venda líquida do período menos custo do período, como impressos"),
                                netOfPeriod, netCost));
    // The percentage of the values against that of the printed ones.
    const auto percent = [](const Decimal& over, const Decimal& under) {
        // A period without gross sale gives 0 percent instead of a division by zero.
        return under.isZero() ? Decimal() : (over.divided(under) * Decimal::fromInteger(100));
    };
    // Dividing rounded amounts can move the percentage visibly when they are small. A result of
    // 0.126 over 1.004 is 12.55, but printed as 0.13 over 1.00 it is 13.00, so the part is -0.45.
    const Decimal ofValues = percent(f.result, f.netGross);
    const Decimal ofPrinted = percent(f.result.rounded(2), f.netGross.rounded(2));
    r.walk.push_back({QStringLiteral("% do resultado"),
                      percentage,
                      {QStringLiteral("Resultado sobre a venda bruta do período, como impressos"), ofPrinted, 2},
                      {{arredondamento(), ofValues.rounded(2) - ofPrinted.rounded(2)}}});
}

} // namespace korva::reconciliation
