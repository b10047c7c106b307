#pragma once
// Named parameters in SQL text: ":name" becomes "$n", one number per name
// (names match without regard to case, so a name binds every occurrence).
// Casts ("::"), quoted strings and identifiers, dollar quotes and comments are
// left alone.

#include <QString>
#include <QStringList>

namespace korva {

struct ParsedStatement {
    QString sql;       // the text with $1, $2...
    QStringList names; // parameter names in order of first occurrence, as first written
};

ParsedStatement parseNamedParameters(const QString& sql);

} // namespace korva
