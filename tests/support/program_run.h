#pragma once
// Runs one of the project's programs as a person runs it from a shell, for
// tests of what it prints and how it exits.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <map>

namespace korva::test {

struct ProgramRun {
    int exitCode = -1; // -1 when it crashed or did not finish
    QByteArray out;
    QString err;
};

// `environment`: variables set for this run on top of the test's own.
inline ProgramRun runProgram(const QString& program, const QStringList& arguments, int timeoutMs = 120000,
                             const std::map<QString, QString>& environment = {})
{
    QProcess p;
    if (!environment.empty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : environment)
            env.insert(name, value);
        p.setProcessEnvironment(env);
    }
    p.start(program, arguments);
    const bool finished = p.waitForFinished(timeoutMs);
    if (!finished)
        p.kill();
    return {finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace korva::test
