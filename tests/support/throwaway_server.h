#pragma once
// A PostgreSQL server of a test's own, to stop and start under an open
// window: the suite's private server is shared by every test running at the
// same time and is never stopped. scripts/pg makes it (initdb into a
// temporary folder with its own socket folder, the roles) and loads the host
// objects into one database; it goes when the object goes.

#include <string>

namespace korva::test {

class ThrowawayServer {
public:
    // A running server with database `database` (host objects, then `setup`).
    // Throws std::runtime_error with scripts/pg's output when it cannot.
    ThrowawayServer(const std::string& database, const std::string& setup);
    ~ThrowawayServer();
    ThrowawayServer(const ThrowawayServer&) = delete;
    ThrowawayServer& operator=(const ThrowawayServer&) = delete;

    // The database, as the login korva reaches it.
    const std::string& conninfo() const { return conninfo_; }
    // Fast shutdown: every connection is ended, as when a server is stopped.
    void stop();
    void start();

private:
    void pg(const std::string& arguments) const;

    std::string folder_;
    std::string conninfo_;
};

} // namespace korva::test
