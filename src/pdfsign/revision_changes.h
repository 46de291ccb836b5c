#pragma once
// What the revisions appended after a signed one changed (within this folder). Adding a
// signature changes the catalog's form, a page's annotations and the form's field list;
// anything else (a page's content, a font, an annotation that is not a signature) is a
// change to the signed document.
#include <QByteArray>
#include <qpdf/QPDF.hh>

namespace kelvane {

// Whether everything that the bytes after the first signedEnd bytes of file change is the
// addition of signatures. latest is file opened whole. A signedEnd that is no revision's
// end counts as changed.
bool onlySignaturesAddedAfter(const QByteArray& file, qint64 signedEnd, QPDF& latest);

} // namespace kelvane
