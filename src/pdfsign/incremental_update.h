#pragma once
// A revision appended to a PDF: new and changed objects after the file's last byte, a
// cross-reference section for them that points back to the file's own (/Prev), and a
// trailer. The file's bytes stay as they are, so whatever signed them stays valid.
//
//   original bytes ... %%EOF        <- untouched
//   12 0 obj ... endobj             <- the revision's objects
//   xref / trailer (or an xref stream, when the file uses them)
//   startxref N %%EOF
#include <QByteArray>
#include <map>
#include <vector>

namespace kelvane {

// Where the file's newest cross-reference section is and what kind it is.
struct RevisionBase {
    qint64 fileSize = 0;
    qint64 previousXref = 0;
    bool xrefStream = false;
    bool endsWithLineEnd = true;
};

// Throws SigningRefused when the file has no readable startxref.
RevisionBase findRevisionBase(const QByteArray& file);

struct RevisionObject {
    int number = 0;
    int generation = 0;
    QByteArray body; // between "obj" and "endobj"
};

struct RevisionTrailer {
    int size = 0;       // one above the highest object number in use
    QByteArray entries; // "/Root 1 0 R /Info 2 0 R /ID [...]"
};

struct WrittenRevision {
    QByteArray bytes; // to append to the file
    // Where each object's body starts, counted from the start of the whole file.
    std::map<int, qint64> bodyOffsets;
};

WrittenRevision writeRevision(const RevisionBase& base, const std::vector<RevisionObject>& objects,
                              const RevisionTrailer& trailer);

} // namespace kelvane
