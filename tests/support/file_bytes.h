#pragma once
// Small steps of the tests of written files: a folder made empty, a file's
// bytes, a file written, a process id that is no longer in use.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/wait.h>
#include <unistd.h>

namespace korva::test {

inline QString emptiedFolder(const QString& path)
{
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

// "<none>" when the file cannot be read.
inline QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// False when the file cannot be written.
inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The id of a child that has ended (and been reaped).
inline pid_t deadPid()
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

} // namespace korva::test
