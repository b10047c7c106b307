// korva_report lays its statement out from the sales query's rows as they
// arrive. On a period of some thousand items: the same pages and sheet rows
// as when it reads the whole result first (KORVA_REPORT_STREAM=0), for every
// report type; and a run that fails while the rows still arrive (stopped by
// a signal, its statement cancelled, its connection lost) fails as one that
// fails before them: the same exit code and message, no file, no statement
// left running.
#include "tests/sales_result/report_program.h"
#include "tests/support/pdf_text.h"
#include "tests/support/test_database.h"
#include "tests/support/xlsx_reader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

using namespace korva::test;

namespace {

// 20,000 items over three months ending in October 2026: some 4,000 lines
// of the detailed statement in October, more than the sockets hold at once.
TestDatabase& october()
{
    static TestDatabase db("fluxo");
    static const bool made = [] {
        QProcess generate;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KORVA_GEN_END"), QStringLiteral("2026-10-31"));
        generate.setProcessEnvironment(env);
        generate.start(QString::fromStdString(sourceDir()) + QStringLiteral("/hostdb/generate"),
                       {QString::fromStdString(db.conninfo()), QStringLiteral("20000"), QStringLiteral("1")});
        if (!generate.waitForFinished(120000) || generate.exitCode() != 0)
            throw std::runtime_error("hostdb/generate: " + generate.readAllStandardError().toStdString());
        return true;
    }();
    (void)made;
    return db;
}

QStringList octoberRun(const QString& type)
{
    return {type,         "--from",         "01/10/2026", "--to",
            "31/10/2026", "--almoxarifado", "1",          "--empresas",
            "",           "--quiet",        "--db",       QString::fromStdString(october().moduleConninfo())};
}

QString freshFolder(const QString& name)
{
    const QString folder = QString::fromStdString(outputDir()) + QStringLiteral("/korva_report_fluxo_") + name;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

// What a run wrote, read back: the PDF's lines page by page, or the sheet's
// cells but the server's time.
QStringList written(const QString& type, const QString& option, const QString& stream)
{
    const QString file = freshFolder(type + option + stream) + QStringLiteral("/saida") +
                         (option == u"--pdf" ? QStringLiteral(".pdf") : QStringLiteral(".xlsx"));
    const ProgramRun run = runReport(octoberRun(type) + QStringList{option, file}, {{"KORVA_REPORT_STREAM", stream}});
    if (run.exitCode != 0)
        return {QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.err)};
    QStringList out;
    if (option == u"--pdf") {
        for (const QString& page : pdfText(file).split(u'\f', Qt::SkipEmptyParts))
            out << statementLines(page).join(u'\n');
        return out;
    }
    QString serverTimeRow;
    const auto cells = XlsxFile(file).cells(0);
    for (const auto& [ref, cell] : cells)
        if (cell.value == u"Hora do servidor:")
            serverTimeRow = QString(ref).remove(QRegularExpression(QStringLiteral("^[A-Z]+")));
    for (const auto& [ref, cell] : cells)
        if (QString(ref).remove(QRegularExpression(QStringLiteral("^[A-Z]+"))) != serverTimeRow)
            out << ref + u'=' + cell.value + u'|' + cell.numberFormat;
    return out;
}

struct Output {
    const char* type;
    const char* option;
};

class StreamedRows : public ::testing::TestWithParam<Output> {};

TEST_P(StreamedRows, GiveTheStatementOfTheWholeResult)
{
    const QString type = QString::fromLatin1(GetParam().type);
    const QString option = QString::fromLatin1(GetParam().option);
    const QStringList whole = written(type, option, QStringLiteral("0"));
    ASSERT_GT(whole.size(), 2) << whole.join(u'\n').toStdString();
    EXPECT_EQ(written(type, option, QStringLiteral("1")), whole);
}

INSTANTIATE_TEST_SUITE_P(EveryType, StreamedRows,
                         ::testing::Values(Output{"analitico", "--pdf"}, Output{"sintetico", "--pdf"},
                                           Output{"sintetico-cliente", "--pdf"}, Output{"resumo", "--pdf"},
                                           Output{"analitico", "--xlsx"}, Output{"sintetico-cliente", "--xlsx"}),
                         [](const ::testing::TestParamInfo<Output>& info) {
                             return QString::fromLatin1(info.param.type).remove(u'-').toStdString() + "_" +
                                    std::string(info.param.option + 2);
                         });

bool waitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QThread::msleep(20);
    }
    return true;
}

// The reconciliation's item sums and the periods' lines, which only the last
// pages read, start once the server answers the sales query: while it waits
// (here on a lock of a table they all read, as does the days' returns query
// that starts with it) their connections are open and have run nothing.
TEST(QueriesOfTheLastPages, StartOnceTheSalesQueryAnswers)
{
    const QString folder = freshFolder(QStringLiteral("depois"));
    const Connection server(october().conninfo());
    Connection locker(october().conninfo());
    locker.exec("BEGIN");
    locker.exec("LOCK TABLE korva_ven.linha IN ACCESS EXCLUSIVE MODE");
    QProcess p;
    startReport(p, octoberRun("analitico") + QStringList{"--pdf", folder + QStringLiteral("/saida.pdf")});
    ASSERT_TRUE(p.waitForStarted());
    const std::string others = "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                               "AND backend_type = 'client backend' AND pid <> pg_backend_pid() AND pid <> " +
                               locker.scalar("SELECT pg_backend_pid()").value_or("0");
    const std::string salesWaits = others + " AND wait_event_type = 'Lock' AND query LIKE 'WITH g AS (%SELECT g.*%'";
    const bool waiting = waitUntil(
        [&] {
            return server.scalar(salesWaits) == "1" && server.scalar(others + " AND wait_event_type = 'Lock'") == "2";
        },
        60000);
    const std::optional<std::string> unstarted = server.scalar(others + " AND state = 'idle' AND query = ''");
    const std::optional<std::string> activity = server.scalar(
        "SELECT string_agg(state || ' ' || coalesce(wait_event_type, '-') || ' ' || left(query, 40), ' | ') "
        "FROM pg_stat_activity WHERE datname = current_database() AND pid <> pg_backend_pid()");
    locker.exec("COMMIT");
    const ProgramRun run = finishedReport(p);
    ASSERT_TRUE(waiting) << "the sales query and the days' returns never waited on the lock: " << activity.value_or("");
    EXPECT_EQ(unstarted.value_or(""), "3") << activity.value_or("");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(pdfText(folder + QStringLiteral("/saida.pdf")).contains(QStringLiteral("Margem por Linha de Produto")));
}

struct Failure {
    const char* name;
    std::function<void(const Connection& server, const std::string& backend, qint64 program)> act;
    int exitCode;
    QString messageEnd; // of the one line on standard error
};

class FailureWhileRowsArrive : public ::testing::TestWithParam<Failure> {};

// The program is held (SIGSTOP) while its sales query sends rows, until the
// server waits on the full socket; the failure comes then, and the program
// goes on reading what had arrived before it meets it.
TEST_P(FailureWhileRowsArrive, FailsTheRunAsBeforeTheRows)
{
    const Failure& f = GetParam();
    const QString folder = freshFolder(QString::fromLatin1(f.name));
    const Connection server(october().conninfo());
    QProcess p;
    startReport(p, octoberRun("analitico") + QStringList{"--pdf", folder + QStringLiteral("/saida.pdf")});
    ASSERT_TRUE(p.waitForStarted());
    const qint64 program = p.processId();
    // The detailed statement's query is the run's only one that opens so.
    const std::string sales = "SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND state = "
                              "'active' AND pid <> pg_backend_pid() AND query LIKE 'WITH g AS (%SELECT g.*%'";
    std::string backend;
    ASSERT_TRUE(waitUntil([&] { return !(backend = server.scalar(sales).value_or("")).empty(); }, 60000));
    ::kill(pid_t(program), SIGSTOP);
    const bool sending = waitUntil(
        [&] {
            return server.scalar("SELECT wait_event FROM pg_stat_activity WHERE pid = " + backend).value_or("") ==
                   "ClientWrite";
        },
        60000);
    if (sending)
        f.act(server, backend, program);
    ::kill(pid_t(program), SIGCONT);
    ASSERT_TRUE(sending) << "the sales query never waited for the program to read its rows";
    const ProgramRun run = finishedReport(p);
    EXPECT_EQ(run.exitCode, f.exitCode) << run.err.toStdString();
    EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("korva_report: ")) && run.err.endsWith(f.messageEnd + u'\n'))
        << run.err.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_TRUE(waitUntil(
        [&] {
            return server.scalar("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                                 "AND pid <> pg_backend_pid() AND state <> 'idle'") == "0";
        },
        10000));
}

const auto signalled = [](int signal) {
    return [signal](const Connection&, const std::string&, qint64 program) { ::kill(pid_t(program), signal); };
};

INSTANTIATE_TEST_SUITE_P(MidStream, FailureWhileRowsArrive,
                         ::testing::Values(Failure{"sigint", signalled(SIGINT), 128 + SIGINT,
                                                   QStringLiteral("interrompido; nenhum arquivo gravado")},
                                           Failure{"sigterm", signalled(SIGTERM), 128 + SIGTERM,
                                                   QStringLiteral("interrompido; nenhum arquivo gravado")},
                                           Failure{"cancelled",
                                                   [](const Connection& server, const std::string& backend, qint64) {
                                                       server.exec("SELECT pg_cancel_backend(" + backend + ")");
                                                   },
                                                   1, QStringLiteral("(SQLSTATE 57014)")},
                                           Failure{"connectionLost",
                                                   [](const Connection& server, const std::string& backend, qint64) {
                                                       server.exec("SELECT pg_terminate_backend(" + backend + ")");
                                                   },
                                                   1, QStringLiteral("(SQLSTATE 08006)")}),
                         [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

} // namespace
