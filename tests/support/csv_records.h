#pragma once
// The records of a program's CSV output (RFC 4180, CRLF line ends), as
// korva_query writes them; fields by the header's column names.

#include <gtest/gtest.h>

#include <QByteArray>

#include <string>
#include <vector>

namespace korva::test {

using CsvRecords = std::vector<std::vector<std::string>>;

inline CsvRecords csvRecords(const QByteArray& text)
{
    CsvRecords records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.push_back(field);
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            record.push_back(field);
            records.push_back(record);
            record.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    EXPECT_TRUE(record.empty() && field.empty()) << "output does not end with CRLF";
    return records;
}

// The field of a column (by header name) in data record `row` (0-based,
// the header not counted).
inline std::string csvValue(const CsvRecords& t, std::size_t row, const std::string& name)
{
    const auto& header = t.at(0);
    for (std::size_t c = 0; c < header.size(); ++c)
        if (header[c] == name)
            return t.at(row + 1).at(c);
    ADD_FAILURE() << "no column " << name;
    return {};
}

} // namespace korva::test
