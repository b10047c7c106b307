#pragma once
// How the host keeps its connection to the ERP database. The module never
// makes the host's connection again (it is the host's), so the host does:
// while nothing runs on it, the connection is checked every interval (a
// server that went away is noticed before the next statement fails); while
// it is broken it is reset (PQreset: the same PGconn*), and once it answers
// again `reconnected` runs: korva_host prepares its session anew and calls
// DBSync again.

#include <libpq-fe.h>

#include <QObject>
#include <QTimer>

#include <functional>

class ConnectionWatch : public QObject {
public:
    ConnectionWatch(PGconn* conn, std::function<void()> reconnected, int intervalMs = 1000, QObject* parent = nullptr);

private:
    void check();

    PGconn* conn_;
    std::function<void()> reconnected_;
    QTimer timer_;
};
