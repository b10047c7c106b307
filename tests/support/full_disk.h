#pragma once
// A folder whose file system is full, for tests of what a writer does when
// the disk fills: a small tmpfs mounted there and filled up, where this
// process may mount (root, as in CI); else, or when asked, a limit on the
// size of the files a process writes (RLIMIT_FSIZE, SIGXFSZ ignored, so that
// write() fails with EFBIG as it fails with ENOSPC on a full disk).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <sys/mount.h>
#include <sys/resource.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace korva::test {

class FullFolder {
public:
    enum class Kind { Tmpfs, SizeLimit };
    static constexpr rlim_t kLimit = 2048; // bytes a file may hold under the limit

    // `existing`: files written there before it fills (name -> bytes).
    FullFolder(const QString& path, Kind kind, const QList<std::pair<QString, QByteArray>>& existing = {})
        : path_(path), kind_(kind)
    {
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        if (kind == Kind::Tmpfs) {
            mounted_ = ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                               "size=1m,mode=0755") == 0;
            if (!mounted_)
                return;
        }
        for (const auto& [name, bytes] : existing) {
            QFile f(QDir(path).filePath(name));
            if (f.open(QIODevice::WriteOnly))
                f.write(bytes);
        }
        if (kind == Kind::Tmpfs)
            fill();
    }
    ~FullFolder()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
        QDir(path_).removeRecursively();
    }
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;

    // False when a tmpfs was asked for and this process may not mount.
    bool ready() const { return kind_ == Kind::SizeLimit || mounted_; }
    const QString& path() const { return path_; }
    QString filePath(const QString& name) const { return QDir(path_).filePath(name); }
    // The error of a write that does not fit.
    int error() const { return kind_ == Kind::Tmpfs ? ENOSPC : EFBIG; }

    // Runs `process` under the limit (nothing to do on a full tmpfs).
    void limit(QProcess& process) const
    {
        if (kind_ == Kind::SizeLimit)
            process.setChildProcessModifier([] { underLimit(); });
    }
    // This process under the limit while the object lives.
    class InThisProcess {
    public:
        explicit InThisProcess(const FullFolder& folder) : active_(folder.kind_ == Kind::SizeLimit)
        {
            if (!active_)
                return;
            ::getrlimit(RLIMIT_FSIZE, &saved_);
            previous_ = std::signal(SIGXFSZ, SIG_IGN);
            underLimit();
        }
        ~InThisProcess()
        {
            if (!active_)
                return;
            ::setrlimit(RLIMIT_FSIZE, &saved_);
            std::signal(SIGXFSZ, previous_);
        }
        InThisProcess(const InThisProcess&) = delete;
        InThisProcess& operator=(const InThisProcess&) = delete;

    private:
        bool active_;
        rlimit saved_{};
        void (*previous_)(int) = SIG_DFL;
    };

private:
    static void underLimit()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit r{};
        ::getrlimit(RLIMIT_FSIZE, &r);
        r.rlim_cur = kLimit;
        ::setrlimit(RLIMIT_FSIZE, &r);
    }
    // Every block taken, down to the last byte.
    void fill() const
    {
        const int fd = ::open(QFile::encodeName(filePath(QStringLiteral(".cheio"))).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        static const QByteArray chunk(65536, 'x');
        for (qsizetype size = chunk.size(); size > 0; size /= 2)
            while (::write(fd, chunk.constData(), std::size_t(size)) == size) {
            }
        ::close(fd);
    }

    QString path_;
    Kind kind_;
    bool mounted_ = false;
};

} // namespace korva::test
