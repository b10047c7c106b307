/*
 * Presents the rows of a query to the report engine, which steps through them and reads the fields
 * of the current row. A field is looked up by name once to get its index, then read by that index
 * and converted to a report value. Cursor moves act on the query itself, so other readers of the
 * same query see them.
 */
#include "query_views/query_data_source.h"

#include "data/query.h"

#include <algorithm>
#include <stdexcept>

namespace korva {

using report::Value;

void QueryDataSource::first() { query_->first(); }
void QueryDataSource::next() { query_->next(); }
bool QueryDataSource::eof() const { return query_->eof(); }
long long QueryDataSource::position() const { return static_cast<long long>(query_->recNo()); }

void QueryDataSource::moveTo(long long row)
{
    // The row count itself is allowed, one past the last index: with 10 rows, 25 becomes 10 and -3
    // becomes 0.
    query_->moveTo(static_cast<std::size_t>(std::clamp(row, 0LL, static_cast<long long>(query_->recordCount()))));
}

// A negative row would wrap to a huge number in the unsigned cast, hence the floor of 0.
void QueryDataSource::releaseBefore(long long row) { query_->release(static_cast<std::size_t>(std::max(row, 0LL))); }

int QueryDataSource::fieldIndex(QStringView name) const
{
    const auto& columns = query_->rows().columns();
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (QStringView(columns[i].name).compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

Value QueryDataSource::valueAt(int index) const
{
    // The -1 that fieldIndex returns for an unknown name ends here too, and so reads as null.
    if (query_->eof() || index < 0 || index >= query_->fieldCount())
        return {};
    const Field field = query_->field(index);
    if (field.isNull())
        return {};
    switch (field.type()) {
    case FieldType::Integer: return Value::integer(field.asInteger());
    case FieldType::Float: try { return Value::decimal(QStringView(field.asDecimalText()));
        } catch (const std::invalid_argument&) {
            return Value::floating(field.asFloat()); // NaN and infinities have no decimal
        }
    case FieldType::Date:
    case FieldType::DateTime: return Value::dateTime(field.asDateTime());
    case FieldType::Boolean: return Value::boolean(field.asInteger() != 0);
    case FieldType::String:
    case FieldType::Blob: break;
    }
    return Value::string(field.asString());
}

} // namespace korva
