/*
 * The overloads stand in the global namespace, where Qt declares these types, because GoogleTest
 * finds PrintTo by argument-dependent lookup; quotes make empty strings visible.
 */
#pragma once
// Readable Qt values in GoogleTest failure messages.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']';
}
inline void PrintTo(const QDateTime& d, std::ostream* os) { *os << d.toString(Qt::ISODateWithMs).toStdString(); }
