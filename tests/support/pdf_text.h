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

} // namespace korva::test
