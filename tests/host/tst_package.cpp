// The .deb as `cpack -G DEB` makes it: its files (dpkg-deb -c), its control
// fields (dpkg-deb -I) with the packages it needs known to this Debian's
// archive, and korva_report --version run from the unpacked tree.
#include "tests/support/program_run.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using korva::test::ProgramRun;
using korva::test::runProgram;

// Packs the build once with cpack and lets the tests examine that one .deb: its listing, its
// control fields, and its program started from an unpacked copy. The suite setup fills dir_ and
// deb_ before the first test, and the teardown removes the directory after the last. The tests
// only read the package, so they can run in any order. What dpkg-deb prints is searched as text,
// so the expected strings follow its output format.
class Package : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/korva-deb-XXXXXX"));
        ASSERT_TRUE(dir_->isValid());
        // With -B the package lands in the temporary directory, so the search below meets only
        // what this run made and no older .deb of the build tree.
        const ProgramRun cpack =
            runProgram(QStringLiteral(KORVA_CPACK),
                       {"-G", "DEB", "--config", KORVA_BUILD_DIR "/CPackConfig.cmake", "-B", dir_->path()}, 600000);
        ASSERT_EQ(cpack.exitCode, 0) << cpack.out.toStdString() << cpack.err.toStdString();
        const QStringList debs = QDir(dir_->path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        // With no file first() would have nothing to return, and with several it would be
        // arbitrary which one gets tested.
        ASSERT_EQ(debs.size(), 1) << debs.join(u' ').toStdString();
        deb_ = dir_->filePath(debs.first());
    }
    static void TearDownTestSuite()
    {
        // The destructor of QTemporaryDir removes the directory with the .deb in it, so deb_ names
        // no file from here on.
        delete dir_;
        dir_ = nullptr;
    }

    static QString dpkgDeb(const QStringList& arguments)
    {
        // The check is EXPECT, as a gtest ASSERT cannot be used in a function that returns a
        // value. After a failure the caller goes on with whatever was printed.
        const ProgramRun r = runProgram(QStringLiteral("dpkg-deb"), arguments);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return QString::fromUtf8(r.out);
    }

    static QTemporaryDir* dir_;
    static QString deb_;
};

QTemporaryDir* Package::dir_ = nullptr;
QString Package::deb_;

TEST_F(Package, HoldsTheProgramsTheModuleAndTheirPages)
{
    // The listing shows paths with a leading "./" and a symbolic link as "name -> target", so the
    // .so.1 entry checks both that the link exists and where it points.
    const QString contents = dpkgDeb({"-c", deb_});
    for (const char* file :
         {"./usr/bin/korva_report", "./usr/bin/korva_query", "./usr/bin/korva_host",
          "./usr/lib/libresultado_vendas.so.1 -> libresultado_vendas.so." KORVA_PROJECT_VERSION,
          "./usr/lib/libresultado_vendas.so." KORVA_PROJECT_VERSION, "./usr/include/resultado_vendas/exports.h",
          "./usr/share/man/man1/korva_report.1", "./usr/share/man/man1/korva_query.1",
          "./usr/share/bash-completion/completions/korva_report",
          "./usr/share/bash-completion/completions/korva_query"})
        EXPECT_TRUE(contents.contains(QLatin1String(file))) << file << "\n" << contents.toStdString();
    // Nothing of the build or source trees travels along.
    EXPECT_FALSE(contents.contains(QLatin1String(KORVA_BUILD_DIR))) << contents.toStdString();
    EXPECT_FALSE(contents.contains(QLatin1String("/tests/")));
}

TEST_F(Package, NamesWhatItNeedsAndDebianHasIt)
{
    const QString info = dpkgDeb({"-I", deb_});
    // dpkg-deb indents the control fields by one space, hence the space after ^. The multiline
    // option lets ^ and $ match at each line, and the dot stops at the line end, so the capture
    // holds this field alone.
    const QRegularExpressionMatch field =
        QRegularExpression(QStringLiteral("^ Depends: (.+)$"), QRegularExpression::MultilineOption).match(info);
    ASSERT_TRUE(field.hasMatch()) << info.toStdString();
    const QString depends = field.captured(1);
    for (const char* package :
         {"libqt6widgets6", "libqt6printsupport6", "libpq5", "libxlsxwriter4", "fonts-liberation2", "qt6-qpa-plugins"})
        EXPECT_TRUE(depends.contains(QLatin1String(package))) << package << " in " << depends.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral(" Version: " KORVA_PROJECT_VERSION))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral(" Architecture: amd64"))) << info.toStdString();
    // Every package it depends on is known to apt, so apt can install it.
    for (const QString& alternative : depends.split(QRegularExpression(QStringLiteral("[,|]")), Qt::SkipEmptyParts)) {
        // Alternatives are looked up one by one as well: "a (>= 1) | b, c" splits into three
        // parts, and the first word of each trimmed part gives a, b and c.
        const QString name = alternative.trimmed().section(QLatin1Char(' '), 0, 0);
        const ProgramRun known = runProgram(QStringLiteral("apt-cache"), {"show", "--no-all-versions", name});
        EXPECT_EQ(known.exitCode, 0) << name.toStdString() << ": " << known.err.toStdString();
    }
}

TEST_F(Package, ItsReportProgramRunsFromTheUnpackedTree)
{
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/korva-root-XXXXXX"));
    ASSERT_TRUE(root.isValid());
    // -x only unpacks the files: nothing is installed, and no maintainer script runs.
    ASSERT_EQ(runProgram(QStringLiteral("dpkg-deb"), {"-x", deb_, root.path()}).exitCode, 0);
    // A shared library missing at start would end the program with a non-zero code before it could
    // print its version.
    const ProgramRun version = runProgram(root.filePath(QStringLiteral("usr/bin/korva_report")), {"--version"});
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    EXPECT_TRUE(version.out.startsWith("korva_report " KORVA_PROJECT_VERSION)) << version.out.toStdString();
    // Stripped: no debugging sections in the package's programs.
    const ProgramRun sections =
        runProgram(QStringLiteral("objdump"), {"-h", root.filePath(QStringLiteral("usr/bin/korva_report"))});
    EXPECT_FALSE(sections.out.contains(".debug_info")) << "korva_report is not stripped";
}

} // namespace
