#pragma once
// The period's items summed per day (Q_ConciliacaoVendas per day and "has a
// client", Q_ConciliacaoDevolucoes per day), read once into memory: a few
// dozen rows whatever the number of items.

#include "numbers/decimal.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace korva {
class Query;
}

namespace korva::reconciliation {

struct SumRow {
    QDate day;
    bool withoutClient = false;
    QHash<QString, Decimal> sums;     // by upper-case column name; NULL as 0
    QHash<QString, QString> invoices; // the *_NOTAS columns: invoice numbers apart by blanks
};

using RowFilter = std::function<bool(const SumRow&)>;

class ItemSums {
public:
    // Reads every row of the open queries.
    void read(const Query& sales, const Query& deductions);

    [[nodiscard]] Decimal sales(const QString& column, const RowFilter& filter = {}) const;
    [[nodiscard]] Decimal deductions(const QString& column, const RowFilter& filter = {}) const;
    // The first invoice numbers (lowest first) of the rows' `column`.
    [[nodiscard]] QStringList salesInvoices(const QString& column, const RowFilter& filter = {}) const;
    [[nodiscard]] QStringList deductionInvoices(const QString& column, const RowFilter& filter = {}) const;

    // The amount precision A of the sales (0 for the national currency of
    // country 5860, else 2): the decimals the statements round their totals to.
    [[nodiscard]] int amountDecimals() const;

    const std::vector<SumRow>& salesRows() const { return sales_; }
    const std::vector<SumRow>& deductionRows() const { return deductions_; }

private:
    std::vector<SumRow> sales_;
    std::vector<SumRow> deductions_;
};

inline bool withClient(const SumRow& row) { return !row.withoutClient; }
inline bool withoutClient(const SumRow& row) { return row.withoutClient; }

// How many invoice numbers an exception lists.
constexpr int kFirstInvoices = 5;

} // namespace korva::reconciliation
