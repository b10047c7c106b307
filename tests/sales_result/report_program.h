#pragma once
// korva_report run as from a shell, in Brazilian Portuguese as the window's
// tests run, without a display.

#include "tests/support/program_run.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace korva::test {

inline const QString kReportProgram = QStringLiteral(KORVA_REPORT_PROGRAM);

// Starts it on `p`; `env` adds to (or, empty values, removes from) the environment.
inline QProcess* startReport(QProcess& p, const QStringList& arguments,
                             const QList<std::pair<QString, QString>>& env = {})
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("LC_ALL"), QStringLiteral("pt_BR.UTF-8"));
    e.remove(QStringLiteral("DISPLAY"));
    e.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const auto& [name, value] : env)
        value.isEmpty() ? e.remove(name) : e.insert(name, value);
    p.setProcessEnvironment(e);
    p.start(kReportProgram, arguments);
    return &p;
}

// Waits for the end of a started run.
inline ProgramRun finishedReport(QProcess& p)
{
    const bool finished = p.waitForFinished(120000);
    if (!finished)
        p.kill();
    return {finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

inline ProgramRun runReport(const QStringList& arguments, const QList<std::pair<QString, QString>>& env = {})
{
    QProcess p;
    startReport(p, arguments, env);
    return finishedReport(p);
}

} // namespace korva::test
