#pragma once
// The rows of an open query, kept compactly: each row is one run of bytes
// (the end offset of each column, then the column texts) in large blocks, so
// a million-row result costs little more than its text.

#include <libpq-fe.h>

#include <QString>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace korva {

struct Column {
    QString name;
    Oid type = 0;
};

class RowSet {
public:
    void reset(std::vector<Column> columns);
    const std::vector<Column>& columns() const { return columns_; }

    // Copies row `row` of a result whose columns match.
    void append(const PGresult* result, int row);

    std::size_t rowCount() const { return rows_.size(); }
    bool isNull(std::size_t row, int column) const;
    std::string_view value(std::size_t row, int column) const;

    // Bytes of column text held, and bytes of memory used to hold them.
    std::size_t textBytes() const { return textBytes_; }
    std::size_t memoryBytes() const;

private:
    char* allocate(std::size_t bytes);

    std::vector<Column> columns_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::vector<std::size_t> blockSizes_;
    std::size_t blockUsed_ = 0;
    std::vector<const char*> rows_;
    std::size_t textBytes_ = 0;
};

} // namespace korva
