// The layering of the tree: the README's "Layout" list orders the folders,
// and a file may include only files of its own folder or of folders above
// it, a library link only libraries made there. The list is read from the README itself, so that the map a newcomer
// reads and the rule the build keeps are one text.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

namespace {

// The folders of the code block under "## Layout", top to bottom.
QStringList layoutFolders(const QString& readme)
{
    const qsizetype section = readme.indexOf(QLatin1String("\n## Layout\n"));
    const qsizetype open = section < 0 ? -1 : readme.indexOf(QLatin1String("```"), section);
    const qsizetype close = open < 0 ? -1 : readme.indexOf(QLatin1String("```"), open + 3);
    if (close < 0)
        return {};
    QStringList folders;
    const QStringList lines = readme.mid(open + 3, close - open - 3).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString first = line.section(QLatin1Char(' '), 0, 0);
        if (first.endsWith(QLatin1Char('/')))
            folders << first.chopped(1);
    }
    return folders;
}

// The position in `folders` of the folder holding `path` (the longest that
// is a prefix of it), if any.
std::optional<qsizetype> folderOf(const QString& path, const QStringList& folders)
{
    std::optional<qsizetype> found;
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const QString& folder = folders.at(i);
        if (path.startsWith(folder + QLatin1Char('/')) && (!found || folder.size() > folders.at(*found).size()))
            found = i;
    }
    return found;
}

// "file -> included path" for every include of a C++ file under `root` that
// names a file of a folder below the file's own.
QStringList downwardIncludes(const QString& root, const QStringList& folders)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""));
    const QDir base(root);
    QStringList found;
    for (const QString& folder : folders) {
        QDirIterator files(base.filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = base.relativeFilePath(files.next());
            const std::optional<qsizetype> own = folderOf(path, folders);
            if (own != folders.indexOf(folder))
                continue; // a file of a sub-room: checked with its own folder
            QFile file(files.filePath());
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
                const QRegularExpressionMatch m = include.match(line);
                if (!m.hasMatch())
                    continue;
                const std::optional<qsizetype> target = folderOf(m.captured(1), folders);
                if (target && *target > *own)
                    found << path + QStringLiteral(" -> ") + m.captured(1);
            }
        }
    }
    return found;
}

// "list: target -> library" for every library a CMake target links that
// is made in a folder below the target's own.
QStringList downwardLinks(const QString& root, const QStringList& folders)
{
    static const QRegularExpression library(QStringLiteral("add_library\\((\\w+)"));
    static const QRegularExpression link(QStringLiteral("target_link_libraries\\((\\w+)([^)]*)\\)"));
    static const QRegularExpression word(QStringLiteral("\\w+"));
    const QDir base(root);
    QList<std::pair<QString, QString>> lists; // path, text
    for (const QString& folder : folders) {
        QDirIterator files(base.filePath(folder), {QStringLiteral("CMakeLists.txt")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly | QIODevice::Text))
                lists.append({base.relativeFilePath(files.filePath()), QString::fromUtf8(file.readAll())});
        }
    }
    QHash<QString, qsizetype> madeIn;
    for (const auto& [path, text] : lists)
        for (const QRegularExpressionMatch& m : library.globalMatch(text))
            madeIn.insert(m.captured(1), *folderOf(path, folders));
    QStringList found;
    for (const auto& [path, text] : lists) {
        const qsizetype own = *folderOf(path, folders);
        for (const QRegularExpressionMatch& m : link.globalMatch(text))
            for (const QRegularExpressionMatch& name : word.globalMatch(m.captured(2)))
                if (madeIn.value(name.captured(0), -1) > own)
                    found << path + QStringLiteral(": ") + m.captured(1) + QStringLiteral(" -> ") + name.captured(0);
    }
    found.removeDuplicates();
    return found;
}

void writeFile(const QDir& root, const QString& path, const QByteArray& text)
{
    ASSERT_TRUE(root.mkpath(QFileInfo(path).path()));
    QFile file(root.filePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

TEST(Layering, TheMapListsItsFoldersInOrder)
{
    const QString readme =
        QStringLiteral("# T\n\n## Layout\n\n```\nbase/   the base\nbase/part/  a room\ntop/    the top\n```\n\n"
                       "```\nnot/   another block\n```\n");
    EXPECT_EQ(layoutFolders(readme), (QStringList{"base", "base/part", "top"}));
    EXPECT_TRUE(layoutFolders(QStringLiteral("# no map\n")).isEmpty());
}

TEST(Layering, AnIncludeOrALinkThatPointsDownTheListIsFound)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir root(dir.path());
    writeFile(root, QStringLiteral("low/a.h"), "#include \"low/b.h\"\n#include <vector>\n");
    writeFile(root, QStringLiteral("low/room/r.cpp"), "#include \"low/a.h\"\n");
    writeFile(root, QStringLiteral("mid/m.cpp"), "#include \"low/room/r.h\"\n  #  include \"high/h.h\"\n");
    writeFile(root, QStringLiteral("high/h.cpp"), "#include \"mid/m.h\"\n#include \"elsewhere/e.h\"\n");
    writeFile(root, QStringLiteral("low/CMakeLists.txt"), "add_library(low_lib STATIC a.h)\n");
    writeFile(root, QStringLiteral("mid/CMakeLists.txt"),
              "add_library(mid_lib STATIC m.cpp)\ntarget_link_libraries(mid_lib PUBLIC low_lib high_lib Qt6::Core)\n");
    writeFile(root, QStringLiteral("high/CMakeLists.txt"),
              "add_library(high_lib STATIC h.cpp)\ntarget_link_libraries(high_lib\n  PUBLIC mid_lib low_lib)\n");
    EXPECT_EQ(downwardLinks(dir.path(), {"low", "mid", "high"}),
              (QStringList{"mid/CMakeLists.txt: mid_lib -> high_lib"}));
    // Without the sub-room, low/room/r.cpp belongs to low/ and is fine.
    EXPECT_EQ(downwardIncludes(dir.path(), {"low", "mid", "high"}), (QStringList{"mid/m.cpp -> high/h.h"}));
    // A sub-room listed above its folder may not include that folder.
    EXPECT_EQ(downwardIncludes(dir.path(), {"low/room", "low", "mid", "high"}),
              (QStringList{"low/room/r.cpp -> low/a.h", "mid/m.cpp -> high/h.h"}));
}

TEST(Layering, NoFolderOfTheTreeIncludesOneBelowIt)
{
    QFile readme(QStringLiteral(KORVA_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList folders = layoutFolders(QString::fromUtf8(readme.readAll()));
    ASSERT_GE(folders.size(), 10) << "README.md has no \"## Layout\" list";
    const QDir root(QStringLiteral(KORVA_SOURCE_DIR));
    for (const QString& folder : folders)
        EXPECT_TRUE(root.exists(folder)) << folder.toStdString() << " is on the map but not in the tree";

    // Every library of the tree sits in a folder of the map.
    QDirIterator lists(root.path(), {QStringLiteral("CMakeLists.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (lists.hasNext()) {
        const QString path = root.relativeFilePath(lists.next());
        if (path == QLatin1String("CMakeLists.txt") || path.startsWith(QLatin1String("build")))
            continue;
        QFile list(lists.filePath());
        ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
        if (list.readAll().contains("add_library(")) {
            EXPECT_TRUE(folderOf(path, folders)) << path.toStdString() << " is not on the map";
        }
    }

    const QStringList includes = downwardIncludes(root.path(), folders);
    EXPECT_TRUE(includes.isEmpty()) << includes.join(QLatin1Char('\n')).toStdString();
    const QStringList links = downwardLinks(root.path(), folders);
    EXPECT_TRUE(links.isEmpty()) << links.join(QLatin1Char('\n')).toStdString();
}
