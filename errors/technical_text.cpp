/*
 * Brings error texts to lists of lines and joins them again with the break each use needs.
 * textLines does the splitting for the other two functions: technicalMessage joins with LF, and
 * technicalInformationText splits its technical text once more to end the lines with CR LF.
 */
#include "errors/technical_text.h"

#include "data/database_error.h"

namespace korva {

namespace {

constexpr QLatin1String kCrLf("\r\n");

} // namespace

QStringList textLines(const QString& text)
{
    QString normal = text;
    // CR LF goes first: left to the CR pass, "a\r\nb" would get two breaks and so an empty line in
    // the middle.
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (normal.isEmpty())
        return {};
    QStringList lines = normal.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString technicalMessage(const std::exception& error)
{
    QStringList lines = textLines(QString::fromUtf8(error.what()));
    if (const auto* db = dynamic_cast<const DatabaseError*>(&error)) {
        if (!db->sqlState().isEmpty())
            lines << QStringLiteral("SQLSTATE: ") + db->sqlState();
        if (!db->statement().trimmed().isEmpty())
            lines << QStringLiteral("Instrução SQL:") << textLines(db->statement());
    }
    return lines.join(QLatin1Char('\n'));
}

QString technicalInformationText(const QStringList& shownLines, const QString& technical)
{
    QString text = QStringLiteral("****** Mensagem Exibida ******") + kCrLf;
    for (const QString& line : shownLines)
        text += line + kCrLf;
    text += kCrLf; // the shown message's own item
    text += kCrLf; // the empty item
    text += QStringLiteral("****** Mensagem Técnica ******") + kCrLf;
    text += textLines(technical).join(kCrLf) + kCrLf;
    return text;
}

} // namespace korva
