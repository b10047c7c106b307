#pragma once
// The rows of the multiple-selection lookup: a check box column in front of
// the statement's fields, bound to its SEL field ("1" ticked, "0" not). The
// ticks stay in the dialog and never reach the database. Rows of inactive
// records are drawn in red while the active/inactive filter is offered.

#include "query_views/query_model.h"

#include <vector>

namespace korva {

class ReportLookupModel : public QueryModel {
    Q_OBJECT
public:
    using QueryModel::QueryModel;

    // Field of the selection flag (-1: none); the ticks load from it.
    void setSelectionField(int field) { selectionField_ = field; }
    // Field of the active flag and whether inactive rows show in red.
    void setActiveField(int field, bool marksInactive);

    bool ticked(int row) const;
    void setTicked(int row, bool ticked);
    enum class Mark { All, None, Invert };
    void markAll(Mark mark);

    // Column of a field (the check box column comes first).
    static int columnOfFieldIndex(int field) { return field + 1; }

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    void rowsLoaded() override;

private:
    bool inactive(int row) const;

    int selectionField_ = -1;
    int activeField_ = -1;
    bool marksInactive_ = false;
    std::vector<char> ticks_;
};

} // namespace korva
