/*
 * Turns an open query's rows into CSV one record at a time, so the buffer here grows with the
 * longest record and not with the number of rows. writeCsv joins csvField's results into a record
 * and stops at the first short write.
 */
#include "host/korva_query_csv.h"

QByteArray csvField(const QByteArray& value)
{
    const bool quote = value.contains(',') || value.contains('"') || value.contains('\n') || value.contains('\r') ||
                       (!value.isEmpty() && (value.front() == ' ' || value.back() == ' '));
    if (!quote)
        return value;
    QByteArray quoted = value;
    // Doubling comes before the outer quotes are added, or those would be doubled too: say "hi"
    // becomes "say ""hi""".
    quoted.replace("\"", "\"\"");
    return '"' + quoted + '"';
}

bool writeCsv(const korva::Query& query, std::FILE* out)
{
    const korva::RowSet& rows = query.rows();
    const int columns = query.fieldCount();
    QByteArray record;
    for (int c = 0; c < columns; ++c) {
        if (c)
            record += ',';
        record += csvField(query.field(c).name().toUtf8());
    }
    record += "\r\n";
    if (std::fwrite(record.constData(), 1, static_cast<std::size_t>(record.size()), out) !=
        static_cast<std::size_t>(record.size()))
        return false;
    for (std::size_t r = 0; r < query.recordCount(); ++r) {
        record.clear();
        for (int c = 0; c < columns; ++c) {
            if (c)
                record += ',';
            if (!rows.isNull(r, c)) {
                const std::string_view v = rows.value(r, c);
                record += csvField(QByteArray(v.data(), static_cast<qsizetype>(v.size())));
            }
        }
        record += "\r\n";
        if (std::fwrite(record.constData(), 1, static_cast<std::size_t>(record.size()), out) !=
            static_cast<std::size_t>(record.size()))
            return false;
    }
    // Bytes accepted by fwrite may still sit in the stream's buffer, so a full disk can show only
    // at this flush.
    return std::fflush(out) == 0;
}
