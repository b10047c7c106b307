/*
 * Matches the figures of two periods by key and ranks the lines by how much their margin changed.
 * readPeriod splits one query's rows into three lists by grain, always filling a line's atual
 * figures. compare reads both queries, moves the earlier period's figures to anterior, adds up the
 * totals and sorts each grain.
 */
#include "reports/sales_result/layouts/comparison/comparison.h"

#include "data/query.h"

#include <algorithm>
#include <map>

namespace korva::comparison {

namespace {

Decimal decimalOf(const Query& q, const QString& name)
{
    // Text that does not parse as a decimal counts as zero.
    return Decimal::parse(q.fieldByName(name).asDecimalText()).value_or(Decimal());
}

constexpr int kPercentScale = 4;

// Largest change of margin first, whichever its sign; then the key, so that
// the order is total.
bool before(const Line& a, const Line& b)
{
    const Decimal ca = a.margemVariacao(), cb = b.margemVariacao();
    // Compared without sign, so a fall of 500 ranks above a rise of 300.
    const Decimal sa = ca.isNegative() ? -ca : ca, sb = cb.isNegative() ? -cb : cb;
    if (sa != sb)
        return sa > sb;
    if (a.chave != b.chave)
        return a.chave < b.chave;
    return a.descricao < b.descricao;
}

} // namespace

Decimal changePercent(const Decimal& from, const Decimal& to)
{
    if (from.isZero())
        return {};
    // Dividing by the size of the base keeps the sign meaningful: from -200 to -100 is 100 * 100 /
    // 200 = 50, a rise.
    const Decimal base = from.isNegative() ? -from : from;
    return ((to - from) * Decimal::fromInteger(100)).divided(base, kPercentScale);
}

Decimal Figures::margemPercentual() const
{
    if (vendaBruta.isZero())
        return {};
    // Multiplied by 100 before the division, so the scale applies to the percentage itself: a
    // margin of 30 on 120 is 3000 / 120 = 25.
    return (margem * Decimal::fromInteger(100)).divided(vendaBruta, kPercentScale);
}

Figures& Figures::operator+=(const Figures& o)
{
    quantidade += o.quantidade;
    peso += o.peso;
    vendaBruta += o.vendaBruta;
    vendaLiquida += o.vendaLiquida;
    custo += o.custo;
    margem += o.margem;
    return *this;
}

QString grainTitle(Grain grain)
{
    switch (grain) {
    case Grain::Linha: return QStringLiteral("Linha de Produto");
    case Grain::Agente: return QStringLiteral("Agente");
    case Grain::Cliente: return QStringLiteral("Cliente");
    }
    return {};
}

std::array<std::vector<Line>, 3> readPeriod(Query& q)
{
    std::array<std::vector<Line>, 3> grains;
    for (q.first(); !q.eof(); q.next()) {
        const int grain = int(q.fieldByName(QStringLiteral("GRAO")).asInteger());
        // Rows of any other grain are skipped; the three valid ones map to indexes 0 to 2.
        if (grain < 1 || grain > 3)
            continue;
        Line line;
        line.chave = decimalOf(q, QStringLiteral("CHAVE"));
        line.descricao = q.fieldByName(QStringLiteral("DESCRICAO")).asString();
        // The order must follow the fields of Figures; all are Decimals, so a swap would still
        // compile.
        line.atual = {decimalOf(q, QStringLiteral("QUANTIDADE")),  decimalOf(q, QStringLiteral("PESO")),
                      decimalOf(q, QStringLiteral("VENDA_BRUTA")), decimalOf(q, QStringLiteral("VENDA_LIQUIDA")),
                      decimalOf(q, QStringLiteral("CUSTO_TOTAL")), decimalOf(q, QStringLiteral("APURACAO"))};
        grains[std::size_t(grain - 1)].push_back(std::move(line));
    }
    return grains;
}

Comparison compare(Query& atual, Query& anterior)
{
    const auto now = readPeriod(atual);
    const auto then = readPeriod(anterior);
    Comparison c;
    for (std::size_t g = 0; g < 3; ++g) {
        GrainLines& out = c.grains[g];
        out.grain = Grain(int(g) + 1);
        // By key; a line's name is the latest period's that has it.
        std::map<Decimal, Line> byKey;
        // The earlier period goes first, so the later one overwrites the name. Keys must be unique
        // within a grain and period, as a repeated one replaces the figures before it.
        for (const Line& l : then[g]) {
            Line& line = byKey[l.chave];
            line.chave = l.chave;
            line.descricao = l.descricao;
            line.anterior = l.atual;
        }
        for (const Line& l : now[g]) {
            Line& line = byKey[l.chave];
            line.chave = l.chave;
            line.descricao = l.descricao;
            line.atual = l.atual;
        }
        out.total.descricao = QStringLiteral("Total");
        for (auto& [key, line] : byKey) {
            // Added before the line is moved out below. A period without the line adds zeros.
            out.total.atual += line.atual;
            out.total.anterior += line.anterior;
            out.lines.push_back(std::move(line));
        }
        // The map left the lines in key order; this puts the largest changes first.
        std::sort(out.lines.begin(), out.lines.end(), before);
    }
    return c;
}

} // namespace korva::comparison
