#include "host/connection_watch.h"

ConnectionWatch::ConnectionWatch(PGconn* conn, std::function<void()> reconnected, int intervalMs, QObject* parent)
    : QObject(parent), conn_(conn), reconnected_(std::move(reconnected))
{
    connect(&timer_, &QTimer::timeout, this, &ConnectionWatch::check);
    timer_.start(intervalMs);
}

void ConnectionWatch::check()
{
    // Only between statements: what a running statement waits for is its own.
    const bool idle = !PQisBusy(conn_) && PQtransactionStatus(conn_) == PQTRANS_IDLE;
    if (PQstatus(conn_) == CONNECTION_OK && idle)
        PQconsumeInput(conn_); // reads the server's goodbye, if it left
    if (PQstatus(conn_) != CONNECTION_BAD)
        return;
    PQreset(conn_);
    if (PQstatus(conn_) == CONNECTION_OK && reconnected_)
        reconnected_();
}
