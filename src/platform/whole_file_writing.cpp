/*
 * Writes bytes through OutputFile in the order open, write, commit, stopping at the first step
 * that returns a reason.
 */
#include "platform/whole_file_writing.h"

#include "platform/output_file.h"

namespace kelvane {

QString writeWholeFile(const QString& path, const QByteArray& bytes) {
    OutputFile file(path);
    QString why = file.open();
    if (why.isEmpty())
        why = file.write(bytes.constData(), bytes.size());
    if (why.isEmpty())
        why = file.commit();
    return why;
}

} // namespace kelvane
