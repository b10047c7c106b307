// Equality check of restructured report queries: each report query of this
// tree against the same query assembled from another tree's SQL files (for
// instance `git archive main reports/sales_result/queries/sql | tar -x -C DIR`),
// both opened as the report opens them, under the filter sets of
// filter_sets.h; every column name and every value, NULL included, compared
// as the server's text, row by row in order. It also compares, on every date
// of the period, the rows of Q_DevolucoesPorData (read by date) with
// Q_Devolucoes opened for that date alone.
// Usage: query_equality --db CONNINFO --reference-sql DIR/reports/sales_result/queries/sql
//                       [--from DD/MM/YYYY --to DD/MM/YYYY] [--queries Q_Relatorio,...]
// Exit status 0 when everything is equal, 1 when something differs.

#include "filter_sets.h"

#include "data/connection.h"
#include "data/database.h"
#include "data/helpers.h"
#include "data/query.h"
#include "data/session.h"
#include "reports/sales_result/queries/query_binding.h"
#include "reports/sales_result/queries/query_texts.h"
#include "reports/sales_result/queries/returns_by_date.h"
#include "reports/sales_result/queries/sql_assembly.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace {

// The connection string and the reference directory have no defaults, and parse refuses to go on
// without them. The rest may be left out: the period is then October 2026, and the nine names
// below are compared in this order for each filter set.
struct Options {
    QString conninfo;
    QString referenceSql;
    QDate from{2026, 10, 1};
    QDate to{2026, 10, 31};
    QStringList queries{QStringLiteral("Q_Relatorio"),
                        QStringLiteral("Q_RelatorioSintetico"),
                        QStringLiteral("Q_RelatorioSinteticoCliente"),
                        QStringLiteral("Q_Devolucoes"),
                        QStringLiteral("Q_DevolucaoSintetico"),
                        QStringLiteral("Q_DevolucaoSinteticoCliente"),
                        QStringLiteral("Q_Total"),
                        QStringLiteral("Q_ResumoFaturamento"),
                        QStringLiteral("Q_RelatorioSomenteResumo")};
};

// Reads the options as name and value pairs and throws std::runtime_error on anything it can't
// use, which main turns into a message and status 1. Nothing is connected or opened before this
// has succeeded.
Options parse(const QStringList& args)
{
    Options o;
    const auto date = [](const QString& text) {
        const QDate d = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
        // fromString reports a bad text only through an invalid date, so it is refused here,
        // before it can become a bound of the period that compareReturnsByDate walks day by day.
        if (!d.isValid())
            throw std::runtime_error("not a date dd/mm/yyyy: " + text.toStdString());
        return d;
    };
    // args[0] is the program, so names stand at odd places and their values right after. The
    // condition i + 1 < size keeps args[i + 1] in range when the last name has no value.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        const QString& value = args[i + 1];
        if (args[i] == QLatin1String("--db"))
            o.conninfo = value;
        else if (args[i] == QLatin1String("--reference-sql"))
            o.referenceSql = value;
        else if (args[i] == QLatin1String("--from"))
            o.from = date(value);
        else if (args[i] == QLatin1String("--to"))
            o.to = date(value);
        else if (args[i] == QLatin1String("--queries"))
            o.queries = value.split(QLatin1Char(','));
        else
            throw std::runtime_error("unknown option " + args[i].toStdString());
    }
    // With whole pairs the size is odd. "--db X --reference-sql" gives size 4: the loop stops
    // before the lone name, and the even size is what reveals it here.
    if (o.conninfo.isEmpty() || o.referenceSql.isEmpty() || args.size() % 2 == 0)
        throw std::runtime_error("usage: query_equality --db CONNINFO --reference-sql DIR [--from DD/MM/YYYY "
                                 "--to DD/MM/YYYY] [--queries Q_Relatorio,...]");
    return o;
}

// A query assembled from the SQL files of another tree.
QStringList referenceSql(const QString& dir, const QString& name)
{
    // An absent or unreadable file gives nullopt, which stays distinct from an existing but empty
    // file, read as an empty string.
    const auto read = [](const QString& path) -> std::optional<QString> {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return QString::fromUtf8(f.readAll());
    };
    const std::optional<QString> text = read(dir + QLatin1Char('/') + name + QStringLiteral(".sql"));
    if (!text)
        throw std::runtime_error("no " + name.toStdString() + ".sql in " + dir.toStdString());
    // The assembler asks for fragments by name, and they are looked up only below dir. The
    // reference text is thus built with its own fragments, never with those of this tree.
    const korva::SqlAssembler assembler([&](const QString& fragment) {
        return read(dir + QStringLiteral("/fragmentos/") + fragment + QStringLiteral(".sql"));
    });
    return assembler.assemble(*text).split(QLatin1Char('\n'));
}

// The first difference between two opened queries, or nothing.
std::optional<std::string> firstDifference(const korva::Query& a, const korva::Query& b, std::size_t aFirst = 0,
                                           std::optional<std::size_t> aCount = std::nullopt)
{
    // Names come first because the loops below take the column count from a alone. Equal name
    // lists mean that c is also a valid column of b.
    if (a.fieldNames() != b.fieldNames())
        return std::string("column names differ");
    // aFirst and aCount select a window of a, while b is always taken whole from row 0. With
    // aFirst 5 and aCount 3, rows 5 to 7 of a meet rows 0 to 2 of b, and a message counts rows
    // from the start of the window.
    const std::size_t count = aCount.value_or(a.recordCount());
    if (count != b.recordCount())
        return "rows " + std::to_string(count) + " against " + std::to_string(b.recordCount());
    for (std::size_t r = 0; r < count; ++r)
        for (int c = 0; c < a.fieldCount(); ++c) {
            // The NULL flags are compared apart from the texts, so NULL against an empty text is a
            // difference whatever value() returns for a NULL.
            const bool nullA = a.rows().isNull(aFirst + r, c), nullB = b.rows().isNull(r, c);
            if (nullA != nullB || a.rows().value(aFirst + r, c) != b.rows().value(r, c))
                return "row " + std::to_string(r) + " column " + a.fieldNames()[c].toStdString() + ": '" +
                       (nullA ? "NULL" : std::string(a.rows().value(aFirst + r, c))) + "' against '" +
                       (nullB ? "NULL" : std::string(b.rows().value(r, c))) + "'";
        }
    return std::nullopt;
}

// Runs the comparisons of one filter set at a time on a single database session. Company and key
// lists live outside ReportFilters, so prepare must be called for a set before its compare
// methods.
class Check {
public:
    Check(korva::Database& db, const Options& o) : db_(db), options_(o) {}

    void prepare(const FilterSet& s)
    {
        korva::setCurrentCompany(db_, s.currentCompany);
        // Done for every set, even one without lists, so that values inserted for the previous set
        // don't carry over into this one.
        for (int key : {2, 4, 5})
            korva::ExcluiClausulaIn(key);
        for (const KeyList& list : s.lists)
            for (double v : list.values)
                korva::InsereClausulaIn(list.key, korva::Variant::fromDouble(v));
    }

    // This tree's query against the reference one; Q_Total takes each
    // side's own Q_Relatorio totals.
    bool compareQuery(const QString& name, const korva::ReportFilters& f)
    {
        // Both queries use the same session, hence the same current company and key lists; only
        // their SQL differs.
        korva::Query current(db_), reference(db_);
        current.setSql(korva::sqlOf(name));
        reference.setSql(referenceSql(options_.referenceSql, name));
        // The totals are opened from a Q_Relatorio that has been opened and moved to its last row,
        // so that query must run first on each side. A difference in Q_Relatorio can therefore
        // show up again under Q_Total.
        if (name == QLatin1String("Q_Total")) {
            korva::Query currentRows(db_), referenceRows(db_);
            currentRows.setSql(korva::sqlOf(QStringLiteral("Q_Relatorio")));
            referenceRows.setSql(referenceSql(options_.referenceSql, QStringLiteral("Q_Relatorio")));
            korva::AbrirConsulta(currentRows, f).last();
            korva::AbrirConsulta(referenceRows, f).last();
            korva::openTotals(current, f, currentRows);
            korva::openTotals(reference, f, referenceRows);
        } else {
            korva::AbrirConsulta(current, f);
            korva::AbrirConsulta(reference, f);
        }
        return report(name, current.recordCount(), firstDifference(current, reference));
    }

    // Q_DevolucoesPorData on every date against Q_Devolucoes of that date.
    bool compareReturnsByDate(const korva::ReportFilters& f)
    {
        korva::Query period(db_), day(db_);
        // byDate works on period, which stays open through the loop. rowsOf gives the first row
        // and the count of one date within it, and firstDifference uses these as its window.
        korva::ReturnsByDate byDate(period);
        byDate.open(f);
        day.setSql(korva::sqlOf(QStringLiteral("Q_Devolucoes")));
        std::size_t rows = 0;
        for (QDate d = f.dataInicial; d <= f.dataFinal; d = d.addDays(1)) {
            korva::AbrirConsulta(day, f, d, d);
            const korva::ReturnsByDate::Rows r = byDate.rowsOf(d);
            rows += r.count;
            if (const auto diff = firstDifference(period, day, r.first, r.count))
                return report(QStringLiteral("Q_DevolucoesPorData on ") + d.toString(QStringLiteral("dd/MM/yyyy")),
                              r.count, diff);
        }
        // The daily comparisons see only rows that some date claimed. If period holds 10 rows and
        // the dates add up to 9, each day may match and yet one row belongs to none, which only
        // this count shows.
        if (rows != period.recordCount())
            return report(QStringLiteral("Q_DevolucoesPorData"), period.recordCount(),
                          std::string("rows outside the dates of the period"));
        return report(QStringLiteral("Q_DevolucoesPorData, every date"), rows, std::nullopt);
    }

private:
    // Prints one result line and returns true when there is no difference.
    static bool report(const QString& what, std::size_t rows, const std::optional<std::string>& difference)
    {
        if (difference)
            std::printf("    %-40s DIFFERENT: %s\n", what.toLocal8Bit().constData(), difference->c_str());
        else
            std::printf("    %-40s identical, %zu rows\n", what.toLocal8Bit().constData(), rows);
        // Output to a file or pipe is buffered in blocks. Flushing makes each result visible
        // before the next comparison starts.
        std::fflush(stdout);
        return !difference;
    }

    // Both are references, so the database and the options must outlive the Check; run declares
    // them before it.
    korva::Database& db_;
    const Options& options_;
};

int run(const Options& o)
{
    // Declared outside the block below, so the connection whose handle db is attached to outlives
    // db.
    const korva::Connection conn = korva::Connection::open(o.conninfo);
    bool equal = true;
    {
        korva::Database db(QStringLiteral("Data_Base"));
        db.attach(conn.get());
        korva::prepareSession(db, {std::nullopt, 1});
        Check check(db, o);
        for (const FilterSet& s : filterSets(o.from, o.to)) {
            std::printf("%s\n", s.name.toLocal8Bit().constData());
            check.prepare(s);
            for (const QString& q : o.queries)
                equal = check.compareQuery(q, s.filters) && equal;
            equal = check.compareReturnsByDate(s.filters) && equal;
        }
    }
    std::printf("%s\n", equal ? "all identical" : "DIFFERENCES FOUND");
    return equal ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        return run(parse(app.arguments()));
    } catch (const std::exception& e) {
        // A failure also ends with status 1, but with its message on stderr and without the
        // closing verdict line.
        std::fprintf(stderr, "query_equality: %s\n", e.what());
        return 1;
    }
}
