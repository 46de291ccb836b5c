#pragma once
// Writing a finished file in one step: the bytes go to a temporary file beside the
// target, which replaces the target only when all of them are on disk. A full disk or a
// folder that cannot be written leaves no partial file behind.
#include <QByteArray>
#include <QString>

namespace kelvane {

// Throws FileError ("Cannot write <path>: <cause>", the cause as the system gives it).
void commitFile(const QString& path, const QByteArray& bytes);

} // namespace kelvane
