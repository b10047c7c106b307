/*
 * Puts a check box column in front of a query's fields and keeps its ticks in memory, one per row.
 * Loading rows rebuilds the ticks, from the selection field if there is one, so the user's ticks
 * last until the next load. Apart from the text colour, the other columns are served by QueryModel
 * with the column number reduced by one.
 */
#include "lookup/report_lookup_model.h"

#include <QColor>

namespace korva {

void ReportLookupModel::setActiveField(int field, bool marksInactive)
{
    activeField_ = field;
    marksInactive_ = marksInactive;
    // Without rows there is no valid last index to name, so views are told only when there is
    // something to redraw.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::ForegroundRole});
}

void ReportLookupModel::rowsLoaded()
{
    ticks_.assign(static_cast<std::size_t>(QueryModel::rowCount()), 0);
    if (selectionField_ < 0)
        return;
    for (int row = 0; row < static_cast<int>(ticks_.size()); ++row)
        ticks_[static_cast<std::size_t>(row)] = cellText(row, selectionField_).trimmed() == QLatin1String("1");
}

bool ReportLookupModel::ticked(int row) const
{
    // A row outside the list counts as not ticked, so callers may pass the -1 of an invalid index.
    return row >= 0 && row < static_cast<int>(ticks_.size()) && ticks_[static_cast<std::size_t>(row)];
}

void ReportLookupModel::setTicked(int row, bool ticked)
{
    if (row < 0 || row >= static_cast<int>(ticks_.size()))
        return;
    ticks_[static_cast<std::size_t>(row)] = ticked;
    emit dataChanged(index(row, 0), index(row, 0), {Qt::CheckStateRole});
}

void ReportLookupModel::markAll(Mark mark)
{
    if (ticks_.empty())
        return;
    for (char& t : ticks_)
        t = mark == Mark::All ? 1 : mark == Mark::None ? 0 : !t;
    emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
}

bool ReportLookupModel::inactive(int row) const
{
    // Testing marksInactive_ first avoids reading a flag at position -1 when there is no active
    // field. Any text other than "1", blank included, counts as inactive.
    return marksInactive_ && cellText(row, activeField_).trimmed() != QLatin1String("1");
}

int ReportLookupModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : QueryModel::columnCount() + 1;
}

QVariant ReportLookupModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::ForegroundRole)
        return QColor(inactive(index.row()) ? Qt::red : Qt::black);
    if (index.column() == 0) {
        if (role == Qt::CheckStateRole)
            return ticked(index.row()) ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    // The base class knows nothing of the check box column, so the index is rebuilt in its
    // numbering: column 3 here is its column 2.
    return QueryModel::data(createIndex(index.row(), index.column() - 1), role);
}

bool ReportLookupModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole)
        return false;
    setTicked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags ReportLookupModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == 0 ? base | Qt::ItemIsUserCheckable : base;
}

QVariant ReportLookupModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section == 0)
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    if (orientation == Qt::Horizontal)
        return QueryModel::headerData(section - 1, orientation, role);
    return QueryModel::headerData(section, orientation, role);
}

} // namespace korva
