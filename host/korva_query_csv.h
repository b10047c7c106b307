#pragma once
// Rows of an open query as CSV (RFC 4180): a header with the column names,
// then one record per row with each value as the server wrote it; NULL is
// an empty field. Records end with CRLF.

#include "data/query.h"

#include <QByteArray>

#include <cstdio>

// A field quoted when it holds a comma, a quote, a line break or blanks at
// its ends; quotes inside are doubled.
QByteArray csvField(const QByteArray& value);
// Writes every row of the query; false when the stream fails.
bool writeCsv(const korva::Query& query, std::FILE* out);
