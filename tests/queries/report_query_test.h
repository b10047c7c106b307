#pragma once
// Ground of the report query tests: one database for the program, copied
// from the template and loaded with fixtures/vendas.sql (hand-made sales of
// March 2026), fixtures/maio.sql (May 2026, companies from 100) and
// fixtures/julho.sql (returns of July 2026, day by day), fixtures/setembro.sql
// (groups whose last row lacks what their totals have), fixtures/novembro.sql
// (invoice keys that run against their dates), fixtures/comparativo.sql,
// fixtures/dezembro.sql (returns and bonus sales without order or client),
// and a fixture that runs queries on it as the report does.

#include "data/database.h"
#include "data/query.h"
#include "reports/sales_result/queries/report_filters.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace korva::test {

const TestDatabase& salesDatabase();

class ReportQueryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A run over the period (dd/mm/yyyy): cost warehouse 1, "Somente Vendas",
    // reasons split, filtering by the real (currency 1).
    static ReportFilters periodo(const char* de, const char* ate);
    // The query of that name opened with AbrirConsulta; the fixture owns it.
    Query& abre(const char* nome, const ReportFilters& filters);
    // A query of that name with its SQL, not opened.
    Query& consulta(const char* nome);
    void empresaAtual(int codigo);

    Connection conn_{salesDatabase().moduleConninfo()};
    Database db_{QStringLiteral("Data_Base")};
    std::vector<std::unique_ptr<Query>> queries_;
};

// The value of a column (its exact name, first of that name) in a row, as
// the server wrote it; "<null>" for NULL.
std::string valor(Query& q, std::size_t linha, const std::string& coluna);
// The same as a number (NULL fails the test).
double numero(Query& q, std::size_t linha, const std::string& coluna);
// The column's values over every row.
std::vector<std::string> coluna(Query& q, const std::string& coluna);

} // namespace korva::test
