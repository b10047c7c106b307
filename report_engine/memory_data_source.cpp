/*
 * Serves rows held in memory through a cursor: row_ runs from 0 to rowCount(), and that last value
 * means the end. Field names resolve to a column number without regard to case.
 */
#include "report_engine/memory_data_source.h"

#include <algorithm>
#include <stdexcept>

namespace korva::report {

MemoryDataSource::MemoryDataSource(const QStringList& fieldNames) : names_(fieldNames)
{
    // Names that differ only in case share one key, and the later column wins.
    for (int i = 0; i < names_.size(); ++i)
        index_.insert(names_[i].toLower(), i);
}

void MemoryDataSource::addRow(std::vector<Value> row)
{
    if (row.size() != std::size_t(names_.size()))
        throw std::invalid_argument("Linha com número de campos diferente da fonte de dados");
    rows_.push_back(std::move(row));
}

void MemoryDataSource::clear()
{
    rows_.clear();
    row_ = 0;
}

int MemoryDataSource::fieldIndex(QStringView name) const
{
    auto it = index_.constFind(name.toString().toLower());
    return it == index_.constEnd() ? -1 : *it;
}

Value MemoryDataSource::valueAt(int field) const
{
    if (eof() || field < 0 || field >= names_.size())
        return {};
    return rows_[std::size_t(row_)][std::size_t(field)];
}

// Clamping to rowCount(), not to the last row, keeps the end a reachable position.
void MemoryDataSource::moveTo(long long row) { row_ = std::clamp(row, 0LL, rowCount()); }

} // namespace korva::report
