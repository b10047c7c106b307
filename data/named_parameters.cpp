/*
 * Rewrites SQL text in one pass from left to right, copying it except where a named parameter
 * stands. At each character the main loop decides whether a quoted run, comment, dollar quote or
 * cast begins; the skip functions return the index just past such a run, and the whole run is
 * copied untouched. Only a colon met outside these runs can start a parameter. Runs left open
 * reach to the end of the text instead of raising an error.
 */
#include "data/named_parameters.h"

namespace korva {

namespace {

// A digit may start a name, which lets ":1" be a parameter.
bool isNameStart(QChar c) { return c.isLetter() || c == QLatin1Char('_') || c.isDigit(); }
bool isNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

// Index just past a quoted run that starts at i with quote q ('' or "" inside
// stay in the run).
qsizetype skipQuoted(const QString& s, qsizetype i, QChar q)
{
    // For 'it''s' the doubled quote at 3 and 4 is stepped over, the quote at 6 ends the run, and 7
    // is returned.
    ++i;
    while (i < s.size()) {
        if (s.at(i) == q) {
            if (i + 1 < s.size() && s.at(i + 1) == q) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

qsizetype skipEscapeString(const QString& s, qsizetype i) // E'...' with backslashes
{
    ++i;
    while (i < s.size()) {
        if (s.at(i) == QLatin1Char('\\')) {
            // The escaped character goes too, so \' does not end the string. A backslash at the
            // very end gives an index one past the size, which mid() and the caller's loop accept.
            i += 2;
            continue;
        }
        if (s.at(i) == QLatin1Char('\'')) {
            if (i + 1 < s.size() && s.at(i + 1) == QLatin1Char('\'')) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

qsizetype skipBlockComment(const QString& s, qsizetype i) // nests, as PostgreSQL's do
{
    int depth = 0;
    while (i < s.size()) {
        if (s.mid(i, 2) == QLatin1String("/*")) {
            ++depth;
            i += 2;
        } else if (s.mid(i, 2) == QLatin1String("*/")) {
            i += 2;
            if (--depth == 0)
                return i;
        } else {
            ++i;
        }
    }
    return i;
}

// $tag$ ... $tag$; returns i unchanged when no dollar quote starts here.
qsizetype skipDollarQuote(const QString& s, qsizetype i)
{
    qsizetype j = i + 1;
    while (j < s.size() && (s.at(j).isLetterOrNumber() || s.at(j) == QLatin1Char('_')))
        ++j;
    // A tag cannot start with a digit, so $1$ is no quote; $$ is one with an empty tag.
    if (j >= s.size() || s.at(j) != QLatin1Char('$') || (j > i + 1 && s.at(i + 1).isDigit()))
        return i;
    const QString tag = s.mid(i, j - i + 1);
    const qsizetype end = s.indexOf(tag, j + 1);
    return end < 0 ? s.size() : end + tag.size();
}

} // namespace

ParsedStatement parseNamedParameters(const QString& s)
{
    ParsedStatement out;
    out.sql.reserve(s.size());
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s.at(i);
        qsizetype next = i + 1;
        if (c == QLatin1Char('\'')) {
            // The E must stand alone to mark an escape string: in LIKE'x' it ends a word, so the
            // quote is an ordinary one.
            const bool escape = i > 0 && (s.at(i - 1) == QLatin1Char('E') || s.at(i - 1) == QLatin1Char('e')) &&
                                (i < 2 || !isNamePart(s.at(i - 2)));
            next = escape ? skipEscapeString(s, i) : skipQuoted(s, i, c);
        } else if (c == QLatin1Char('"')) {
            next = skipQuoted(s, i, c);
        } else if (c == QLatin1Char('-') && s.mid(i, 2) == QLatin1String("--")) {
            next = s.indexOf(QLatin1Char('\n'), i);
            if (next < 0)
                next = s.size();
        } else if (c == QLatin1Char('/') && s.mid(i, 2) == QLatin1String("/*")) {
            next = skipBlockComment(s, i);
        } else if (c == QLatin1Char('$') && (i == 0 || !isNamePart(s.at(i - 1)))) {
            // With no dollar quote here i comes back unchanged, and the max moves on by one so the
            // loop cannot stall.
            next = std::max(skipDollarQuote(s, i), i + 1);
        } else if (c == QLatin1Char(':')) {
            if (i + 1 < s.size() && s.at(i + 1) == QLatin1Char(':')) {
                // Both colons are taken together; otherwise the second would turn the type name
                // into a parameter.
                next = i + 2; // a cast
            } else if (i + 1 < s.size() && isNameStart(s.at(i + 1))) {
                qsizetype j = i + 1;
                while (j < s.size() && isNamePart(s.at(j)))
                    ++j;
                const QString name = s.mid(i + 1, j - i - 1);
                // "a = :x and b = :Y or c = :X" becomes "a = $1 and b = $2 or c = $1", with the
                // names x and Y.
                qsizetype index = -1;
                for (qsizetype k = 0; k < out.names.size(); ++k)
                    if (out.names.at(k).compare(name, Qt::CaseInsensitive) == 0)
                        index = k;
                if (index < 0) {
                    out.names.append(name);
                    index = out.names.size() - 1;
                }
                out.sql += QLatin1Char('$') + QString::number(index + 1);
                i = j;
                continue;
            }
        }
        out.sql += s.mid(i, next - i);
        i = next;
    }
    return out;
}

} // namespace korva
