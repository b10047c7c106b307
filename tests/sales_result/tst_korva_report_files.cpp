// What korva_report leaves on disk when writing goes wrong: a full disk (the
// system's reason, exit 1, the good file kept byte for byte), outputs that
// are no regular file and folders of earlier runs (refused before the run
// starts, left as they were), a signal while the file is being written (no
// file, no part file) and a killed run's part file (removed by the next run),
// and a machine without the fonts the pages need.
#include "tests/sales_result/window_fixture.h"

#include "tests/sales_result/report_program.h"
#include "tests/support/file_bytes.h"
#include "tests/support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <poll.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstring>
#include <locale.h>
#include <string.h>

using namespace korva;
using namespace korva::test;

// Starts korva_report as a child process, puts one obstacle in its way per test, and compares the
// exit code, the error text and the names left in the output folder. A slot with a _data twin runs
// once for each row of it, and the harness made in initTestCase gives the rows one database.
// Folders are emptied by freshFolder or filled by FullFolder before the run, and entriesOf lists
// them afterwards. The metatype lets a test column hold the kind of full folder; the macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(FullFolder::Kind)

namespace {

// Names neither database nor output; each run appends its own.
const QStringList kMarch{"analitico", "--almoxarifado", "1", "--from", "01/03/2026", "--to", "31/03/2026"};

// The prefix keeps these files apart from those of other tests in the same output folder.
QString outputPath(const QString& name)
{
    return QString::fromStdString(outputDir()) + QStringLiteral("/korva_report_arquivos_") + name;
}

QString freshFolder(const QString& name) { return emptiedFolder(outputPath(name)); }

// Every name in the folder, hidden ones too, but a full folder's filler.
QStringList entriesOf(const QString& folder)
{
    // Hidden is needed because part files begin with a dot, and System because QDir otherwise
    // leaves out FIFOs and other special files. Sorting by name lets callers compare whole lists.
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    names.removeAll(QStringLiteral(".cheio"));
    return names;
}

// The kind of the entry itself: lstat does not follow a link, so a link replaced by a regular file
// shows up, where stat would say "file" both times. A path that cannot be read, such as a missing
// one, gives "none".
QString lstatType(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("none");
    switch (st.st_mode & S_IFMT) {
    case S_IFCHR: return QStringLiteral("device");
    case S_IFIFO: return QStringLiteral("fifo");
    case S_IFDIR: return QStringLiteral("folder");
    case S_IFLNK: return QStringLiteral("link");
    case S_IFREG: return QStringLiteral("file");
    default: return QStringLiteral("other");
    }
}

// strerror as the program says it, in Brazilian Portuguese.
QString systemReason(int error)
{
    // newlocale returns null where pt_BR.UTF-8 is not installed; the text is then strerror's, in
    // the locale of the test process.
    const locale_t brazilian = ::newlocale(LC_ALL_MASK, "pt_BR.UTF-8", locale_t(nullptr));
    const QString text = QString::fromUtf8(brazilian ? ::strerror_l(error, brazilian) : std::strerror(error));
    // The QString already holds its own copy of the message, so the locale can go.
    if (brazilian)
        ::freelocale(brazilian);
    return text;
}

// Waits until a name starting with `prefix` is made in `folder`.
class CreationWatch {
public:
    // Watching begins here, not in waitFor: names made in between queue up in the descriptor. Make
    // the object before starting the program, and on a folder that exists. IN_CREATE reports new
    // folders as well as files, but not names moved in.
    explicit CreationWatch(const QString& folder) : fd_(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
    {
        ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_CREATE);
    }
    ~CreationWatch() { ::close(fd_); }
    // Reads events until a name matches, or returns false once timeoutMs has passed. A match
    // returns at once and drops the events behind it in the buffer, so one object serves one wait.
    bool waitFor(const QString& prefix, int timeoutMs)
    {
        // Events are read in place through an inotify_event pointer, so the char buffer needs that
        // type's alignment.
        alignas(inotify_event) char buffer[4096];
        // A new QElapsedTimer is not valid, so the first test of the condition starts it and the
        // comma makes it true. The body therefore runs at least once, even with a timeout of 0.
        for (QElapsedTimer clock; clock.isValid() ? clock.elapsed() < timeoutMs : (clock.start(), true);) {
            pollfd pfd{fd_, POLLIN, 0};
            // Waiting 100 ms at a time brings the loop back to its clock. Both a quiet interval
            // (0) and an interrupted poll (negative) go round again.
            if (::poll(&pfd, 1, 100) <= 0)
                continue;
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            // A failed read gives -1, and the loop is then not entered.
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // len is 0 when the event carries no name; otherwise the name ends at its first
                // null byte, before any padding.
                if (event->len > 0 && QString::fromLocal8Bit(event->name).startsWith(prefix))
                    return true;
                // The next event starts after the fixed part and len bytes, padding included: with
                // 16 fixed bytes and a len of 32, it is 48 bytes on.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return false;
    }

private:
    int fd_;
};

// Writes a font configuration that knows one font folder, or none when fontFolder is empty, and
// returns its path. It includes no system configuration, so installed fonts elsewhere stay unseen,
// and its cache lies in its own folder, apart from the user's.
QString fontsConf(const QString& name, const QString& fontFolder)
{
    const QString folder = freshFolder(QStringLiteral("fontes_") + name);
    const QString conf = folder + QStringLiteral("/fonts.conf");
    QString text =
        QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n");
    if (!fontFolder.isEmpty())
        text += QStringLiteral("  <dir>%1</dir>\n").arg(fontFolder);
    text += QStringLiteral("  <cachedir>%1/cache</cachedir>\n</fontconfig>\n").arg(folder);
    writeBytes(conf, text.toUtf8()); // a missing file fails the run and its comparison
    return conf;
}

} // namespace

class KorvaReportFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The harness lives until cleanupTestCase. Only its connection string goes to the runs,
        // since each is a process of its own with its own connection.
        harness_ = std::make_unique<WindowHarness>("korva_report_arquivos");
        db_ = QString::fromStdString(harness_->database().database().conninfo());
    }
    void cleanupTestCase() { harness_.reset(); }

    // Three options by two kinds of full folder make six rows; where a tmpfs cannot be mounted,
    // three of them are skipped.
    void aFullDiskFailsWithTheSystemsReasonAndKeepsTheGoodFile_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<FullFolder::Kind>("kind");
        for (const QString option : {"--pdf", "--xlsx", "--png"}) {
            QTest::addRow("%s, tmpfs", qPrintable(option)) << option << FullFolder::Kind::Tmpfs;
            QTest::addRow("%s, size limit", qPrintable(option)) << option << FullFolder::Kind::SizeLimit;
        }
    }
    void aFullDiskFailsWithTheSystemsReasonAndKeepsTheGoodFile()
    {
        QFETCH(QString, option);
        QFETCH(FullFolder::Kind, kind);
        const bool pages = option == QLatin1String("--png");
        // mid(2) drops the dashes: "--pdf" gives demonstrativo.pdf. With --png the name is that of
        // a folder.
        const QString name = pages ? QStringLiteral("paginas") : QStringLiteral("demonstrativo.") + option.mid(2);
        QByteArray good;
        // 40 lines of 35 bytes, 1400 in all, so a file cut short or partly overwritten no longer
        // compares equal.
        for (int i = 0; i < 40; ++i)
            good += "a good statement of an earlier run\n";
        // The good file goes in as the folder is made. The --png rows start without one: their
        // output is a folder that the run has to make.
        FullFolder full(outputPath(QStringLiteral("cheio")), kind,
                        pages ? QList<std::pair<QString, QByteArray>>{}
                              : QList<std::pair<QString, QByteArray>>{{name, good}});
        if (!full.ready())
            QSKIP("this process may not mount a tmpfs; the size-limit rows stand for it");
        QProcess p;
        // Comes before the start, so that what it sets on the process holds from the child's
        // beginning.
        full.limit(p);
        startReport(p, kMarch + QStringList{"--db", db_, option, full.filePath(name)});
        const ProgramRun run = finishedReport(p);
        QCOMPARE(run.exitCode, 1);
        // One line of ours; the spreadsheet writer tells its own "[ERROR]" lines first.
        QStringList lines = run.err.split(u'\n', Qt::SkipEmptyParts);
        if (option == QLatin1String("--xlsx"))
            lines.removeIf([](const QString& line) { return line.startsWith(QStringLiteral("[ERROR]")); });
        QCOMPARE(lines.size(), 1);
        // Only the two ends of the line are compared: the folder's path at the front and the
        // system's reason at the back. What stands between them is left open.
        QVERIFY2(lines.front().startsWith(QStringLiteral("korva_report: Não foi possível gravar o arquivo ") +
                                          full.path()) &&
                     lines.front().endsWith(QStringLiteral(": ") + systemReason(full.error())),
                 qPrintable(run.err));
        if (pages) {
            QCOMPARE(entriesOf(full.path()), QStringList()); // the folder it made is gone too
        } else {
            QCOMPARE(bytesOf(full.filePath(name)), good);
            // Equal bytes would not show a part file lying beside the good one; the list of names
            // does.
            QCOMPARE(entriesOf(full.path()), QStringList{name});
        }
    }

    // Refused before the run connects (the server given is not there), and
    // left as they were.
    void outputsThatAreNoRegularFileAreRefusedBeforeTheRun_data()
    {
        // `make` is either an absolute path, used as it stands, or a word for what the test puts
        // at the output path. `type` is the answer lstatType must give after the run.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("type");
        const QString notRegular = QStringLiteral(", não um arquivo comum");
        QTest::newRow("--pdf /dev/full") << "--pdf"
                                         << "/dev/full"
                                         << "é um dispositivo" + notRegular << "device";
        QTest::newRow("--xlsx /dev/full") << "--xlsx"
                                          << "/dev/full"
                                          << "é um dispositivo" + notRegular << "device";
        QTest::newRow("--pdf a FIFO") << "--pdf"
                                      << "fifo"
                                      << "é um FIFO" + notRegular << "fifo";
        QTest::newRow("--xlsx a FIFO") << "--xlsx"
                                       << "fifo"
                                       << "é um FIFO" + notRegular << "fifo";
        QTest::newRow("--pdf a folder") << "--pdf"
                                        << "folder"
                                        << "é uma pasta" + notRegular << "folder";
        QTest::newRow("--xlsx a folder") << "--xlsx"
                                         << "folder"
                                         << "é uma pasta" + notRegular << "folder";
        QTest::newRow("--pdf a link to a file") << "--pdf"
                                                << "link"
                                                << "é um link simbólico" + notRegular << "link";
        QTest::newRow("--xlsx a link to a file") << "--xlsx"
                                                 << "link"
                                                 << "é um link simbólico" + notRegular << "link";
        // The type "none" checks that nothing was made at the path either.
        QTest::newRow("--pdf into a folder that is not there") << "--pdf"
                                                               << "missing" << systemReason(ENOENT) << "none";
        QTest::newRow("--png onto a file") << "--png"
                                           << "file"
                                           << "não é uma pasta"
                                           << "file";
        QTest::newRow("--png into an earlier run's pages")
            << "--png"
            << "pages"
            << "a pasta não está vazia (as páginas de um demonstrativo vão para uma pasta vazia ou nova)"
            << "folder";
    }
    void outputsThatAreNoRegularFileAreRefusedBeforeTheRun()
    {
        QFETCH(QString, option);
        QFETCH(QString, make);
        QFETCH(QString, reason);
        QFETCH(QString, type);
        const QString folder = freshFolder(QStringLiteral("especiais"));
        QString path = folder + QStringLiteral("/saida");
        const QString real = folder + QStringLiteral("/real.pdf");
        // Present in each row, but in the link rows it is the target: a run that wrote through the
        // link would change these bytes.
        QVERIFY(writeBytes(real, "real"));
        if (make.startsWith(u'/'))
            path = make;
        else if (make == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (make == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (make == QLatin1String("link"))
            QVERIFY(QFile::link(real, path));
        else if (make == QLatin1String("missing"))
            path = folder + QStringLiteral("/sem_pasta/x.pdf");
        else if (make == QLatin1String("file"))
            QVERIFY(writeBytes(path, "file"));
        else if (make == QLatin1String("pages")) {
            QVERIFY(QDir().mkpath(path));
            for (int page = 1; page <= 3; ++page)
                QVERIFY(writeBytes(path + QStringLiteral("/pagina-000%1.png").arg(page), "earlier page"));
        }
        // Taken after the row's own object is made, so any name that the run adds or removes makes
        // the lists differ.
        const QStringList before = entriesOf(folder);
        // The server proves the order: a run that connected first would tell of the connection,
        // and the comparison of the whole error text would fail.
        const ProgramRun run = runReport(kMarch + QStringList{"--db", "host=/nonexistent-socket-folder", option, path});
        const QString what = option == QLatin1String("--png")
                                 ? QStringLiteral("korva_report: Não foi possível gravar as páginas em ")
                                 : QStringLiteral("korva_report: Não foi possível gravar o arquivo ");
        QCOMPARE(run.err, what + path + QStringLiteral(": ") + reason + QLatin1Char('\n'));
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(lstatType(path), type);
        QCOMPARE(entriesOf(folder), before);
        QCOMPARE(bytesOf(real), QByteArray("real"));
        // The type alone would accept a link that now leads elsewhere, so its target is compared
        // too.
        if (make == QLatin1String("link"))
            QCOMPARE(QFile::symLinkTarget(path), real);
        if (make == QLatin1String("pages"))
            QCOMPARE(entriesOf(path), (QStringList{"pagina-0001.png", "pagina-0002.png", "pagina-0003.png"}));
        if (make == QLatin1String("file"))
            QCOMPARE(bytesOf(path), QByteArray("file"));
    }

    // A new folder, an empty one, and one holding only what a killed run
    // left: each gets the statement's pages and nothing else.
    void pagesGoIntoAnEmptyOrNewFolder_data()
    {
        QTest::addColumn<QString>("start");
        QTest::newRow("new, two levels down") << "new";
        QTest::newRow("empty") << "empty";
        QTest::newRow("a killed run's part folder") << "leftover";
    }
    void pagesGoIntoAnEmptyOrNewFolder()
    {
        QFETCH(QString, start);
        const QString folder = freshFolder(QStringLiteral("paginas"));
        QString pages = folder + QStringLiteral("/pasta");
        // Neither "pasta" nor "nova" exists in the "new" row, so the run has to make both levels.
        if (start == QLatin1String("new"))
            pages += QStringLiteral("/nova");
        else
            QVERIFY(QDir().mkpath(pages));
        if (start == QLatin1String("leftover")) {
            // A part folder's name ends in a process id; deadPid supplies the one for a run that
            // is gone.
            const QString part = pages + QStringLiteral("/.pagina.part-%1").arg(deadPid());
            QVERIFY(QDir().mkpath(part));
            QVERIFY(writeBytes(part + QStringLiteral("/pagina-0001.png"), "a killed run's page"));
        }
        const ProgramRun run = runReport(kMarch + QStringList{"--db", db_, "--png", pages});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        const QStringList written = entriesOf(pages);
        // With two pages or more, the loop below checks the numbering and not just the first name.
        QVERIFY(written.size() >= 2);
        // Names come sorted and pages count from 1: i = 0 expects pagina-0001.png, i = 9
        // pagina-0010.png. A gap in the numbers or a leftover hidden name fails here.
        for (int i = 0; i < written.size(); ++i)
            QCOMPARE(written.at(i), QStringLiteral("pagina-%1.png").arg(i + 1, 4, 10, QLatin1Char('0')));
        // An image that cannot be decoded loads as null, so a file with the right name but no
        // picture in it fails.
        QVERIFY(!QImage(pages + QStringLiteral("/pagina-0001.png")).isNull());
    }

    // The run stopped while its file is being written: stopped there (the
    // part file seen), then signalled. No file and no part file remain;
    // killed outright, its part file stays until the next run of the same
    // output removes it.
    void aSignalWhileWritingLeavesNoFileNorPart_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("signal");
        for (const QString option : {"--pdf", "--png"}) {
            QTest::addRow("%s, SIGHUP", qPrintable(option)) << option << SIGHUP;
            QTest::addRow("%s, SIGTERM", qPrintable(option)) << option << SIGTERM;
            QTest::addRow("%s, SIGKILL, then a run again", qPrintable(option)) << option << SIGKILL;
        }
    }
    void aSignalWhileWritingLeavesNoFileNorPart()
    {
        QFETCH(QString, option);
        QFETCH(int, signal);
        const bool pages = option == QLatin1String("--png");
        const QString folder = freshFolder(QStringLiteral("sinal"));
        const QString output = folder + (pages ? QStringLiteral("/paginas") : QStringLiteral("/x.pdf"));
        // The folder has to be there before the watch is set, since inotify cannot watch a path
        // that does not exist.
        if (pages)
            QVERIFY(QDir().mkpath(output));
        // Pages have their part folder inside the output folder, whereas a PDF has its part file
        // beside it; the folder watched and the prefix follow from that.
        const QString watched = pages ? output : folder;
        const QString partPrefix = pages ? QStringLiteral(".pagina.part-") : QStringLiteral(".x.pdf.part-");

        // Set before the start, so a part file made early is not missed.
        CreationWatch watch(watched);
        QProcess p;
        startReport(p, kMarch + QStringList{"--db", db_, option, output});
        QVERIFY(watch.waitFor(partPrefix, 60000));
        // SIGSTOP holds the child in the middle of writing while the folder is looked at. SIGHUP
        // or SIGTERM sent to a stopped process stays pending until SIGCONT, so the handling begins
        // from this known point; SIGKILL ends it even while stopped.
        const pid_t pid = pid_t(p.processId());
        ::kill(pid, SIGSTOP);
        // Exactly one part shows that writing was under way. Without this check, a run that had
        // already finished or not yet begun could not be told from one that cleaned up.
        QVERIFY2(entriesOf(watched).filter(partPrefix).size() == 1, qPrintable(entriesOf(watched).join(u' ')));
        ::kill(pid, signal);
        ::kill(pid, SIGCONT);
        QVERIFY(p.waitForFinished(30000));
        if (signal == SIGKILL) {
            // SIGKILL cannot be caught: the program gets no chance to clean up, Qt reports a
            // crash, and the part is still there for the next run to find.
            QCOMPARE(p.exitStatus(), QProcess::CrashExit);
            QCOMPARE(entriesOf(watched).filter(partPrefix).size(), 1);
            // The same output again, so this run meets the part left by the killed one.
            const ProgramRun again = runReport(kMarch + QStringList{"--db", db_, option, output});
            QCOMPARE(again.err, QString());
            QCOMPARE(again.exitCode, 0);
            // Any name with a leading dot counts, whether left by the killed run or by this one.
            QCOMPARE(entriesOf(watched).filter(QRegularExpression(QStringLiteral("^\\."))), QStringList());
            QVERIFY(pages ? QFileInfo::exists(output + QStringLiteral("/pagina-0001.png")) : QFileInfo::exists(output));
            return;
        }
        // A normal exit shows that the program caught the signal and ended by itself, where the
        // default action would have counted as a crash.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        // The shell's convention for a death by signal: 129 for SIGHUP (1), 143 for SIGTERM (15).
        QCOMPARE(p.exitCode(), 128 + signal);
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
                 QStringLiteral("korva_report: interrompido; nenhum arquivo gravado\n"));
        // For pages this is the output folder itself: the test made it beforehand, so it stays,
        // but empty.
        QCOMPARE(entriesOf(watched), QStringList());
    }

    // A private font configuration: no fonts at all, fonts but no Liberation,
    // Liberation Sans without its bold face. The run stops naming the face.
    void missingFontsStopTheRunNamingTheFont_data()
    {
        // Empty for no font folder, a path, or the word "regular-only", which the test replaces
        // with a folder it builds.
        QTest::addColumn<QString>("fonts");
        QTest::addColumn<QString>("face");
        QTest::newRow("no fonts at all") << ""
                                         << "Liberation Sans";
        QTest::newRow("no Liberation") << "/usr/share/fonts/truetype/dejavu"
                                       << "Liberation Sans";
        QTest::newRow("Liberation Sans without bold") << "regular-only"
                                                      << "Liberation Sans Bold";
    }
    void missingFontsStopTheRunNamingTheFont()
    {
        QFETCH(QString, fonts);
        QFETCH(QString, face);
        if (fonts == QLatin1String("regular-only")) {
            fonts = freshFolder(QStringLiteral("so_regular"));
            // The folder holds a link to the regular face and nothing else, so the bold one cannot
            // be found through this configuration.
            QVERIFY(QFile::link(QStringLiteral("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"),
                                fonts + QStringLiteral("/LiberationSans-Regular.ttf")));
        }
        // The row's name, with underscores for spaces, gives each row its own configuration folder
        // and font cache.
        const QString conf = fontsConf(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'), fonts);
        const QString folder = freshFolder(QStringLiteral("sem_fonte"));
        for (const QString option : {"--pdf", "--png"}) {
            const QString output =
                folder + (option == QLatin1String("--png") ? QStringLiteral("/paginas") : QStringLiteral("/x.pdf"));
            // FONTCONFIG_FILE makes fontconfig read this file in place of the system's
            // configuration.
            const ProgramRun run = runReport(kMarch + QStringList{"--db", db_, option, output},
                                             {{QStringLiteral("FONTCONFIG_FILE"), conf}});
            QCOMPARE(run.err, QStringLiteral("korva_report: Fonte não instalada: %1 (pacote fonts-liberation2); o "
                                             "relatório não pode ser impresso sem ela\n")
                                  .arg(face));
            QCOMPARE(run.exitCode, 1);
            // The "paginas" folder did not exist before the run, so an empty list also shows that
            // it was not made. It leaves the folder empty for the next option too.
            QCOMPARE(entriesOf(folder), QStringList());
        }
    }

private:
    // A pointer, so that the harness is made in initTestCase and not together with the test
    // object.
    std::unique_ptr<WindowHarness> harness_;
    QString db_;
};

// A class with Q_OBJECT in a .cpp file needs its moc output included after it; Qt Test finds the
// private slots through the meta-object defined there.
KORVA_UI_TEST_MAIN(KorvaReportFilesTest)
#include "tst_korva_report_files.moc"
