#pragma once
// The rows of an open query as a read-only table model for a QTableView:
// cells as people read them (numbers with the locale's separator, dates as
// dd/mm/yyyy), numbers right-aligned. The query keeps its rows; the model
// reads them where they are.

#include <QAbstractTableModel>
#include <QString>

#include <vector>

namespace korva {

class Query;

class QueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct ColumnSpec {
        QString field;   // matched without regard to case
        QString caption; // empty: the field's name
    };

    explicit QueryModel(QObject* parent = nullptr);

    void setQuery(Query* query);
    Query* query() const { return query_; }
    // The columns shown, in order; empty (the default) shows every field
    // under its own name.
    void setColumns(std::vector<ColumnSpec> columns);

    // Call after the query opened or closed: the view follows its rows.
    void refresh();

    // Field index shown in `column`, or -1.
    int fieldOfColumn(int column) const;
    // Column showing field `name` (case-insensitive), or -1.
    int columnOfField(const QString& name) const;
    // The text of a field of a row, as the grid shows it; empty for NULL.
    QString cellText(int row, int field) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    // Inside refresh(), once the rows are known and before the views hear of
    // them: derived models load what they keep per row.
    virtual void rowsLoaded() {}

private:
    Query* query_ = nullptr;
    std::vector<ColumnSpec> spec_;
    std::vector<int> fields_; // field of each shown column, -1 when absent
    std::vector<QString> captions_;
    int rows_ = 0;
};

} // namespace korva
