/*
 * Expands a SQL text recursively into one statement. Each pass drops comment lines, fills in the
 * argument, then copies the source to the output from left to right, with each token replaced by
 * its fragment's own expansion. The list of fragments being expanded is shared by the whole
 * recursion and catches cycles. Errors leave as exceptions, so a partly assembled text never
 * reaches the caller.
 */
#include "reports/sales_result/queries/sql_assembly.h"

#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>

namespace korva {

namespace {

constexpr QLatin1String kOpen("{{");
constexpr QLatin1String kClose("}}");

[[noreturn]] void fail(const QString& message) { throw std::invalid_argument(message.toStdString()); }

// Indents every line of text after the first by `column` blanks.
QString indentContinuation(const QString& text, qsizetype column)
{
    if (column <= 0 || !text.contains(QLatin1Char('\n')))
        return text;
    QString indented = text;
    indented.replace(QLatin1Char('\n'), QLatin1Char('\n') + QString(column, QLatin1Char(' ')));
    return indented;
}

} // namespace

QString withoutCommentLines(const QString& text)
{
    QStringList kept;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QLatin1String("--")))
            continue;
        QString l = line;
        while (!l.isEmpty() && l.back().isSpace())
            l.chop(1);
        kept << l;
    }
    while (!kept.isEmpty() && kept.front().isEmpty())
        kept.removeFirst();
    while (!kept.isEmpty() && kept.back().isEmpty())
        kept.removeLast();
    return kept.join(QLatin1Char('\n'));
}

QString SqlAssembler::assemble(const QString& text) const
{
    QStringList including;
    return expand(text, QString(), including);
}

QString SqlAssembler::expand(const QString& text, const QString& argument, QStringList& including) const
{
    static const QRegularExpression kToken(QStringLiteral("^([A-Za-z0-9_]+)(?::([A-Za-z0-9_]*))?$"));

    // Comments go before the scan, so a "{{" inside a whole-line comment is neither expanded nor
    // reported as unclosed.
    QString source = withoutCommentLines(text);
    // Done before tokens are looked for, so a fragment can hand its argument on: with argument A,
    // "{{x:{{:}}}}" becomes "{{x:A}}". In the outermost text the argument is empty and the marker
    // simply disappears.
    source.replace(QLatin1String("{{:}}"), argument);

    QString out;
    out.reserve(source.size() * 2);
    qsizetype pos = 0;
    while (true) {
        const qsizetype open = source.indexOf(kOpen, pos);
        if (open < 0) {
            out += QStringView(source).mid(pos);
            break;
        }
        const qsizetype close = source.indexOf(kClose, open + kOpen.size());
        if (close < 0)
            fail(QStringLiteral("\"{{\" sem \"}}\" no SQL: %1").arg(source.mid(open, 40)));
        const QString token = source.mid(open + kOpen.size(), close - open - kOpen.size());
        const QRegularExpressionMatch m = kToken.match(token);
        if (!m.hasMatch())
            fail(QStringLiteral("Inclusão de fragmento malformada: {{%1}}").arg(token));
        const QString name = m.captured(1);
        // The list holds only the path from the outermost text to here, so using a fragment twice
        // side by side is allowed, while A > B > A is refused instead of recursing without end.
        if (including.contains(name))
            fail(QStringLiteral("O fragmento %1 inclui a si mesmo (%2)")
                     .arg(name, (including + QStringList{name}).join(QLatin1String(" > "))));
        const std::optional<QString> fragment = source_(name);
        if (!fragment)
            fail(QStringLiteral("Fragmento de SQL desconhecido: %1").arg(name));

        out += QStringView(source).mid(pos, open - pos);
        // Without a line break yet, lastIndexOf gives -1 and the line starts at 0. After "  FROM "
        // the column is 7, so the fragment's later lines get 7 blanks.
        const qsizetype lineStart = out.lastIndexOf(QLatin1Char('\n')) + 1;
        including << name;
        out += indentContinuation(expand(*fragment, m.captured(2), including), out.size() - lineStart);
        including.removeLast();
        pos = close + kClose.size();
    }
    return out;
}

} // namespace korva
