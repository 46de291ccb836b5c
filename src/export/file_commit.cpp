#include "export/file_commit.h"

#include "platform/errors.h"

#include <QSaveFile>

namespace kelvane {

void commitFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    auto fail = [&] {
        return FileError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
    };
    if (!file.open(QIODevice::WriteOnly))
        throw fail();
    if (file.write(bytes) != bytes.size()) {
        const FileError e = fail();
        file.cancelWriting();
        throw e;
    }
    if (!file.commit())
        throw fail();
}

} // namespace kelvane
