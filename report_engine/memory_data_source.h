#pragma once
// Rows kept in memory: for tests, and for small lists a layout builds itself.

#include "report_engine/data_source.h"

#include <QHash>
#include <QStringList>

#include <vector>

namespace korva::report {

class MemoryDataSource : public DataSource {
public:
    explicit MemoryDataSource(const QStringList& fieldNames);

    // Appends a row; throws std::invalid_argument when its size differs from
    // the number of fields.
    void addRow(std::vector<Value> row);
    void clear();
    long long rowCount() const { return static_cast<long long>(rows_.size()); }
    const QStringList& fieldNames() const { return names_; }

    void first() override { row_ = 0; }
    void next() override
    {
        if (row_ < rowCount())
            ++row_;
    }
    bool eof() const override { return row_ >= rowCount(); }
    int fieldIndex(QStringView name) const override;
    Value valueAt(int field) const override;
    long long position() const override { return row_; }
    void moveTo(long long row) override;

private:
    QStringList names_;
    QHash<QString, int> index_; // by lower-case name
    std::vector<std::vector<Value>> rows_;
    long long row_ = 0;
};

} // namespace korva::report
