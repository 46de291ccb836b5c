#pragma once
// qpdf's objects written out as PDF text for an appended revision (within this folder).
// Objects already in the file keep their numbers; objects made for the revision get the
// numbers after the file's last one, in the order they are first referenced.
#include <QByteArray>
#include <deque>
#include <map>
#include <qpdf/QPDFObjectHandle.hh>

namespace kelvane {

class RevisionNumbers {
public:
    // Objects qpdf numbers firstMadeId and above were made for the revision; they are
    // renumbered from firstFree (the file's /Size) on.
    RevisionNumbers(int firstMadeId, int firstFree) : firstMade_(firstMadeId), next_(firstFree) {}

    bool isMade(QPDFObjectHandle h) const { return h.getObjectID() >= firstMade_; }
    // The number an indirect object has in the written file; a made object met for the
    // first time is queued to be written.
    int numberOf(QPDFObjectHandle h);
    // Made objects referenced but not written yet, in the order of their numbers.
    std::deque<QPDFObjectHandle>& pending() { return pending_; }
    int nextFree() const { return next_; }

private:
    int firstMade_;
    int next_;
    std::map<QPDFObjGen, int> made_;
    std::deque<QPDFObjectHandle> pending_;
};

// The object's value as PDF text: references as "n g R" with the revision's numbers.
QByteArray objectText(QPDFObjectHandle h, RevisionNumbers& numbers);

// An indirect object's body (what stands between "obj" and "endobj"): for a stream its
// dictionary with the right /Length and its data as stored (still compressed).
QByteArray objectBody(QPDFObjectHandle h, RevisionNumbers& numbers);

} // namespace kelvane
