#pragma once
// Runs the event loop until a condition holds or the time is up. One pass of
// the loop per check: a bounded processEvents keeps draining events posted
// meanwhile, which would let a whole sliced generation run between checks.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace korva::test {

template <class Condition> bool waitUntil(Condition condition, int milliseconds = 10000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(1);
    }
    return true;
}

} // namespace korva::test
