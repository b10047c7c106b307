#pragma once
// A file written whole or not at all. The bytes go to a part file beside the
// target (".NAME.part-PID"); commit() flushes and syncs it and renames it over
// the target, so that a reader sees the old file or the complete new one and
// never half of either. Every failure is a std::runtime_error with the
// system's reason ("No space left on device"); a part file not committed is
// removed, and those of runs that were killed are removed by the next
// OutputFile for the same target.
//
//   OutputFile file(path);                 // refuses a device, a folder, a link
//   file.write(bytes, size);               // or: QPdfWriter writer(&file.device());
//   file.commit();                         // or: a writer that opens file.partPath()
//
// A target that exists must be a regular file: a device or a FIFO would be
// replaced by a file of ours, a folder cannot be, and a symbolic link is
// refused as well, even to a regular file, because the rename would replace
// the link itself, and following it would let whoever may make a link in a
// shared output folder point a run (cron's, as root) at any file at all.

#include <QString>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

class QIODevice;

namespace korva::report {

class OutputFile {
public:
    // Checks the target, removes the part files of dead runs for it and
    // makes this run's own; the rights are those of the file it replaces.
    explicit OutputFile(const QString& path);
    ~OutputFile(); // removes the part file unless committed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    const QString& path() const { return path_; }
    // For a writer that opens the file by its name; its bytes count as long
    // as it writes into the same file (it may truncate it, not replace it).
    const QString& partPath() const { return partPath_; }

    // Appends bytes (buffered); throws on the first failure.
    void write(const char* data, std::size_t size);
    // The part file as a device for writers that take one (QPdfWriter,
    // QImageWriter): a failed write returns -1 there and makes commit() throw.
    QIODevice& device();

    // Flush, fsync, close, rename over the target, sync the folder. Throws
    // when any of them, or an earlier write, failed; the target then stays
    // as it was. Once only.
    void commit();

    // What the constructor refuses, for a caller that checks before its
    // work starts: throws when `path` exists and is not a regular file, or
    // is new and its folder is missing or not writable.
    static void checkTarget(const QString& path);

private:
    class Device;
    friend class Device;
    bool append(const char* data, std::size_t size); // false: error_ set
    bool flushBuffer();
    bool writeAll(const char* data, std::size_t size);
    [[noreturn]] void fail(int error) const;

    QString path_;
    QString partPath_;
    int fd_ = -1;
    int error_ = 0; // errno of the first failed write
    bool committed_ = false;
    std::vector<char> buffer_;
    std::unique_ptr<Device> device_;
};

// The name of this process's part file for a target named `targetName`
// (".NAME.part-PID"; "-2", "-3"... follow for more at the same time).
QString partFileName(const QString& targetName);
// True when `entry` (a name in the target's folder) is a part file for
// `targetName` of a process no longer running: ".NAME.part-PID[-N]", or the
// ".NAME.PID-N.part" of earlier versions.
bool isDeadRunPart(const QString& entry, const QString& targetName);

// Syncs a folder, so that the names renamed into it survive a crash.
void syncFolder(const QString& path);

// "Não foi possível gravar o arquivo PATH: REASON".
std::runtime_error unwritableFile(const QString& path, const QString& reason);
// The same with the system's text for `error` (an errno value).
std::runtime_error unwritableFile(const QString& path, int error);

} // namespace korva::report
