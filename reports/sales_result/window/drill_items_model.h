#pragma once
// The items behind a total line as a grid's rows, without a cell object per
// value (a period's line may hold a million items): each cell shows its
// text, formatted when drawn, and gives its value (a number with the
// sign the line gives the item, a date, a text) in kValueRole, by which the
// grid sorts and the export writes.

#include "reports/sales_result/layouts/drill_down.h"

#include <QAbstractTableModel>

#include <vector>

namespace korva {

class DrillItemsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kValueRole = Qt::UserRole;
    static constexpr int kTextColumns = 6; // drillTextHeadings()

    explicit DrillItemsModel(std::vector<DrillItem> items, QObject* parent = nullptr);

    static int amountColumn(Amount amount) { return kTextColumns + int(amount); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    Decimal signedAmount(const DrillItem& item, int column) const;

    std::vector<DrillItem> items_;
};

} // namespace korva
