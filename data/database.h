#pragma once
// A database component: an alias through which queries reach a connection,
// and a parameter list ("NAME=value" lines). It is either attached to a
// connection that belongs to someone else (the host's PGconn*, never closed
// here) or, when a query needs it before any attach, opens a connection of
// its own from its parameters and runs its connect handling.

#include "data/connection.h"

#include <libpq-fe.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace korva {

class Query;

class Database {
public:
    explicit Database(QString aliasName);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The database of an alias, matched without regard to case; nullptr when none.
    static Database* find(const QString& aliasName);

    const QString& aliasName() const { return aliasName_; }

    const QStringList& params() const { return params_; }
    // Throws while attached or connected: the list of a live connection cannot change.
    void setParams(const QStringList& params);
    // Value of parameter `name` (case-insensitive); empty when absent.
    QString param(const QString& name) const;

    void attach(PGconn* handle); // the connection stays its owner's
    void detach();
    bool isAttached() const { return attached_ != nullptr; }
    bool connected() const { return handle() != nullptr; }
    PGconn* handle() const { return attached_ ? attached_ : own_.get(); }

    // The connection to run a statement on: the attached one, or one opened
    // now from the parameters (then afterConnect runs). An own connection
    // that broke is replaced by a new one. Throws DatabaseError or
    // SettingsError with what was tried.
    PGconn* ensureConnected();
    // The message of a connection that broke: "A conexão com o banco de
    // dados foi perdida: " and libpq's reason, then what brings it back: an
    // own connection is made again at the next statement; an attached one is
    // its owner's to make again, as the owner's advice says. Sent with
    // SQLSTATE 08006.
    QString connectionLostMessage(const QString& reason) const;
    void setReconnectAdvice(const QString& advice) { reconnectAdvice_ = advice; }
    // Closes every query of this database, then the own connection or the attachment.
    void close();
    void closeDatasets();

    // Runs right after a connection of the database's own opens.
    std::function<void(Database&)> afterConnect;

private:
    friend class Query;
    void registerQuery(Query* q);
    void unregisterQuery(Query* q);
    void openOwnConnection();

    QString aliasName_;
    QStringList params_;
    PGconn* attached_ = nullptr;
    QString reconnectAdvice_;
    Connection own_;
    std::vector<Query*> queries_;
    Query* receiving_ = nullptr; // a query whose rows are still arriving on the connection
};

} // namespace korva
