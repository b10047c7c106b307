/*
 * Writes timestamped lines to one stream chosen in the constructor: the named log file, standard
 * error, or none, in which case line returns at once. The event methods format their facts and
 * pass them to line, so the stamp, the process id and the flush are the same for all of them.
 */
#include "host/run_log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <libpq-fe.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

void addLogOptions(OptionTable& table, LogOptions& options)
{
    table.withValue.insert({{QStringLiteral("--log"), [&options](const QString& v) {
                                 options.file = v;
                                 return true;
                             }}});
    table.switches.insert({{QStringLiteral("--verbose"), [&options] { options.verbose = true; }}});
}

QString logOptionsUsage()
{
    return QStringLiteral("Log:\n"
                          "  --log FILE               one line per step with its time, appended to FILE:\n"
                          "                           the connection, each query with its rows and\n"
                          "                           duration, the pages made, the file written and its size\n"
                          "  --verbose                the same lines on standard error\n");
}

RunLog::RunLog(const QString& program, const LogOptions& options) : program_(program)
{
    if (!options.file.isEmpty()) {
        out_ = std::fopen(QFile::encodeName(options.file).constData(), "a");
        if (!out_)
            throw std::runtime_error("não foi possível abrir o registro " + options.file.toStdString() + ": " +
                                     std::strerror(errno));
        ownsOut_ = true;
    } else if (options.verbose) {
        out_ = stderr;
    }
}

RunLog::~RunLog()
{
    // Standard error is borrowed and stays open; only a stream from fopen is closed.
    if (ownsOut_)
        std::fclose(out_);
}

void RunLog::line(const QString& text)
{
    if (!out_)
        return;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    // simplified folds line breaks and runs of blanks into single spaces, so a message of several
    // lines still takes one line of the log.
    std::fprintf(out_, "%s %s[%lld]: %s\n", stamp.toUtf8().constData(), program_.toUtf8().constData(),
                 static_cast<long long>(QCoreApplication::applicationPid()), text.simplified().toUtf8().constData());
    // Flushed per line, so the file can be followed during the run and keeps its last line if the
    // process is killed.
    std::fflush(out_);
}

void RunLog::fileWritten(const QString& path)
{
    // Sizes are read from disk, so the call belongs after the output is complete. For a folder the
    // files directly inside are summed: two of 100 and 250 bytes log 2 arquivos, 350 bytes.
    const QFileInfo info(path);
    if (info.isDir()) {
        qint64 bytes = 0;
        const QFileInfoList files = QDir(path).entryInfoList(QDir::Files);
        for (const QFileInfo& file : files)
            bytes += file.size();
        line(QStringLiteral("gravado: %1, %2 arquivos, %3 bytes").arg(path).arg(files.size()).arg(bytes));
    } else {
        line(QStringLiteral("gravado: %1, %2 bytes").arg(path).arg(info.size()));
    }
}

void RunLog::connected(const pg_conn* conn)
{
    // The four values go into one arg call, so a %2 inside a database name is not taken for a
    // marker.
    line(QStringLiteral("conectado: host=%1 port=%2 dbname=%3 user=%4")
             .arg(QString::fromUtf8(PQhost(conn)), QString::fromUtf8(PQport(conn)), QString::fromUtf8(PQdb(conn)),
                  QString::fromUtf8(PQuser(conn))));
}

void RunLog::query(const korva::QueryDone& done)
{
    line(QStringLiteral("consulta %1: %2 linhas em %3 ms%4")
             .arg(done.name)
             .arg(done.rows)
             .arg(done.milliseconds, 0, 'f', 1)
             .arg(done.failed ? QStringLiteral(" (falhou)") : QString()));
}
