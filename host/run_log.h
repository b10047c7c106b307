#pragma once
// The log of a batch program's run, for the operator who reads it the next
// morning: one line per step with its time (connection, each query with its
// rows and duration, pages made, the file written with its size), appended to
// --log FILE or written to standard error with --verbose. It never carries a
// password: the connection is told by host, port and database alone.

#include "data/query_log.h"
#include "host/command_line.h"

#include <QString>

#include <cstdio>

struct pg_conn;

struct LogOptions {
    QString file;         // --log FILE
    bool verbose = false; // --verbose: standard error
};

void addLogOptions(OptionTable& table, LogOptions& options);
QString logOptionsUsage();

class RunLog {
public:
    // Silent when neither option is given. Throws std::runtime_error when the
    // file cannot be opened for appending.
    RunLog(const QString& program, const LogOptions& options);
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    bool enabled() const { return out_ != nullptr; }
    void line(const QString& text);
    // Host, port, database and login of an open connection.
    void connected(const pg_conn* conn);
    void query(const korva::QueryDone& done);
    // "written: out.pdf, 123.456 bytes"
    void fileWritten(const QString& path);

private:
    QString program_;
    std::FILE* out_ = nullptr;
    bool ownsOut_ = false;
};
