#pragma once
// The text of a PDF as pdftotext -layout reads it, for tests of files the
// module writes. Throws std::runtime_error when pdftotext fails.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace korva::test {

inline QString pdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error("pdftotext " + path.toStdString() + ": " +
                                 process.readAllStandardError().toStdString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The lines of a statement's text that tell its figures: every line but the
// print's own moment (the footer's print time; on the reconciliation page the
// server's time), the server it read (a standby is another) and the empty
// ones, blanks collapsed.
inline QStringList statementLines(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!line.contains(QStringLiteral("Emissão:")) && !line.contains(QStringLiteral("Hora do servidor:")) &&
            !line.trimmed().startsWith(QStringLiteral("Servidor:")) && !line.trimmed().isEmpty())
            lines << line.simplified();
    return lines;
}

} // namespace korva::test
