#pragma once
// Writing a whole file so that a failure leaves the previous one as it was and says why.
#include <QByteArray>
#include <QString>

namespace kelvane {

// Writes bytes to path as OutputFile (output_file.h) does: standard output for "-",
// into a device or FIFO directly, never through a symbolic link, otherwise through a
// temporary file in the same folder that replaces the target only once it is complete.
// Returns an empty text when it was written, otherwise the system's reason ("No space
// left on device", "Permission denied") or why the target was refused.
QString writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace kelvane
