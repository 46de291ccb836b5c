/*
 * Writes the bytes to the path in one step, and turns the writer's failure text into a FileError
 * that names the path.
 */
#include "export/file_commit.h"

#include "platform/errors.h"
#include "platform/whole_file_writing.h"

#include <QCoreApplication>

namespace kelvane {

void commitFile(const QString& path, const QByteArray& bytes) {
    const QString why = writeWholeFile(path, bytes);
    // An empty reason means the write succeeded.
    if (!why.isEmpty())
        throw FileError(QCoreApplication::translate("kelvane::FileCommit", "Cannot write %1: %2")
                            .arg(path, why));
}

} // namespace kelvane
