/*
 * Redraws one terminal line in place and passes steps and their last counts to the log. Calls may
 * come far faster than anyone can read, so count and tick redraw only once 200 or 500 ms have
 * passed since the last draw.
 */
#include "host/progress_line.h"

#include "host/run_log.h"

#include <cstdio>

ProgressLine::ProgressLine(bool shown) : shown_(shown) { clock_.start(); }

void ProgressLine::step(const QString& text)
{
    // Logs the ended step's count before the new step's text is logged and count_ is emptied.
    logCount();
    if (log_)
        log_->line(text);
    step_ = text;
    count_.clear();
    draw();
}

void ProgressLine::count(int made, const QString& unit)
{
    count_ = QStringLiteral("%1 %2").arg(made).arg(unit);
    countLogged_ = false;
    if (clock_.elapsed() - drawnAt_ >= 200)
        draw();
}

void ProgressLine::tick()
{
    if (clock_.elapsed() - drawnAt_ >= 500)
        draw();
}

void ProgressLine::logCount()
{
    if (log_ && !countLogged_)
        log_->line(QStringLiteral("feitas: %1").arg(count_));
    countLogged_ = true;
}

void ProgressLine::clear()
{
    logCount();
    if (!drawn_)
        return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    drawn_ = false;
}

void ProgressLine::draw()
{
    if (!shown_)
        return;
    drawnAt_ = clock_.elapsed();
    const qint64 seconds = drawnAt_ / 1000;
    QString line = QStringLiteral("korva_report: %1").arg(step_);
    if (!count_.isEmpty())
        line += QStringLiteral(" %1").arg(count_);
    // Seconds are padded to two digits: 65 seconds show as 1:05.
    line += QStringLiteral(" (%1:%2)").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    std::fprintf(stderr, "\r\033[K%s", line.toLocal8Bit().constData());
    std::fflush(stderr);
    drawn_ = true;
}
