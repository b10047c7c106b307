// Files written whole or not at all: the target replaced only by a complete,
// synced file with the rights of the old one; a write that does not fit, a
// part file never committed and a target that is no regular file each leave
// what was there byte for byte; part files of dead runs removed by the next.
#include "report_engine/output_file.h"
#include "tests/support/file_bytes.h"
#include "tests/support/full_disk.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

using korva::report::OutputFile;
using namespace korva::test;

namespace {

// The tests pass different names, so none looks into another's folder; the full-disk test alone
// uses one name twice, once for each kind, one after the other.
QString folderFor(const QString& name)
{
    return emptiedFolder(
        QDir(QString::fromStdString(korva::test::outputDir())).filePath(QStringLiteral("saida_") + name));
}

// Hidden names but the filler of a full folder.
QStringList hiddenIn(const QString& folder)
{
    // Hidden brings in the names that start with a dot, System the FIFOs and dangling links. The
    // entries come sorted by name, which the test on dead runs relies on when it compares lists.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Visible names are dropped, so the target never counts: an empty result means that no part
    // file is left.
    names.removeIf([](const QString& n) { return !n.startsWith(u'.') || n == QLatin1String(".cheio"); });
    return names;
}

std::string errorText(int error) { return std::strerror(error); }

TEST(OutputFile, CommitReplacesTheTargetWithTheCompleteFileAndItsRights)
{
    const QString folder = folderFor("commit");
    const QString target = folder + "/relatorio.pdf";
    // The rights set next, 0640, are not the 0644 a new file gets under the common umask of 022,
    // so finding them at the end shows that they were carried over.
    ASSERT_TRUE(writeBytes(target, "old"));
    ::chmod(QFile::encodeName(target).constData(), 0640);
    const QByteArray big(200000, 'b'); // past the buffer
    {
        // The block ends the object's life before the checks below, so they see the folder after
        // its destructor has run.
        OutputFile file(target);
        EXPECT_EQ(QFileInfo(file.partPath()).fileName(), QStringLiteral(".relatorio.pdf.part-%1").arg(::getpid()));
        file.write("new ", 4);
        file.write(big.constData(), std::size_t(big.size()));
        // Bytes through the device must land behind those given to write(): 4 + 200000 + 3, in
        // that order, make up the expected content.
        EXPECT_EQ(file.device().write("end"), 3);
        EXPECT_EQ(bytesOf(target), "old"); // nothing shows before the commit
        file.commit();
    }
    EXPECT_EQ(bytesOf(target), "new " + big + "end");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    // The mask drops the file type bits, which st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(hiddenIn(folder), QStringList());
}

TEST(OutputFile, AFileNeverCommittedLeavesTheOldOneAndNoPart)
{
    const QString folder = folderFor("sem_commit");
    const QString target = folder + "/relatorio.pdf";
    ASSERT_TRUE(writeBytes(target, "old"));
    {
        OutputFile file(target);
        // Both names carry the same process number, so that alone cannot tell them apart.
        OutputFile second(target); // two at once in one process: two part files
        EXPECT_NE(file.partPath(), second.partPath());
        // One object is dropped with bytes written and the other with none; neither may touch the
        // target.
        file.write("half", 4);
    }
    EXPECT_EQ(bytesOf(target), "old");
    EXPECT_EQ(hiddenIn(folder), QStringList());
}

// Each way of writing on a full disk: the system's reason, the old file as
// it was, no part left.
TEST(OutputFile, AWriteThatDoesNotFitFailsWithTheSystemsReasonAndKeepsTheOldFile)
{
    // Old and new content differ in length and in letter, so a target cut short or partly
    // overwritten would show.
    const QByteArray old(1000, 'o');
    const QByteArray big(300000, 'n');
    struct Case {
        const char* how;
        std::function<void(OutputFile&)> write;
    };
    const std::vector<Case> cases{
        {"streamed, past the buffer",
         [&](OutputFile& f) {
             f.write(big.constData(), std::size_t(big.size()));
             f.commit();
         }},
        {"streamed, in the buffer until the commit",
         [&](OutputFile& f) {
             // These 10000 bytes raise no error while they wait in the buffer, so the commit has
             // to write them out and report the failure itself.
             f.write(big.constData(), 10000);
             f.commit();
         }},
        {"through the device",
         [&](OutputFile& f) {
             // The returned count is ignored on purpose of the case: the failure must still come
             // out as an exception, here or at the commit.
             f.device().write(big);
             f.commit();
         }},
    };
    for (const auto kind : {FullFolder::Kind::Tmpfs, FullFolder::Kind::SizeLimit}) {
        const FullFolder full(folderFor("cheio"), kind, {{"relatorio.pdf", old}});
        if (!full.ready())
            continue; // may not mount: the size limit stands for it
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.how) + (kind == FullFolder::Kind::Tmpfs ? ", tmpfs" : ", size limit"));
            const QString target = full.filePath("relatorio.pdf");
            // Stays empty if nothing throws, and the comparison below then fails.
            std::string message;
            {
                // Declared before the file, so it outlives it: the OutputFile is made, written and
                // destroyed under the limit, and the limit object is gone before the target is
                // read back.
                const FullFolder::InThisProcess limited(full);
                try {
                    OutputFile file(target);
                    c.write(file);
                } catch (const std::runtime_error& e) {
                    message = e.what();
                }
            }
            // The reason is built from the error number of this kind of folder through strerror,
            // so the test does not depend on the wording of the system's text.
            EXPECT_EQ(message,
                      "Não foi possível gravar o arquivo " + target.toStdString() + ": " + errorText(full.error()));
            EXPECT_EQ(bytesOf(target), old);
            EXPECT_EQ(hiddenIn(full.path()), QStringList());
        }
    }
}

// Refused before anything is made, and left as it was.
TEST(OutputFile, ATargetThatIsNoRegularFileIsRefused)
{
    const QString folder = folderFor("especiais");
    const QString fifo = folder + "/fila.pdf";
    // A plain open of a FIFO for writing waits until somebody reads from it, so a check made only
    // after such an open would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString dir = folder + "/pasta.pdf";
    QDir().mkpath(dir);
    const QString real = folder + "/real.pdf";
    ASSERT_TRUE(writeBytes(real, "real"));
    const QString link = folder + "/link.pdf";
    QFile::link(real, link);
    const QString dangling = folder + "/solto.pdf";
    // Nothing exists at nada.pdf. A check that followed links would find no file and take the path
    // for a new target.
    QFile::link(folder + "/nada.pdf", dangling);
    struct Case {
        QString path;
        std::string reason;
        mode_t type;
    };
    const std::vector<Case> cases{
        {"/dev/full", "é um dispositivo, não um arquivo comum", S_IFCHR},
        {"/dev/null", "é um dispositivo, não um arquivo comum", S_IFCHR},
        {fifo, "é um FIFO, não um arquivo comum", S_IFIFO},
        {dir, "é uma pasta, não um arquivo comum", S_IFDIR},
        {link, "é um link simbólico, não um arquivo comum", S_IFLNK},
        {dangling, "é um link simbólico, não um arquivo comum", S_IFLNK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        try {
            OutputFile file(c.path);
            // Records the failure without leaving the loop, so the remaining targets are still
            // tried.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Não foi possível gravar o arquivo " + c.path.toStdString() + ": " + c.reason);
        }
        // The static check must refuse the same paths with no object made.
        EXPECT_THROW(OutputFile::checkTarget(c.path), std::runtime_error);
        struct stat st {};
        // lstat looks at the link itself; stat would follow it and fail with ENOENT on the
        // dangling one.
        ASSERT_EQ(::lstat(QFile::encodeName(c.path).constData(), &st), 0);
        // Only the type bits are compared. A link replaced by a finished file would show S_IFREG
        // here instead of S_IFLNK.
        EXPECT_EQ(st.st_mode & S_IFMT, c.type);
    }
    EXPECT_EQ(bytesOf(real), "real");
    EXPECT_EQ(QFile::symLinkTarget(link), real);
    EXPECT_EQ(hiddenIn(folder), QStringList());
    // hiddenIn covers the test's own folder only, so part files left beside the two devices are
    // looked for in /dev by name.
    EXPECT_EQ(QDir("/dev").entryList({".full.part-*", ".null.part-*"}, QDir::Files | QDir::Hidden | QDir::System),
              QStringList());
}

TEST(OutputFile, PartFilesOfDeadRunsGoAndThoseOfLiveOnesStay)
{
    const QString folder = folderFor("restos");
    const QString dead = QString::number(deadPid());
    // Three shapes of leftover for x.pdf: the process number alone, the number with a counter
    // behind it, and one with the number before the ending. With 4242 as the dead process they are
    // .x.pdf.part-4242, .x.pdf.part-4242-2 and .x.pdf.4242-0.part.
    const QStringList gone{".x.pdf.part-" + dead, ".x.pdf.part-" + dead + "-2", ".x.pdf." + dead + "-0.part"};
    const QStringList kept{".x.pdf.part-1",                 // a live process (init)
                           ".y.pdf.part-" + dead,           // another target's
                           ".x.pdf.part-" + dead + "-old"}; // not a part file
    for (const QString& name : gone + kept)
        ASSERT_TRUE(writeBytes(folder + "/" + name, "left"));
    {
        // No x.pdf exists yet, so this also covers a commit with no old file to replace.
        OutputFile file(folder + "/x.pdf");
        file.write("x", 1);
        file.commit();
    }
    QStringList expected = kept;
    // Brings the list into the order of the folder listing: the .y.pdf name stands second in kept
    // but last once sorted.
    expected.sort();
    EXPECT_EQ(hiddenIn(folder), expected);
    EXPECT_EQ(bytesOf(folder + "/x.pdf"), "x");
}

TEST(OutputFile, AFolderThatIsNotThereIsTheSystemsReason)
{
    try {
        // The constructor itself must throw; nothing is written or committed here.
        OutputFile file("/nonexistent-folder/x.pdf");
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Não foi possível gravar o arquivo /nonexistent-folder/x.pdf: " + errorText(ENOENT));
    }
}

} // namespace
