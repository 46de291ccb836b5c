#pragma once
// Writing a finished file in one step through OutputFile (platform/output_file.h): a
// temporary file beside the target replaces it only when all of the bytes are on disk;
// "-" is standard output, a device is written into, a symbolic link is refused. A full
// disk or a folder that cannot be written leaves no partial file behind.
#include <QByteArray>
#include <QString>

namespace kelvane {

// Throws FileError ("Cannot write <path>: <cause>", the cause as the system gives it).
void commitFile(const QString& path, const QByteArray& bytes);

} // namespace kelvane
