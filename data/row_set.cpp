/*
 * Packs each result row into one run of bytes inside large blocks and finds it again by its number
 * in the whole result. Appending fills blocks at the back; releasing drops rows from the front,
 * after copying those to be kept into buffers of their own. The views that value returns point
 * into this memory, so reset invalidates them and release may do so for the rows it passes.
 */
#include "data/row_set.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace korva {

namespace {

constexpr std::size_t kBlockSize = 1 << 20;
// The top bit of a column's end offset marks NULL, which leaves 31 bits for the offset itself;
// every read of an offset must mask it out.
constexpr std::uint32_t kNullBit = 0x80000000u;

} // namespace

void RowSet::reset(std::vector<Column> columns)
{
    columns_ = std::move(columns);
    blocks_.clear();
    blockUsed_ = 0;
    rows_.clear();
    rows_.shrink_to_fit();
    first_ = 0;
    keptRows_.clear();
    largestWindow_ = 0;
    textBytes_ = 0;
}

char* RowSet::allocate(std::size_t bytes)
{
    bytes = (bytes + 3) & ~std::size_t(3); // keep the offsets aligned
    if (blocks_.empty() || blockUsed_ + bytes > blocks_.back().size) {
        // A row larger than a normal block gets a block of exactly its size, so a row is never
        // split.
        const std::size_t size = std::max(kBlockSize, bytes);
        blocks_.push_back({std::make_unique<char[]>(size), size, rowCount()});
        blockUsed_ = 0;
    }
    char* p = blocks_.back().bytes.get() + blockUsed_;
    blockUsed_ += bytes;
    // The row being written is counted only once append pushes it, so rowCount() is still its own
    // number here.
    blocks_.back().endRow = rowCount() + 1;
    return p;
}

// The texts "ab", NULL, "xyz" store the ends 2, 2 with the NULL bit, and 5: 12 bytes of offsets
// and 5 of text, rounded up to 20 by allocate.
void RowSet::append(const PGresult* result, int row)
{
    const int n = static_cast<int>(columns_.size());
    std::size_t text = 0;
    for (int c = 0; c < n; ++c)
        text += static_cast<std::size_t>(PQgetlength(result, row, c));
    char* p = allocate(sizeof(std::uint32_t) * n + text);
    auto* ends = reinterpret_cast<std::uint32_t*>(p);
    char* out = p + sizeof(std::uint32_t) * n;
    std::uint32_t end = 0;
    for (int c = 0; c < n; ++c) {
        const int len = PQgetlength(result, row, c);
        std::memcpy(out + end, PQgetvalue(result, row, c), static_cast<std::size_t>(len));
        end += static_cast<std::uint32_t>(len);
        ends[c] = end | (PQgetisnull(result, row, c) ? kNullBit : 0u);
    }
    textBytes_ += text;
    rows_.push_back(p);
    largestWindow_ = std::max(largestWindow_, rows_.size());
}

bool RowSet::holds(std::size_t row) const { return row < rowCount() && (row >= first_ || keptRows_.count(row) != 0); }

const char* RowSet::row(std::size_t row) const
{
    if (row >= first_)
        return rows_[row - first_];
    const auto it = keptRows_.find(row);
    if (it == keptRows_.end())
        throw std::out_of_range("row " + std::to_string(row) + " was released");
    return it->second.get();
}

bool RowSet::isNull(std::size_t r, int column) const
{
    const auto* ends = reinterpret_cast<const std::uint32_t*>(row(r));
    return (ends[column] & kNullBit) != 0;
}

std::string_view RowSet::value(std::size_t r, int column) const
{
    const char* p = row(r);
    const auto* ends = reinterpret_cast<const std::uint32_t*>(p);
    const std::uint32_t begin = column == 0 ? 0 : (ends[column - 1] & ~kNullBit);
    const std::uint32_t end = ends[column] & ~kNullBit;
    return {p + sizeof(std::uint32_t) * columns_.size() + begin, end - begin};
}

std::size_t RowSet::rowBytes(const char* p) const
{
    const std::size_t n = columns_.size();
    const auto* ends = reinterpret_cast<const std::uint32_t*>(p);
    return sizeof(std::uint32_t) * n + (n ? (ends[n - 1] & ~kNullBit) : 0);
}

// Row 0 is kept, and with a column named also the last row of each run of equal values: for A, A,
// B, B these are rows 0, 1 and 3. The newest row has no successor to compare with, so it counts as
// the end of its run. isNull is compared too because NULL and empty text give equal views.
bool RowSet::kept(std::size_t r) const
{
    if (r == 0)
        return true;
    if (keepLastOf_ < 0 || r + 1 >= rowCount())
        return keepLastOf_ >= 0;
    return isNull(r, keepLastOf_) != isNull(r + 1, keepLastOf_) || value(r, keepLastOf_) != value(r + 1, keepLastOf_);
}

void RowSet::release(std::size_t below)
{
    below = std::min(below, rowCount());
    for (; first_ < below; ++first_) {
        // This must come before the pop: kept reads this row and the next one through the window.
        if (kept(first_)) {
            const char* p = rows_.front();
            const std::size_t bytes = rowBytes(p);
            auto copy = std::make_unique<char[]>(bytes);
            std::memcpy(copy.get(), p, bytes);
            keptRows_.emplace(first_, std::move(copy));
        }
        rows_.pop_front();
    }
    // A block goes once every row written into it has; the last one is still being filled.
    while (blocks_.size() > 1 && blocks_.front().endRow <= first_)
        blocks_.pop_front();
}

std::size_t RowSet::memoryBytes() const
{
    std::size_t bytes = rows_.size() * sizeof(const char*);
    for (const Block& b : blocks_)
        bytes += b.size;
    for (const auto& [r, p] : keptRows_)
        bytes += rowBytes(p.get());
    return bytes;
}

} // namespace korva
