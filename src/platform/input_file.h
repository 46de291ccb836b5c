#pragma once
// Opening a file that a reader is about to take in. Only a regular file is read: a
// device (/dev/zero, /dev/urandom) has no end, and a FIFO waits for a writer that may
// never come; a link to either is the same. The file is opened without waiting, then
// looked at, so that what is read is what was checked.
#include <QFile>
#include <QString>

namespace kelvane {

// Opens path into file for reading. Returns an empty text when it is open, otherwise
// why not: the system's reason, or "not a regular file" for a device, a FIFO or a folder.
QString openRegularFile(const QString& path, QFile& file);

} // namespace kelvane
