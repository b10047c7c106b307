// korva_report run as a program in the environments it meets on users'
// machines and under cron: a time zone whose clocks skip a midnight, and a
// process without a regional setting.
#include "tests/sales_result/report_program.h"
#include "tests/sales_result/window_fixture.h"
#include "tests/support/pdf_text.h"
#include "tests/support/test_database.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace korva::test;

namespace {

// Runs the programs as child processes and judges them by exit code, error text and the text read
// back from the PDF. printStatement does one run and its extraction, lineWith picks a line out of
// the result, and the tests compare what comes back. The runs that print share one database, a
// function static made by the first of them that asks for it; the tests of the help text and of
// failing connections never touch it.
TestDatabase& midnightSales()
{
    static TestDatabase db("meia_noite");
    // A static's initialiser runs once, so both fixture texts go in on the first call and later
    // calls get the database as it stands.
    static const bool loaded = [] {
        db.exec(fileText("tests/queries/fixtures/vendas.sql") + fileText("tests/sales_result/fixtures/meia_noite.sql"));
        return true;
    }();
    (void)loaded;
    return db;
}

// What one run left behind. The text stays empty unless exitCode is 0, so a test asserts the code
// before it looks for lines.
struct Printed {
    int exitCode = -1;
    QString error;
    QString text; // the PDF's text
};

// The detailed statement of a period with no regional setting but what
// `environment` sets.
Printed printStatement(const QString& from, const QString& to, const QList<std::pair<QString, QString>>& environment,
                       const QString& name)
{
    // The name keeps runs apart that are compared with each other, such as "utc" and "zona".
    const QString pdf = QString::fromStdString(outputDir()) + QStringLiteral("/korva_report_ambiente_") + name + ".pdf";
    // Without this, a PDF of an earlier run could be read as the output of this one.
    QFile::remove(pdf);
    // The null LC_ALL and LANG come first and the caller's pairs after them, so a LANG given by a
    // test is the later entry for that name.
    const ProgramRun run = runReport({"analitico", "--from", from, "--to", to, "--almoxarifado", "1", "--quiet", "--db",
                                      QString::fromStdString(midnightSales().conninfo()), "--pdf", pdf},
                                     QList<std::pair<QString, QString>>{{"LC_ALL", {}}, {"LANG", {}}} + environment);
    Printed printed{run.exitCode, run.err, {}};
    if (printed.exitCode == 0)
        printed.text = pdfText(pdf);
    return printed;
}

// The first line that contains `what`, or an empty string. No match still fails the tests: one
// checks isEmpty, the other splits the line into words and finds no number among them.
QString lineWith(const QString& text, const QString& what)
{
    for (const QString& line : statementLines(text))
        if (line.contains(what))
            return line;
    return {};
}

} // namespace

// The month of a skipped midnight prints, day by day, as under UTC.
TEST(KorvaReportEnvironment, AMonthWithASkippedMidnightPrintsAsUnderUtc)
{
    // On the day given, the zone's clocks go from the end of 23:59 straight to 01:00, so 00:00
    // does not exist there. The whole month puts ordinary days on both sides of it.
    const struct {
        const char* zone;
        const char* from;
        const char* to;
        const char* day; // the day without a local midnight
    } rows[] = {
        {"America/Santiago", "01/09/2026", "30/09/2026", "06/09/2026"},
        {"America/Sao_Paulo", "01/11/2018", "30/11/2018", "04/11/2018"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.zone);
        // The same LANG goes to both runs, so TZ is the only setting in which they differ.
        const QList<std::pair<QString, QString>> brazilian{{"LANG", "pt_BR.UTF-8"}};
        const Printed utc = printStatement(r.from, r.to, brazilian + QList<std::pair<QString, QString>>{{"TZ", "UTC"}},
                                           QStringLiteral("utc"));
        const Printed zoned = printStatement(
            r.from, r.to, brazilian + QList<std::pair<QString, QString>>{{"TZ", r.zone}}, QStringLiteral("zona"));
        ASSERT_EQ(utc.exitCode, 0) << utc.error.toStdString();
        ASSERT_EQ(zoned.exitCode, 0) << zoned.error.toStdString();
        // The comparison below would also hold if the day were missing from both printouts, so its
        // heading is looked for by itself.
        EXPECT_FALSE(lineWith(zoned.text, QStringLiteral("Data Faturamento: ") + r.day).isEmpty());
        EXPECT_EQ(statementLines(zoned.text), statementLines(utc.text));
    }
}

// Cron runs with no LANG: the pages print Brazilian numbers there, and
// follow a regional setting that is set.
TEST(KorvaReportEnvironment, WithoutARegionalSettingNumbersAreBrazilian)
{
    const struct {
        const char* reason;
        // Added after the cleared LC_ALL and LANG; an empty list is a run with neither.
        QList<std::pair<QString, QString>> environment;
        const char* units;
        const char* amount;
    } rows[] = {
        {"LANG unset", {}, "1.550", "1.140.682,70"},
        {"LANG=C", {{"LANG", "C"}}, "1.550", "1.140.682,70"},
        {"LC_ALL=POSIX", {{"LC_ALL", "POSIX"}}, "1.550", "1.140.682,70"},
        {"LANG=pt_BR.UTF-8", {{"LANG", "pt_BR.UTF-8"}}, "1.550", "1.140.682,70"},
        // Qt carries the locales' number forms itself: no system locale needed.
        {"LANG=en_US.UTF-8 is followed", {{"LANG", "en_US.UTF-8"}}, "1,550", "1,140,682.70"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.reason);
        // The rows share one PDF name, which works because printStatement removes the file of the
        // row before.
        const Printed printed = printStatement("06/09/2026", "06/09/2026", r.environment, QStringLiteral("locale"));
        ASSERT_EQ(printed.exitCode, 0) << printed.error.toStdString();
        // Split into words so that a number must match whole: a search in the line would also find
        // 1.550 inside 21.550.
        const QStringList sale = lineWith(printed.text, QStringLiteral("LINGUICA")).split(QLatin1Char(' '));
        EXPECT_TRUE(sale.contains(QLatin1String(r.units))) << sale.join(u' ').toStdString();
        EXPECT_TRUE(sale.contains(QLatin1String(r.amount))) << sale.join(u' ').toStdString();
    }
}

TEST(KorvaReportEnvironment, HelpTellsWhichNumbersPrintWithoutARegionalSetting)
{
    for (const char* program : {KORVA_REPORT_PROGRAM, KORVA_QUERY_PROGRAM}) {
        SCOPED_TRACE(program);
        QProcess p;
        p.start(QString::fromLatin1(program), {QStringLiteral("--help")});
        ASSERT_TRUE(p.waitForFinished(30000));
        // simplified() makes each line break and run of spaces one space, so the sentence is found
        // wherever the help text wraps.
        const QString help = QString::fromUtf8(p.readAllStandardOutput()).simplified();
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_TRUE(
            help.contains(QStringLiteral("without a regional setting (C, POSIX, as under cron) they are Brazilian")))
            << help.toStdString();
    }
}

// Cron mails standard error: a connection string or settings file that is
// wrong is told without the password in it.
TEST(KorvaReportEnvironment, AConnectionThatCannotBeMadeNeverPrintsItsPassword)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("korva.ini"));
    const auto writeSettings = [&](const QByteArray& server, QFile::Permissions permissions) {
        // Starting from no file keeps the permissions of the row before from carrying over to this
        // one.
        QFile::remove(settings);
        QFile ini(settings);
        ini.open(QIODevice::WriteOnly | QIODevice::Text);
        // Both password fields hold the marker the test searches the output for, so printing
        // either one fails the row.
        ini.write("[database]\nserver=" + server + "\nuser=ana\npassword=S3CRET\nrole_password=S3CRET\n");
        ini.close();
        QFile::setPermissions(settings, permissions);
    };
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    const struct {
        const char* reason;
        QString db; // --db; empty: from the settings file
        QByteArray server;
        QFile::Permissions permissions;
        // A part of the message the run must give, so that a failure for another reason does not
        // pass for the expected one.
        QString told;
    } rows[] = {
        {"--db, malformed keyword string",
         "host=/x password=S3CRET garbage",
         {},
         ownerOnly,
         "cadeia de conexão inválida"},
        {"--db, unterminated quote", "host=/x password='S3CRET", {}, ownerOnly, "cadeia de conexão inválida"},
        {"--db, broken URI", "postgresql://ana:S3%CRET@/erp?host=/x", {}, ownerOnly, "cadeia de conexão inválida"},
        {"--db, a server that is not there",
         "host=/nonexistent dbname=erp password=S3CRET",
         {},
         ownerOnly,
         "host=/nonexistent"},
        {"the settings file's server", {}, "host=/x password=S3CRET garbage", ownerOnly, "cadeia de conexão inválida"},
        {"a settings file others may read", {}, "host=/x dbname=erp", ownerOnly | QFile::ReadOther, "chmod 600"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.reason);
        writeSettings(r.server, r.permissions);
        QList<std::pair<QString, QString>> env{{"KORVA_SETTINGS", settings}};
        // Null values, as for LANG in printStatement, so that the shell running the tests does not
        // decide the result; KORVA_SETTINGS names the row's own file.
        for (const char* variable : {"KORVA_SERVER_NAME", "KORVA_USER_NAME", "KORVA_PASSWORD", "KORVA_ROLE_PASSWORD"})
            env.append({QString::fromLatin1(variable), QString()});
        QStringList arguments{"analitico", "--from",     "01/09/2026",
                              "--to",      "30/09/2026", "--almoxarifado",
                              "1",         "--pdf",      dir.filePath(QStringLiteral("x.pdf"))};
        // Rows without a db leave the option out, and the server then comes from the settings file
        // just written.
        if (!r.db.isEmpty())
            arguments << "--db" << r.db;
        const ProgramRun run = runReport(arguments, env);
        // Both streams are joined, so the password is searched for in standard output as well.
        const QString err = run.err + QString::fromUtf8(run.out);
        EXPECT_EQ(run.exitCode, 1) << err.toStdString();
        EXPECT_TRUE(err.contains(r.told)) << err.toStdString();
        EXPECT_FALSE(err.contains(QStringLiteral("S3CRET"))) << err.toStdString();
    }
}
