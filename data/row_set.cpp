#include "data/row_set.h"

#include <cstring>

namespace korva {

namespace {

constexpr std::size_t kBlockSize = 1 << 20;
constexpr std::uint32_t kNullBit = 0x80000000u;

} // namespace

void RowSet::reset(std::vector<Column> columns)
{
    columns_ = std::move(columns);
    blocks_.clear();
    blockSizes_.clear();
    blockUsed_ = 0;
    rows_.clear();
    rows_.shrink_to_fit();
    textBytes_ = 0;
}

char* RowSet::allocate(std::size_t bytes)
{
    bytes = (bytes + 3) & ~std::size_t(3); // keep the offsets aligned
    if (blocks_.empty() || blockUsed_ + bytes > blockSizes_.back()) {
        const std::size_t size = std::max(kBlockSize, bytes);
        blocks_.push_back(std::make_unique<char[]>(size));
        blockSizes_.push_back(size);
        blockUsed_ = 0;
    }
    char* p = blocks_.back().get() + blockUsed_;
    blockUsed_ += bytes;
    return p;
}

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
}

bool RowSet::isNull(std::size_t row, int column) const
{
    const auto* ends = reinterpret_cast<const std::uint32_t*>(rows_[row]);
    return (ends[column] & kNullBit) != 0;
}

std::string_view RowSet::value(std::size_t row, int column) const
{
    const char* p = rows_[row];
    const auto* ends = reinterpret_cast<const std::uint32_t*>(p);
    const std::uint32_t begin = column == 0 ? 0 : (ends[column - 1] & ~kNullBit);
    const std::uint32_t end = ends[column] & ~kNullBit;
    return {p + sizeof(std::uint32_t) * columns_.size() + begin, end - begin};
}

std::size_t RowSet::memoryBytes() const
{
    std::size_t bytes = rows_.capacity() * sizeof(const char*);
    for (std::size_t s : blockSizes_)
        bytes += s;
    return bytes;
}

} // namespace korva
