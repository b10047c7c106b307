// korva_host run as the demo runs it: refused with one line when the
// database cannot be reached, and the report window drawn offscreen on a
// real database.
#include "tests/support/program_run.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

// Runs the korva_host program and judges it from outside, by its exit code, its output and the
// picture it saves. The tests go through this helper, each with its own arguments, while the path
// of the program comes from the KORVA_HOST_PROGRAM macro of the build. Failures come in two kinds
// here: 1 when the database cannot be used, 2 when the command line is wrong.
korva::test::ProgramRun korvaHost(const QStringList& arguments)
{
    return korva::test::runProgram(QStringLiteral(KORVA_HOST_PROGRAM), arguments);
}

} // namespace

TEST(KorvaHost, AnUnreachableDatabaseIsOneLineWithoutThePassword)
{
    // libpq takes a host that begins with a slash as a socket directory, so this fails without any
    // server or network.
    const auto r = korvaHost({"--db", "host=/nonexistent-socket-dir dbname=erp_x password=segredo"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("korva_host: Não foi possível conectar"))) << r.err.toStdString();
    // A libpq message of several lines passed on as it came would raise this count.
    EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
    // The database name has to survive, so leaving out the whole connection string is no way to
    // hide the password.
    EXPECT_TRUE(r.err.contains(QLatin1String("dbname=erp_x"))) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QLatin1String("segredo"))) << r.err.toStdString();
}

TEST(KorvaHost, ADatabaseWithoutTheErpObjectsIsNamed)
{
    // The postgres database accepts the connection, so the refusal has to come from looking for
    // the ERP objects afterwards.
    const auto r = korvaHost({"--db", QString::fromStdString(korva::test::serverConninfo() + " dbname=postgres")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("não tem os objetos do ERP"))) << r.err.toStdString();
}

TEST(KorvaHost, DrawsTheReportWindowOnARealDatabase)
{
    const korva::test::TestDatabase db("korva_host");
    const QString picture = QDir(QString::fromStdString(korva::test::outputDir())).filePath("korva_host.png");
    // A picture left by an earlier run would satisfy the checks below even if this run drew
    // nothing.
    QFile::remove(picture);
    const auto r =
        korvaHost({"--db", QString::fromStdString(db.moduleConninfo()), "--language", "3", "--screenshot", picture});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage image(picture);
    ASSERT_FALSE(image.isNull()) << "no picture at " << picture.toStdString();
    EXPECT_GT(image.width(), 400);
    EXPECT_GT(image.height(), 100);
}

// The same command line as the batch programs: --version, usage errors as
// one line with exit code 2, values joined with "=".
TEST(KorvaHost, CommandLineAsTheBatchProgramsHaveIt)
{
    const auto version = korvaHost({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("korva_host " KORVA_PROJECT_VERSION)) << version.out.toStdString();
    EXPECT_EQ(version.out.count('\n'), 1);
    const struct {
        QStringList arguments;
        const char* message;
    } usage[] = {
        {{"--db=x", "--language=um"}, "korva_host: a opção --language espera um número, não \"um\"\n"},
        {{"--db", "x", "--modal"}, "korva_host: opção desconhecida: --modal (veja --help)\n"},
        {{"--db", "x", "--company"}, "korva_host: a opção --company precisa de um valor\n"},
        {{"--db", "x", "--param=SEM_IGUAL"}, "korva_host: --param espera NOME=VALOR, não \"SEM_IGUAL\"\n"},
    };
    // The whole of stderr is compared, final newline included, so a second line after the message
    // fails too.
    for (const auto& k : usage) {
        const auto r = korvaHost(k.arguments);
        EXPECT_EQ(r.exitCode, 2) << k.message;
        EXPECT_EQ(r.err.toStdString(), k.message);
    }
}
