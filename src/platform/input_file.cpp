/*
 * Opens a path for reading only when it names a regular file, returning an empty string on success
 * or the reason otherwise. The descriptor is opened without blocking, checked with fstat on that
 * same descriptor, made blocking again, and then handed to the QFile.
 */
#include "platform/input_file.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvane {

QString openRegularFile(const QString& path, QFile& file) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for its writer.
    int fd = -1;
    do
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return QCoreApplication::translate("kelvane::InputFile", "not a regular file");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.setFileName(path);
    // If QFile fails to take the descriptor, it is closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return {};
}

} // namespace kelvane
