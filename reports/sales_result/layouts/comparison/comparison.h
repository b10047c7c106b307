#pragma once
// The statement's period against another, per product line, agent and
// client: each line's figures in both periods (a line found in one only has
// zeros in the other), their differences, and each grain's totals. Read from
// Q_Comparativo for each period.

#include "numbers/decimal.h"

#include <QString>

#include <array>
#include <vector>

namespace korva {
class Query;
}

namespace korva::comparison {

// A line's sales in one period, as Q_Comparativo gives them.
struct Figures {
    Decimal quantidade;
    Decimal peso;
    Decimal vendaBruta;
    Decimal vendaLiquida;
    Decimal custo;
    Decimal margem;

    // The margin as a percentage of the gross sale; 0 without gross sale.
    [[nodiscard]] Decimal margemPercentual() const;
    Figures& operator+=(const Figures& other);
};

// The change of `to` against `from` in percent of `from`; 0 when `from` is
// 0, as every division of the statement gives 0 against a zero divisor.
[[nodiscard]] Decimal changePercent(const Decimal& from, const Decimal& to);

struct Line {
    Decimal chave;
    QString descricao;
    Figures atual;    // the statement's period
    Figures anterior; // the period compared with

    [[nodiscard]] Decimal margemVariacao() const { return atual.margem - anterior.margem; }
};

enum class Grain { Linha = 1, Agente = 2, Cliente = 3 };

struct GrainLines {
    Grain grain = Grain::Linha;
    std::vector<Line> lines; // by the size of the margin's change, largest first, then by key
    Line total;
};

struct Comparison {
    std::array<GrainLines, 3> grains; // product line, agent, client
};

// A grain's title on the pages ("Linha de Produto", "Agente", "Cliente").
[[nodiscard]] QString grainTitle(Grain grain);

// One period's lines per grain, in the query's order (open queries).
[[nodiscard]] std::array<std::vector<Line>, 3> readPeriod(Query& comparativo);
// Both periods matched line by line, sorted, with totals.
[[nodiscard]] Comparison compare(Query& atual, Query& anterior);

} // namespace korva::comparison
