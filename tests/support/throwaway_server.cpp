/*
 * Runs a PostgreSQL server in a fresh folder under /tmp by calling scripts/pg through the shell.
 * The constructor makes the folder, starts the server, creates the database and runs the setup;
 * the destructor stops the server and removes the folder. Each call passes the same data folder,
 * socket folder and port, so start after stop brings back the same server and conninfo stays
 * valid.
 */
#include "tests/support/throwaway_server.h"

#include "tests/support/test_database.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace korva::test {

namespace {

std::string run(const std::string& command)
{
    std::string output;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot run " + command);
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    // pclose waits for the command and returns its wait status, so death by a signal counts as
    // failure too.
    if (::pclose(pipe) != 0)
        throw std::runtime_error(command + " failed:\n" + output);
    return output;
}

} // namespace

ThrowawayServer::ThrowawayServer(const std::string& database, const std::string& setup)
{
    char folder[] = "/tmp/korva-pg-test-XXXXXX";
    if (!::mkdtemp(folder))
        throw std::runtime_error("cannot make a folder for a server");
    folder_ = folder;
    // As root the server runs as the postgres user, who must reach its folders.
    ::chmod(folder, 0755);
    // The destructor does not run when a constructor throws, so the server and folder are cleared
    // up here before the first error is passed on.
    try {
        start();
        pg("createdb " + database + " >/dev/null");
        conninfo_ = "host=" + folder_ + "/s port=5432 user=korva dbname=" + database;
        if (!setup.empty())
            Connection(conninfo_).exec(setup);
    } catch (...) {
        std::error_code ignored;
        try {
            stop();
        } catch (...) {
        }
        std::filesystem::remove_all(folder_, ignored);
        throw;
    }
}

ThrowawayServer::~ThrowawayServer()
{
    try {
        stop();
    } catch (...) {
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void ThrowawayServer::pg(const std::string& arguments) const
{
    run("KORVA_PGDIR='" + folder_ + "/pg' KORVA_PGSOCK='" + folder_ + "/s' KORVA_PGPORT=5432 '" + sourceDir() +
        "/scripts/pg' " + arguments);
}

void ThrowawayServer::stop() { pg("stop"); }

void ThrowawayServer::start() { pg("start"); }

} // namespace korva::test
