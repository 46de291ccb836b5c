#include "platform/output_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvane {

namespace {

constexpr mode_t kNewFileMode = 0666; // narrowed by the user's umask, as any new file
constexpr int kTemporaryNameTries = 100;

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

bool newOutputsFlushLater = false;

// The descriptor a name stands for: "-", /dev/stdout, /dev/stderr, /dev/fd/N and
// /proc/self/fd/N are the process's own, written as they are whatever they lead to (a
// shell's redirection to a file included). -1 for any other name.
int descriptorOf(const QString& path) {
    if (path == QLatin1String(kStandardOutputName) || path == QLatin1String("/dev/stdout"))
        return STDOUT_FILENO;
    if (path == QLatin1String("/dev/stderr"))
        return STDERR_FILENO;
    for (const char* prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        if (!path.startsWith(QLatin1String(prefix)))
            continue;
        bool ok = false;
        const int fd = path.mid(int(std::strlen(prefix))).toInt(&ok);
        if (ok && fd >= 0)
            return fd;
    }
    return -1;
}

// What an existing name is, as far as writing an output to it goes.
enum class TargetKind { Missing, Regular, Stream, Link, Folder, Other, Unreadable };

struct Target {
    TargetKind kind = TargetKind::Missing;
    struct stat info {};
    int error = 0; // for Unreadable
};

bool isStream(mode_t mode) {
    return S_ISCHR(mode) || S_ISFIFO(mode);
}

Target targetOf(const QByteArray& name) {
    Target t;
    if (::lstat(name.constData(), &t.info) != 0) {
        t.kind = errno == ENOENT ? TargetKind::Missing : TargetKind::Unreadable;
        t.error = errno;
        return t;
    }
    if (S_ISLNK(t.info.st_mode)) {
        // A link to a device or a FIFO cannot lead anything to be replaced.
        struct stat to {};
        if (::stat(name.constData(), &to) == 0 && isStream(to.st_mode)) {
            t.kind = TargetKind::Stream;
            t.info = to;
        } else {
            t.kind = TargetKind::Link;
        }
    } else if (S_ISREG(t.info.st_mode)) {
        t.kind = TargetKind::Regular;
    } else if (isStream(t.info.st_mode)) {
        t.kind = TargetKind::Stream;
    } else if (S_ISDIR(t.info.st_mode)) {
        t.kind = TargetKind::Folder;
    } else {
        t.kind = TargetKind::Other; // a block device or a socket
    }
    return t;
}

QString refusalOf(const Target& t, const QString& path) {
    switch (t.kind) {
    case TargetKind::Link:
        return QCoreApplication::translate(
                   "kelvane::OutputFile",
                   "%1 is a symbolic link; an output is not written through a link")
            .arg(path);
    case TargetKind::Folder:
        return QCoreApplication::translate("kelvane::OutputFile", "%1 is a folder").arg(path);
    case TargetKind::Other:
        return QCoreApplication::translate("kelvane::OutputFile",
                                           "%1 is not a regular file and cannot take an output")
            .arg(path);
    case TargetKind::Unreadable:
        return systemReason(t.error);
    default:
        return {};
    }
}

bool sameIdentity(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

void deferFlushOfNewOutputs() {
    newOutputsFlushLater = true;
}

QString flushOutputFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return systemReason(errno);
    const int synced = ::syncfs(fd);
    const int syncError = errno;
    ::close(fd);
    return synced == 0 ? QString() : systemReason(syncError);
}

bool isStandardOutput(const QString& path) {
    return descriptorOf(path) == STDOUT_FILENO;
}

QString outputRefusal(const QString& path, const QStringList& inputs) {
    if (descriptorOf(path) >= 0)
        return {};
    const Target t = targetOf(QFile::encodeName(path));
    if (const QString why = refusalOf(t, path); !why.isEmpty())
        return why;
    if (t.kind != TargetKind::Regular)
        return {};
    for (const QString& input : inputs) {
        struct stat in {};
        if (!input.isEmpty() && ::stat(QFile::encodeName(input).constData(), &in) == 0 &&
            sameIdentity(in, t.info))
            return QCoreApplication::translate(
                       "kelvane::OutputFile",
                       "%1 is also an input of this command; choose another output")
                .arg(path);
    }
    return {};
}

OutputFile::OutputFile(QString path) : path_(std::move(path)) {}

OutputFile::~OutputFile() {
    discard();
}

QString OutputFile::open() {
    if (const int fd = descriptorOf(path_); fd >= 0) {
        fd_ = fd;
        return {};
    }
    const Target t = targetOf(QFile::encodeName(path_));
    if (const QString why = refusalOf(t, path_); !why.isEmpty())
        return why;
    if (t.kind == TargetKind::Stream)
        return openDirect(O_WRONLY | O_NOCTTY | O_CLOEXEC);
    replaces_ = t.kind == TargetKind::Regular;
    return openTemporary(replaces_ ? int(t.info.st_mode & 07777) : -1);
}

QString OutputFile::openDirect(int flags) {
    do
        fd_ = ::open(QFile::encodeName(path_).constData(), flags);
    while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0)
        return systemReason(errno);
    ownsDescriptor_ = true;
    return {};
}

// A new name beside the target, made with O_EXCL so that nothing already there (a link
// planted in the folder) is opened.
QString OutputFile::openTemporary(int keepMode) {
    const QFileInfo info(path_);
    const QString stem = info.dir().filePath(QStringLiteral(".%1.").arg(info.fileName()));
    for (int i = 0; i < kTemporaryNameTries; ++i) {
        const QByteArray name =
            QFile::encodeName(stem + QString::number(QRandomGenerator::global()->generate(), 36));
        const int fd =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return systemReason(errno);
        fd_ = fd;
        ownsDescriptor_ = true;
        temporary_ = name;
        // A replaced file keeps who may read it.
        if (keepMode >= 0)
            ::fchmod(fd, mode_t(keepMode));
        return {};
    }
    return systemReason(EEXIST);
}

QString OutputFile::write(const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, std::size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const QString why = systemReason(n < 0 ? errno : ENOSPC);
            discard();
            return why;
        }
        data += n;
        size -= n;
    }
    return {};
}

QString OutputFile::commit() {
    if (temporary_.isEmpty()) { // a stream: every byte is written already
        if (ownsDescriptor_ && ::close(fd_) != 0 && errno != EINTR) {
            fd_ = -1;
            return systemReason(errno);
        }
        fd_ = -1;
        ownsDescriptor_ = false;
        return {};
    }
    // A disk that takes the bytes late (a network folder) says so at the sync or close.
    const bool flushNow = replaces_ || !newOutputsFlushLater;
    if (flushNow && ::fdatasync(fd_) != 0 && errno != EINVAL && errno != EROFS) {
        const QString why = systemReason(errno);
        discard();
        return why;
    }
    const int closed = ::close(fd_);
    const int closeError = errno;
    fd_ = -1;
    ownsDescriptor_ = false;
    if (closed != 0 && closeError != EINTR) {
        discard();
        return systemReason(closeError);
    }
    // rename() replaces a link planted since the check, never what it leads to.
    if (::rename(temporary_.constData(), QFile::encodeName(path_).constData()) != 0) {
        const QString why = systemReason(errno);
        discard();
        return why;
    }
    temporary_.clear();
    return {};
}

void OutputFile::discard() {
    if (ownsDescriptor_ && fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    ownsDescriptor_ = false;
    if (!temporary_.isEmpty())
        ::unlink(temporary_.constData());
    temporary_.clear();
}

} // namespace kelvane
