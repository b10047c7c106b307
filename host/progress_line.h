#pragma once
// The progress of a command-line run on one line of standard error: the step,
// the pages (or rows) made, the time since the start. Shown only on a
// terminal; cleared before any other message is written.

#include <QElapsedTimer>
#include <QString>

class RunLog;

class ProgressLine {
public:
    // Silent unless `shown` (a terminal and no --quiet).
    explicit ProgressLine(bool shown);
    ~ProgressLine() { clear(); }

    // Steps, and the count a step ended with, also go to `log` (null: none);
    // the log must outlive this line.
    void setLog(RunLog* log) { log_ = log; }
    RunLog* log() const { return log_; }

    void step(const QString& text);
    void count(int made, const QString& unit); // "12 páginas"
    // Redraws the time, at most a few times a second.
    void tick();
    // Removes the line (before a message, at the end).
    void clear();

private:
    void draw();
    void logCount();

    bool shown_;
    bool drawn_ = false;
    QElapsedTimer clock_;
    qint64 drawnAt_ = -1000;
    QString step_;
    QString count_;
    RunLog* log_ = nullptr;
    bool countLogged_ = true;
};
