#pragma once
// The rows of an open query, kept compactly: each row is one run of bytes
// (the end offset of each column, then the column texts) in large blocks, so
// a million-row result costs little more than its text.
//
// Rows read as a stream can be let go from the front (release): row numbers
// stay those of the whole result, the first row and the rows named by
// keepLastOf stay readable, the others below the mark are gone.

#include <libpq-fe.h>

#include <QString>

#include <cstdint>
#include <deque>
#include <map>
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

    // Rows appended so far, released ones included.
    std::size_t rowCount() const { return first_ + rows_.size(); }
    // Whether the row can still be read.
    bool holds(std::size_t row) const;
    bool isNull(std::size_t row, int column) const;
    std::string_view value(std::size_t row, int column) const;

    // Lets the rows below `row` go, but the first row and, when a column was
    // named by keepLastOf, each row whose value there differs from the next row's.
    void release(std::size_t row);
    // The column whose last row of each value outlives release; -1: none.
    void keepLastOf(int column) { keepLastOf_ = column; }
    // The oldest row not released (0 while nothing was).
    std::size_t firstHeld() const { return first_; }
    // Rows held in the window (from firstHeld on) and the most it ever held.
    std::size_t windowRows() const { return rows_.size(); }
    std::size_t largestWindow() const { return largestWindow_; }

    // Bytes of column text held, and bytes of memory used to hold them.
    std::size_t textBytes() const { return textBytes_; }
    std::size_t memoryBytes() const;

private:
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
        std::size_t endRow = 0; // one past the last row written into it
    };
    char* allocate(std::size_t bytes);
    const char* row(std::size_t row) const;
    std::size_t rowBytes(const char* p) const;
    bool kept(std::size_t row) const;

    std::vector<Column> columns_;
    std::deque<Block> blocks_;
    std::size_t blockUsed_ = 0;
    std::deque<const char*> rows_; // from first_ on
    std::size_t first_ = 0;
    std::map<std::size_t, std::unique_ptr<char[]>> keptRows_; // released but kept
    int keepLastOf_ = -1;
    std::size_t largestWindow_ = 0;
    std::size_t textBytes_ = 0;
};

} // namespace korva
