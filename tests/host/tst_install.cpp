// The programs as an operator installs them: `cmake --install` into a fresh
// prefix, then the installed korva_report and korva_query run from there,
// away from the source and build trees, connecting through a settings file
// as the installed programs do without --db.
#include "tests/queries/report_query_test.h"
#include "tests/support/program_run.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using korva::test::ProgramRun;

// Installs once for the whole suite and lets the tests share the prefix, which also receives the
// files they write, such as the settings file and the PDF. The tests run the installed programs
// through run(), or the shell through runProgram().
class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The X's are replaced by a unique suffix, so runs side by side do not share a folder. The
        // directory tree is removed when the object is deleted in TearDownTestSuite.
        prefix_ = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/korva-install-XXXXXX"));
        ASSERT_TRUE(prefix_->isValid());
        const ProgramRun install = korva::test::runProgram(
            QStringLiteral(KORVA_CMAKE), {"--install", KORVA_BUILD_DIR, "--prefix", prefix_->path()}, 300000);
        ASSERT_EQ(install.exitCode, 0) << install.err.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete prefix_;
        prefix_ = nullptr;
    }

    // Needs prefix_, so it can be used only between SetUpTestSuite and TearDownTestSuite.
    static QString path(const QString& relative) { return prefix_->path() + QLatin1Char('/') + relative; }

    // As cron runs it: a bare environment, the working folder "/", the
    // settings file as the only way to the database.
    static ProgramRun run(const QString& program, const QStringList& arguments, const QString& settings = QString())
    {
        QProcess p;
        // Starts empty, so the program sees just the variables inserted here and nothing of the
        // tester's own session.
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        // The home folder is the prefix, which keeps files in the tester's real home out of the
        // result.
        env.insert(QStringLiteral("HOME"), prefix_->path());
        env.insert(QStringLiteral("LANG"), QStringLiteral("pt_BR.UTF-8"));
        if (!settings.isEmpty())
            env.insert(QStringLiteral("KORVA_SETTINGS"), settings);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(QStringLiteral("/"));
        p.start(path(QStringLiteral("bin/") + program), arguments);
        // The limit is in milliseconds, two minutes. A program that never started also gives false
        // here.
        const bool finished = p.waitForFinished(120000);
        // A crash, a timeout or a failed start becomes -1, which matches neither 0 nor 1, the
        // codes the tests expect. Standard output stays as raw bytes, so line ends and PDF text
        // can be checked exactly, while the messages are decoded as UTF-8.
        return {finished && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
                QString::fromUtf8(p.readAllStandardError())};
    }

    // Writes the settings anew at each call and returns the file's path. The QFile is closed on
    // return, so the content is on disk before run() starts the program.
    static QString settingsFile()
    {
        const QString file = path(QStringLiteral("resultado_vendas.ini"));
        QFile f(file);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this
        // function returns a string.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // It holds passwords: the owner's alone.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The text is written after the permissions are narrowed, so the passwords are not in the
        // file while others might read it.
        f.write("[database]\nserver=" + QByteArray::fromStdString(korva::test::salesDatabase().conninfo()) +
                "\nuser=korva\nrole_password=" + QByteArray::fromStdString(korva::test::rolePassword()) + "\n");
        return file;
    }

    static QTemporaryDir* prefix_;
};

QTemporaryDir* Installed::prefix_ = nullptr;

TEST_F(Installed, EveryPieceIsInItsPlace)
{
    for (const char* file :
         {"bin/korva_report", "bin/korva_query", "bin/korva_host", "include/resultado_vendas/exports.h",
          "share/man/man1/korva_report.1", "share/man/man1/korva_query.1", "share/man/man1/korva_host.1",
          "share/bash-completion/completions/korva_report", "share/bash-completion/completions/korva_query"})
        EXPECT_TRUE(QFileInfo::exists(path(QLatin1String(file)))) << file;
    // The library under its SONAME, with the development name beside it.
    const QString library = path(QStringLiteral(KORVA_INSTALL_LIBDIR "/libresultado_vendas.so"));
    // Both names are resolved through their links and must end at the same real file. Two missing
    // files would both give an empty path and compare equal; the symlink check that follows
    // catches that.
    EXPECT_EQ(QFileInfo(library).canonicalFilePath().toStdString(),
              QFileInfo(path(QStringLiteral(KORVA_INSTALL_LIBDIR "/libresultado_vendas.so." KORVA_PROJECT_VERSION)))
                  .canonicalFilePath()
                  .toStdString());
    EXPECT_TRUE(QFileInfo(library).isSymLink());
    // The SONAME is what a linked program looks for at run time, so it is read from the library
    // itself. The run of spaces in the expected text is objdump's column layout.
    const ProgramRun soname = korva::test::runProgram(QStringLiteral("objdump"), {"-p", library});
    EXPECT_TRUE(soname.out.contains("SONAME               libresultado_vendas.so.1")) << soname.out.toStdString();
    // The man page is the program's --help.
    QFile man(path(QStringLiteral("share/man/man1/korva_report.1")));
    ASSERT_TRUE(man.open(QIODevice::ReadOnly));
    const QByteArray page = man.readAll();
    // The page is read as man source, where the hyphen is escaped: the C++ literal stands for
    // mes\-anterior.
    EXPECT_TRUE(page.contains("mes\\-anterior")) << page.left(400).toStdString();
    EXPECT_TRUE(page.contains(KORVA_PROJECT_VERSION));
}

TEST_F(Installed, ReportTellsItsVersionAndHelpAndMakesAStatement)
{
    const ProgramRun version = run(QStringLiteral("korva_report"), {"--version"});
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    // The part in brackets is optional, so a build with or without a git revision passes, but
    // nothing else may precede or follow the one line.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^korva_report " KORVA_PROJECT_VERSION "( \\(git [^)]+\\))?\n$"))
                    .match(QString::fromUtf8(version.out))
                    .hasMatch())
        << version.out.toStdString();
    const ProgramRun help = run(QStringLiteral("korva_report"), {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("usage: korva_report")) << help.out.left(200).toStdString();

    const QString pdf = path(QStringLiteral("marco.pdf"));
    const ProgramRun report =
        run(QStringLiteral("korva_report"),
            {"analitico", "--mes=2026-03", "--almoxarifado", "1", "--quiet", "--pdf", pdf}, settingsFile());
    EXPECT_EQ(report.exitCode, 0) << report.err.toStdString();
    // With --quiet a successful run must write nothing at all to standard error, which matters
    // under cron, where output is mailed.
    EXPECT_EQ(report.err, QString());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    // size() is that of the whole file, not of what is left after the five bytes read above.
    EXPECT_GT(file.size(), 2000);
}

TEST_F(Installed, QueryReadsTheSettingsFileWithoutDb)
{
    const ProgramRun rows =
        run(QStringLiteral("korva_query"),
            {"Q_Relatorio", "--from", "2026-03-03", "--to", "2026-03-03", "--almoxarifado", "1"}, settingsFile());
    EXPECT_EQ(rows.exitCode, 0) << rows.err.toStdString();
    // Counts the CR LF pairs in the raw output, so lines ended by a bare line feed would not be
    // counted.
    EXPECT_EQ(rows.out.count("\r\n"), 3) << rows.out.left(300).toStdString();
    // Without a settings file it names what is missing, one line, exit code 1.
    const ProgramRun none =
        run(QStringLiteral("korva_query"), {"Q_Relatorio", "--mes", "2026-03", "--almoxarifado", "1"},
            path(QStringLiteral("nenhum.ini")));
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.err.count(QLatin1Char('\n')), 1) << none.err.toStdString();
    // Nothing may reach standard output on failure, so a redirected result is not mistaken for
    // data.
    EXPECT_TRUE(none.out.isEmpty());
}

// The installed completion offers what the installed program's --help lists:
// its options, its report types or query names, the choices of --vendas.
TEST_F(Installed, CompletionOffersTheProgramsOwnWords)
{
    const struct {
        const char* line; // the words typed, the last one being completed
        const char* offered;
    } cases[] = {
        {"korva_report --mes", "--mes --mes-anterior"},
        {"korva_report sin", "sintetico sintetico-cliente"},
        {"korva_query Q_Tot", "Q_Total"},
        {"korva_report --vendas tr", "transferencias"},
        {"korva_query --ver", "--verbose --version"},
    };
    // Each case is completed by a real bash that loads the installed completion file and calls
    // _korva as the shell would on Tab.
    for (const auto& k : cases) {
        // arg() replaces both kinds of %1 path with the prefix and leaves ${1%% *} alone, which
        // cuts the line at its first space to get the program's name. For "korva_report --vendas
        // tr" COMP_WORDS has three words and COMP_CWORD is 2, so _korva receives korva_report, tr
        // and --vendas: program, word being completed, word before it.
        const QString script =
            QStringLiteral("source /usr/share/bash-completion/bash_completion\n"
                           "source \"%1/share/bash-completion/completions/${1%% *}\"\n"
                           "PATH=\"%1/bin:$PATH\"\n"
                           "read -ra COMP_WORDS <<<\"$1\"; COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                           "COMP_LINE=$1; COMP_POINT=${#1}\n"
                           "_korva \"${COMP_WORDS[0]}\" \"${COMP_WORDS[COMP_CWORD]}\" \"${COMP_WORDS[COMP_CWORD-1]}\"\n"
                           "echo \"${COMPREPLY[*]}\"\n")
                .arg(prefix_->path());
        // After -c and the script, bash takes the next argument as $0 and the one after as $1, so
        // the typed line arrives as $1.
        const ProgramRun r = korva::test::runProgram(QStringLiteral("bash"), {"-c", script, "bash", k.line});
        EXPECT_EQ(r.exitCode, 0) << k.line << ": " << r.err.toStdString();
        // The offers are joined by single spaces, so their order counts too; trimmed() drops the
        // line end added by echo.
        EXPECT_EQ(QString::fromUtf8(r.out).trimmed().toStdString(), k.offered) << k.line;
    }
}

} // namespace
