/*
 * Writes a file through a part file in the target's folder and puts it in place by rename. The
 * constructor checks the target, clears leftovers and opens the part file. Bytes from write() and
 * from the Device both pass through append(), which gathers small blocks and hands them to
 * writeAll(). The first failed write leaves its errno in error_, which blocks later appends and
 * makes commit() throw. Once commit() has closed the descriptor, fd_ is -1 and further writes are
 * refused.
 */
#include "report_engine/output_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>
#include <utility>

namespace korva::report {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("é uma pasta");
    if (S_ISLNK(mode))
        return QStringLiteral("é um link simbólico");
    if (S_ISFIFO(mode))
        return QStringLiteral("é um FIFO");
    if (S_ISSOCK(mode))
        return QStringLiteral("é um socket");
    return QStringLiteral("é um dispositivo");
}

bool processAlive(qint64 pid)
{
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    // Signal 0 sends nothing and only asks whether the process exists; EPERM means that it does,
    // but under another user.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

void removeDeadParts(const QFileInfo& target)
{
    const QDir folder = target.absoluteDir();
    const QStringList entries = folder.entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries)
        if (isDeadRunPart(entry, target.fileName()))
            ::unlink(encoded(folder.filePath(entry)).constData());
}

} // namespace

QString partFileName(const QString& targetName)
{
    return QStringLiteral(".%1.part-%2").arg(targetName).arg(::getpid());
}

bool isDeadRunPart(const QString& entry, const QString& targetName)
{
    const QString prefix = QStringLiteral(".") + targetName + QLatin1Char('.');
    if (!entry.startsWith(prefix))
        return false;
    // For target "a.pdf", ".a.pdf.part-123-2" leaves "part-123-2" and gives 123 in group 1;
    // ".a.pdf.123-4.part" gives it in group 2.
    static const QRegularExpression pattern(QStringLiteral("^(?:part-(\\d+)(?:-\\d+)?|(\\d+)-\\d+\\.part)$"));
    const QRegularExpressionMatch m = pattern.match(QStringView(entry).mid(prefix.size()));
    if (!m.hasMatch())
        return false;
    return !processAlive((m.captured(1).isEmpty() ? m.captured(2) : m.captured(1)).toLongLong());
}

std::runtime_error unwritableFile(const QString& path, const QString& reason)
{
    return std::runtime_error(
        QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, reason).toStdString());
}

std::runtime_error unwritableFile(const QString& path, int error)
{
    return unwritableFile(path, QString::fromLocal8Bit(std::strerror(error)));
}

class OutputFile::Device : public QIODevice {
public:
    explicit Device(OutputFile& file) : file_(file) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (file_.append(data, std::size_t(size)))
            return size;
        setErrorString(QString::fromLocal8Bit(std::strerror(file_.error_)));
        return -1;
    }

private:
    OutputFile& file_;
};

void OutputFile::checkTarget(const QString& path)
{
    struct stat st {};
    if (::lstat(encoded(path).constData(), &st) != 0) {
        if (errno != ENOENT)
            throw unwritableFile(path, errno);
        // A new file: its folder must take it.
        if (::access(encoded(QFileInfo(path).absolutePath()).constData(), W_OK | X_OK) != 0)
            throw unwritableFile(path, errno);
        return;
    }
    if (!S_ISREG(st.st_mode))
        throw unwritableFile(path, QStringLiteral("%1, não um arquivo comum").arg(kindOf(st.st_mode)));
}

OutputFile::OutputFile(const QString& path) : path_(path)
{
    checkTarget(path);
    const QFileInfo target(path);
    removeDeadParts(target);
    struct stat old {};
    const bool replaces = ::stat(encoded(path).constData(), &old) == 0;
    const QString stem = target.absoluteDir().filePath(partFileName(target.fileName()));
    for (int n = 1; fd_ < 0; ++n) {
        partPath_ = n == 1 ? stem : QStringLiteral("%1-%2").arg(stem).arg(n);
        // O_EXCL fails on a name already there, so two OutputFiles of one process on the same
        // target don't share a part file: the second gets "-2".
        fd_ = ::open(encoded(partPath_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST)
            throw unwritableFile(path, errno);
    }
    // The umask trims the rights asked for in open(), but not those set by fchmod: a replaced 0664
    // file stays 0664. The mask leaves out the setuid, setgid and sticky bits.
    if (replaces)
        ::fchmod(fd_, old.st_mode & 0777);
    buffer_.reserve(kBufferSize);
}

OutputFile::~OutputFile()
{
    device_.reset();
    if (fd_ >= 0)
        ::close(fd_);
    if (!committed_)
        ::unlink(encoded(partPath_).constData());
}

bool OutputFile::writeAll(const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0) {
            // A signal that came before any byte was written is no failure; a short write just
            // moves data on by n.
            if (errno == EINTR)
                continue;
            error_ = errno;
            return false;
        }
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

bool OutputFile::flushBuffer()
{
    const bool ok = writeAll(buffer_.data(), buffer_.size());
    buffer_.clear();
    return ok;
}

bool OutputFile::append(const char* data, std::size_t size)
{
    if (error_ || fd_ < 0)
        return false;
    // Held bytes go out first to keep the order: with 60000 held, 10000 more would exceed 65536,
    // so the 60000 are written and the 10000 start a new buffer. A block of 65536 or more skips
    // the buffer.
    if (buffer_.size() + size > kBufferSize && !flushBuffer())
        return false;
    if (size >= kBufferSize)
        return writeAll(data, size);
    buffer_.insert(buffer_.end(), data, data + size);
    return true;
}

void OutputFile::fail(int error) const { throw unwritableFile(path_, error); }

void OutputFile::write(const char* data, std::size_t size)
{
    if (fd_ < 0)
        throw std::logic_error("arquivo já gravado");
    if (!append(data, size))
        fail(error_);
}

QIODevice& OutputFile::device()
{
    if (!device_)
        device_ = std::make_unique<Device>(*this);
    return *device_;
}

void OutputFile::commit()
{
    if (fd_ < 0)
        throw std::logic_error("arquivo já gravado");
    if (!error_)
        flushBuffer();
    if (error_)
        fail(error_);
    // The data must be on disk before the rename, or a crash could leave the target's name on an
    // incomplete file.
    if (::fsync(fd_) != 0)
        fail(errno);
    // fd_ becomes -1 even when close fails, so that the destructor doesn't close the same number a
    // second time.
    if (::close(std::exchange(fd_, -1)) != 0)
        fail(errno);
    if (::rename(encoded(partPath_).constData(), encoded(path_).constData()) != 0)
        fail(errno);
    // Set before the folder sync, which may throw: the part name is gone by now, and the
    // destructor has nothing to remove.
    committed_ = true;
    syncFolder(QFileInfo(path_).absolutePath());
}

void syncFolder(const QString& path)
{
    const int folder = ::open(encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        throw unwritableFile(path, errno);
    // EINVAL comes from file systems that cannot sync a folder and counts as done. The value is
    // saved before close() can change errno.
    const int synced = ::fsync(folder) == 0 || errno == EINVAL ? 0 : errno;
    ::close(folder);
    if (synced)
        throw unwritableFile(path, synced);
}

} // namespace korva::report
