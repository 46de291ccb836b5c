#include "platform/whole_file_writing.h"

#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace kelvane {

namespace {

// Qt's text for a failed write or flush is often only "Unknown error"; the errno of the
// call that failed says what the user can act on. It is taken right after that call,
// before anything else can change it.
QString failureReason(int error, const QSaveFile& file) {
    if (error != 0)
        return QString::fromLocal8Bit(std::strerror(error));
    return file.errorString();
}

} // namespace

QString writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered: a buffered write that the disk takes only in part would be flushed
    // at commit() without notice and the target replaced by a cut file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const QString why = failureReason(errno, file);
        file.cancelWriting();
        return why;
    }
    errno = 0;
    if (!file.commit())
        return failureReason(errno, file);
    return {};
}

} // namespace kelvane
