#pragma once
// The pieces of PDF syntax the device writes, appended to a buffer: numbers
// locale-free with few decimals, strings escaped.

#include <QDateTime>
#include <QString>

#include <string>
#include <string_view>

namespace korva::report::pdf {

// `value` rounded to `decimals` (at most 4) places, trailing zeros dropped.
void appendNumber(std::string& out, double value, int decimals = 2);
void appendInteger(std::string& out, long long value);
// A literal string of bytes: (...) with ( ) \ and control bytes escaped.
void appendLiteral(std::string& out, std::string_view bytes);
// A text string of the document information: plain when ASCII, else UTF-16BE.
void appendTextString(std::string& out, const QString& text);
// D:YYYYMMDDHHmmSS+HH'mm'
void appendDate(std::string& out, const QDateTime& when);

} // namespace korva::report::pdf
