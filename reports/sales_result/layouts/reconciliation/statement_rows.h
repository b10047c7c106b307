#pragma once
// The statement's own rows read without moving the layouts' cursors: the
// returns lists (per day for the detailed statement's date blocks), the
// detailed statement's date totals, a source's period totals.

#include "numbers/decimal.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <map>
#include <vector>

namespace korva {
class Query;
}

namespace korva::reconciliation {

// A value of `column` (the first column of that name, without regard to
// case) at `row`; NULL, a missing column or no row as 0.
[[nodiscard]] Decimal valueAt(const Query& query, std::size_t row, const QString& column);

// One returns list as the layouts print it: the sums of its lines, the sums
// of each type's lines, and its first row's totals.
struct ReturnsList {
    QHash<QString, Decimal> lineSums; // QUANTIDADE, VENDA_BRUTA, VENDA_LIQUIDA, CUSTO_TOTAL
    std::vector<Decimal> typeNetSums; // VENDA_LIQUIDA of each type, in print order
    QHash<QString, Decimal>
        totals; // VENDA_BRUTA_GERAL (the first: unrounded), TOTAL_VENDA_LIQUIDA_GERAL, CUSTO_TOTAL_GERAL
};

// The lists of a returns source by the day of P_DATA_INICIAL (one list for
// a source opened for the period).
[[nodiscard]] std::map<QDate, ReturnsList> returnsLists(const Query& returns);

// The detailed statement's date totals as its date footers print them (the
// last row of each date): TOTAL_VENDA_LIQUIDA_DATA, CUSTO_TOTAL_GERAL_DATA,
// VENDA_BRUTA_GERAL_DATA.
[[nodiscard]] std::map<QDate, QHash<QString, Decimal>> dateTotals(const Query& qRelatorio);

// A column of the source's last row (the summary's row) by name.
[[nodiscard]] Decimal lastRow(const Query& query, const QString& column);

} // namespace korva::reconciliation
