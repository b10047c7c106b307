#pragma once
// A failure reported by the database: what() is the server's message; the
// SQLSTATE and the statement stay for the technical details.

#include <QString>

#include <stdexcept>

namespace korva {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const QString& message, QString sqlState = {}, QString statement = {})
        : std::runtime_error(message.toStdString()), sqlState_(std::move(sqlState)), statement_(std::move(statement))
    {
    }
    QString message() const { return QString::fromUtf8(what()); }
    const QString& sqlState() const { return sqlState_; }
    const QString& statement() const { return statement_; }

    // SQLSTATE class 08: the connection could not be made or broke.
    bool isConnectionFailure() const { return sqlState_.startsWith(QLatin1String("08")); }

private:
    QString sqlState_;
    QString statement_;
};

// SQLSTATE of a connection that broke under a statement (connection_failure).
inline constexpr const char* kConnectionFailure = "08006";

} // namespace korva
