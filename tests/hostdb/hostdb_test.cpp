#include "tests/hostdb/hostdb_test.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace korva::test {

const TestDatabase& hostDatabase()
{
    static const TestDatabase db("hostdb");
    static const bool loaded = (db.execFile("tests/hostdb/fixtures/cadastros.sql"), true);
    (void)loaded;
    return db;
}

std::string expectFailure(const Connection& conn, const std::string& sql,
                          const std::vector<std::optional<std::string>>& params)
{
    try {
        conn.rows(sql, params);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    ADD_FAILURE() << "statement succeeded but should fail: " << sql;
    return {};
}

std::string rolePassword()
{
    if (const char* pw = std::getenv("KORVA_ROLE_PASSWORD"); pw && *pw)
        return pw;
    const char* path = std::getenv("KORVA_SETTINGS");
    if (!path || !*path)
        throw std::runtime_error("KORVA_SETTINGS is not set: run the tests through scripts/test");
    std::ifstream in(path);
    std::string line, group;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with('['))
            group = line;
        else if (group == "[database]" && line.starts_with("role_password="))
            return line.substr(line.find('=') + 1);
    }
    throw std::runtime_error(std::string("no role_password in ") + path);
}

} // namespace korva::test
