/*
 * Opens the one database the report query tests share and gives each test a connection, queries
 * built by name, and readers for result cells. The first fixture object to be built loads the SQL
 * files, and later ones reuse that data. consulta only builds a query, while abre also binds and
 * opens it; numero and coluna both read through valor. A missing column or row is a non-fatal
 * failure with a marker returned, so the test runs on.
 */
#include "tests/queries/report_query_test.h"

#include "data/session.h"
#include "reports/sales_result/queries/query_binding.h"
#include "reports/sales_result/queries/query_texts.h"

#include <QString>

#include <charconv>

namespace korva::test {

const TestDatabase& salesDatabase()
{
    static const TestDatabase db("queries");
    // The comma operators run the files strictly left to right, and the static initialiser does so
    // once, after db exists.
    static const bool loaded =
        (db.execFile("tests/queries/fixtures/vendas.sql"), db.execFile("tests/queries/fixtures/maio.sql"),
         db.execFile("tests/queries/fixtures/julho.sql"), db.execFile("tests/queries/fixtures/setembro.sql"),
         db.execFile("tests/queries/fixtures/novembro.sql"), db.execFile("tests/queries/fixtures/comparativo.sql"),
         db.execFile("tests/queries/fixtures/dezembro.sql"), true);
    (void)loaded;
    return db;
}

void ReportQueryTest::SetUp()
{
    db_.attach(conn_.get());
    empresaAtual(1);
}

void ReportQueryTest::TearDown()
{
    // The queries were built on db_, so they go while it is still attached.
    queries_.clear();
    db_.detach();
}

ReportFilters ReportQueryTest::periodo(const char* de, const char* ate)
{
    ReportFilters f;
    // Text not in this form gives a null QDate, with no failure raised here.
    f.dataInicial = QDate::fromString(QLatin1String(de), QStringLiteral("dd/MM/yyyy"));
    f.dataFinal = QDate::fromString(QLatin1String(ate), QStringLiteral("dd/MM/yyyy"));
    f.codigoAlmoxarifado = 1;
    f.filtrarMoeda = 1;
    return f;
}

Query& ReportQueryTest::consulta(const char* nome)
{
    // Held by pointer, so references handed out earlier survive the vector's growth.
    queries_.push_back(std::make_unique<Query>(db_));
    queries_.back()->setSql(sqlOf(QLatin1String(nome)));
    return *queries_.back();
}

Query& ReportQueryTest::abre(const char* nome, const ReportFilters& filters)
{
    return AbrirConsulta(consulta(nome), filters);
}

void ReportQueryTest::empresaAtual(int codigo) { setCurrentCompany(db_, codigo); }

namespace {

int indice(const Query& q, const std::string& coluna)
{
    const auto& columns = q.rows().columns();
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.toStdString() == coluna)
            return static_cast<int>(i);
    return -1;
}

} // namespace

std::string valor(Query& q, std::size_t linha, const std::string& coluna)
{
    const int c = indice(q, coluna);
    if (c < 0) {
        ADD_FAILURE() << "no column " << coluna;
        return "<missing>";
    }
    if (linha >= q.recordCount()) {
        ADD_FAILURE() << "no row " << linha << " (" << q.recordCount() << " rows)";
        return "<missing>";
    }
    if (q.rows().isNull(linha, c))
        return "<null>";
    return std::string(q.rows().value(linha, c));
}

double numero(Query& q, std::size_t linha, const std::string& coluna)
{
    const std::string v = valor(q, linha, coluna);
    double d = 0;
    const auto res = std::from_chars(v.data(), v.data() + v.size(), d);
    // The whole text must parse: "12,5" stops at the comma with d at 12, and "<null>" leaves d at
    // 0; both fail the test.
    if (res.ec != std::errc() || res.ptr != v.data() + v.size())
        ADD_FAILURE() << coluna << " is no number: " << v;
    return d;
}

std::vector<std::string> coluna(Query& q, const std::string& nome)
{
    std::vector<std::string> values;
    for (std::size_t r = 0; r < q.recordCount(); ++r)
        values.push_back(valor(q, r, nome));
    return values;
}

} // namespace korva::test
