/*
 * Shows the rows of a query in a table view without copying them. A refresh caches the row count,
 * the field behind each column and the captions; cell text is fetched from the query when a view
 * asks for it. The cached parts go stale when the query opens, closes or changes its fields, so a
 * refresh must follow.
 */
#include "query_views/query_model.h"

#include "data/query.h"

namespace korva {

QueryModel::QueryModel(QObject* parent) : QAbstractTableModel(parent) {}

void QueryModel::setQuery(Query* query)
{
    // Only the pointer is kept: the query has to stay alive while it is set here. Null is accepted
    // and gives an empty model.
    query_ = query;
    refresh();
}

void QueryModel::setColumns(std::vector<ColumnSpec> columns)
{
    spec_ = std::move(columns);
    refresh();
}

void QueryModel::refresh()
{
    // The caches change only between the begin and end of the reset, so that views drop their old
    // indexes and never combine them with the new counts.
    beginResetModel();
    fields_.clear();
    captions_.clear();
    const bool open = query_ && query_->active();
    rows_ = open ? static_cast<int>(query_->recordCount()) : 0;
    const QStringList names = open ? query_->fieldNames() : QStringList();
    if (spec_.empty()) {
        for (int i = 0; i < names.size(); ++i) {
            fields_.push_back(i);
            captions_.push_back(names.at(i));
        }
    } else {
        for (const ColumnSpec& c : spec_) {
            int found = -1;
            for (int i = 0; i < names.size() && found < 0; ++i)
                if (names.at(i).compare(c.field, Qt::CaseInsensitive) == 0)
                    found = i;
            // An absent field keeps its column, with a caption and empty cells. For fields A, B
            // and a spec of b, X, the result is 1, -1.
            fields_.push_back(found);
            captions_.push_back(c.caption.isEmpty() ? c.field : c.caption);
        }
    }
    rowsLoaded();
    endResetModel();
}

int QueryModel::fieldOfColumn(int column) const
{
    return column >= 0 && column < static_cast<int>(fields_.size()) ? fields_[static_cast<std::size_t>(column)] : -1;
}

int QueryModel::columnOfField(const QString& name) const
{
    // Field positions index the names of the open query, so a closed one has nothing to match
    // against.
    if (!query_ || !query_->active())
        return -1;
    const QStringList names = query_->fieldNames();
    for (std::size_t c = 0; c < fields_.size(); ++c)
        if (fields_[c] >= 0 && names.at(fields_[c]).compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(c);
    return -1;
}

QString QueryModel::cellText(int row, int field) const
{
    if (!query_ || !query_->active() || row < 0 || field < 0 || field >= query_->fieldCount() ||
        static_cast<std::size_t>(row) >= query_->recordCount())
        return {};
    // The query's cursor is its current row for whoever reads it: put it back.
    const std::size_t saved = query_->recNo();
    // Reading a cell means moving the shared cursor to its row; the row was checked above against
    // the live record count, not the cached one.
    query_->moveTo(static_cast<std::size_t>(row));
    const QString text = query_->field(field).asString();
    query_->moveTo(saved);
    return text;
}

// A table has no child rows, so a valid parent has to answer 0.
int QueryModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int QueryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(fields_.size());
}

QVariant QueryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int field = fieldOfColumn(index.column());
    switch (role) {
    case Qt::DisplayRole: return cellText(index.row(), field);
    case Qt::TextAlignmentRole: {
        // The type comes from the query's field, so the column must map to a field that exists;
        // absent ones keep the view's default alignment.
        if (!query_ || !query_->active() || field < 0 || field >= query_->fieldCount())
            return {};
        const FieldType type = query_->field(field).type();
        const bool number = type == FieldType::Integer || type == FieldType::Float;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    default: return {};
    }
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and other roles go to the base class, which numbers the rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(captions_.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    return captions_[static_cast<std::size_t>(section)];
}

} // namespace korva
