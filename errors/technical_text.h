#pragma once
// The texts of the exception dialog: the lines it shows, what support needs
// to know about an error, and what "Copiar informações técnicas" copies.

#include <QString>
#include <QStringList>

#include <exception>

namespace korva {

// The lines of a text as a memo holds them: any line break (CR LF, LF, CR)
// ends a line; a final break adds no empty line; an empty text has no lines.
QStringList textLines(const QString& text);

// The error's message and, for a database error, its SQLSTATE and the
// statement that failed, one item a line.
QString technicalMessage(const std::exception& error);

// What the copy command puts on the clipboard: the header of the shown
// message, its lines, an empty line, the header of the technical message and
// that message; every line ends with CR LF.
QString technicalInformationText(const QStringList& shownLines, const QString& technical);

} // namespace korva
