#pragma once
// Where a command's output goes, and writing it there without harm to anything else:
//  - "-" (and /dev/stdout, /dev/fd/N) is the process's own standard output or descriptor;
//  - a target that exists and is not a regular file (/dev/null, /dev/full, a FIFO, a
//    terminal) is written into directly and never replaced, also when a link leads to it;
//    a folder, a block device or a socket is refused;
//  - a symbolic link to anything else is refused: an output never goes through a link it
//    did not make, since the link may lead out of the folder the user meant;
//  - anything else goes to a temporary file beside the target, renamed over it once all
//    of the bytes are on disk, so that a full disk leaves no cut file behind.
// Errors are the system's own words ("No space left on device"), never "Unknown error".
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kelvane {

// The output name that means standard output.
inline constexpr char kStandardOutputName[] = "-";

// True for "-" and the names of the process's own descriptors (/dev/stdout, /dev/fd/1).
bool isStandardOutput(const QString& path);

// Empty when path may take an output; otherwise why not, ready to show ("x.png is a
// symbolic link; ..."). inputs are the files the command reads: an output that is one of
// them (by file identity, so hard links and other spellings count) is refused.
QString outputRefusal(const QString& path, const QStringList& inputs = {});

// Work that writes many new files (a batch) would spend most of its time waiting for
// each file's own flush to the disk. Once this is called, the process commits a file that
// did not exist before without that flush: nothing older can be lost with it, and
// flushOutputFolder() makes them all durable at once. A file that replaces another is
// still flushed before it takes the other's place.
void deferFlushOfNewOutputs();

// Flushes the file system that holds folder (with every output committed there, by any
// process). Empty on success, otherwise the system's reason.
QString flushOutputFolder(const QString& folder);

// One output written in pieces (a PDF as the writer produces it). Every call returns an
// empty text on success, otherwise the reason; after a failure the target is as it was.
class OutputFile {
public:
    explicit OutputFile(QString path);
    ~OutputFile(); // an output never committed is removed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    QString open();
    QString write(const char* data, qint64 size);
    QString commit();
    const QString& path() const { return path_; }

private:
    QString openTemporary(int keepMode);
    QString openDirect(int flags);
    void discard();

    QString path_;
    int fd_ = -1;
    bool ownsDescriptor_ = false;
    QByteArray temporary_;  // empty when writing into the target itself
    bool replaces_ = false; // the target is an existing regular file
};

} // namespace kelvane
