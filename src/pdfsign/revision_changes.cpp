/*
 * Decides whether later revisions of a signed PDF only added signatures. It reopens the signed
 * prefix strictly and compares every object that prefix had against the whole file. Objects whose
 * cross-reference entry is unchanged are skipped. The rest must either be rewritten identically or
 * be the catalog, the form, a page, a signature field or an array changed in the narrow ways a new
 * signature needs. Values are compared by their unparsed text, so references compare by number and
 * generation, and streams compare by their raw, still encoded bytes.
 */
#include "pdfsign/revision_changes.h"

#include "pdfsign/pdf_opening.h"

#include <set>

namespace kelvane {

namespace {

using Keys = std::set<std::string>;

// What a form gains when signatures are added to it (other signers also add the
// default resources and appearance that text fields would use).
const Keys kFormKeys = {"/Fields", "/SigFlags", "/DR", "/DA"};

// Type 1 entries match on file offset; any other type is compared as an object inside an object
// stream, by that stream's number and index.
bool sameEntry(const QPDFXRefEntry& a, const QPDFXRefEntry& b) {
    if (a.getType() != b.getType())
        return false;
    if (a.getType() == 1)
        return a.getOffset() == b.getOffset();
    return a.getObjStreamNumber() == b.getObjStreamNumber() &&
           a.getObjStreamIndex() == b.getObjStreamIndex();
}

std::string text(QPDFObjectHandle h) {
    return h.unparse();
}

bool isName(QPDFObjectHandle h, const char* name) {
    return h.isName() && h.getName() == name;
}

bool isSignatureField(QPDFObjectHandle h) {
    if (!h.isDictionary())
        return false;
    if (isName(h.getKey("/FT"), "/Sig"))
        return true;
    QPDFObjectHandle parent = h.getKey("/Parent");
    return parent.isDictionary() && isName(parent.getKey("/FT"), "/Sig");
}

// Every key in either dictionary must be unchanged or allowed; when before is no dictionary, every
// key of after counts as changed, so all of them must be allowed.
bool changedOnly(QPDFObjectHandle before, QPDFObjectHandle after, const Keys& allowed) {
    Keys keys;
    if (before.isDictionary())
        keys = before.getKeys();
    for (const std::string& k : after.getKeys())
        keys.insert(k);
    for (const std::string& k : keys) {
        const bool same = before.isDictionary() && text(before.getKey(k)) == text(after.getKey(k));
        if (!same && !allowed.count(k))
            return false;
    }
    return true;
}

// The array kept every item in place and only gained signature fields at its end.
bool onlyAddsSignatures(QPDFObjectHandle before, QPDFObjectHandle after) {
    // An array that is absent or no longer an array afterwards passes only if before had no items
    // to lose.
    if (!after.isArray())
        return !before.isArray() || before.getArrayNItems() == 0;
    const int kept = before.isArray() ? before.getArrayNItems() : 0;
    if (after.getArrayNItems() < kept)
        return false;
    for (int i = 0; i < kept; ++i)
        if (text(before.getArrayItem(i)) != text(after.getArrayItem(i)))
            return false;
    for (int i = kept; i < after.getArrayNItems(); ++i)
        if (!isSignatureField(after.getArrayItem(i)))
            return false;
    return true;
}

bool formChange(QPDFObjectHandle before, QPDFObjectHandle after) {
    // With no form afterwards, only a form that was not there before passes; a form new in this
    // revision has its /Fields checked against null, so every field in it must be a signature.
    if (!after.isDictionary())
        return !before.isDictionary();
    return changedOnly(before, after, kFormKeys) &&
           onlyAddsSignatures(before.isDictionary() ? before.getKey("/Fields")
                                                    : QPDFObjectHandle::newNull(),
                              after.getKey("/Fields"));
}

bool catalogChange(QPDFObjectHandle before, QPDFObjectHandle after) {
    // /DSS: validation data that long-term signatures add after signing.
    return changedOnly(before, after, {"/AcroForm", "/DSS"}) &&
           formChange(before.getKey("/AcroForm"), after.getKey("/AcroForm"));
}

bool pageChange(QPDFObjectHandle before, QPDFObjectHandle after) {
    return changedOnly(before, after, {"/Annots"}) &&
           onlyAddsSignatures(before.getKey("/Annots"), after.getKey("/Annots"));
}

bool sameContent(QPDFObjectHandle before, QPDFObjectHandle after) {
    if (before.isStream() != after.isStream())
        return false;
    if (!before.isStream())
        return text(before) == text(after);
    if (text(before.getDict()) != text(after.getDict()))
        return false;
    const std::shared_ptr<Buffer> a = before.getRawStreamData(), b = after.getRawStreamData();
    return a->getSize() == b->getSize() &&
           std::equal(a->getBuffer(), a->getBuffer() + a->getSize(), b->getBuffer());
}

bool allowedChange(QPDF& latest, QPDFObjGen og, QPDFObjectHandle before, QPDFObjectHandle after) {
    // An object rewritten with the same text, or a stream with the same dictionary and raw bytes,
    // counts as unchanged whatever its type.
    if (sameContent(before, after))
        return true;
    // Every other stream change, page content included, is refused.
    if (before.isStream() || after.isStream())
        return false;
    if (latest.getRoot().getObjGen() == og)
        return catalogChange(before, after);
    QPDFObjectHandle form = latest.getRoot().getKey("/AcroForm");
    if (form.isIndirect() && form.getObjGen() == og)
        return formChange(before, after);
    // A page is recognised by the /Type of its new version.
    if (after.isDictionary() && isName(after.getKey("/Type"), "/Page"))
        return pageChange(before, after);
    if (isSignatureField(before) && after.isDictionary())
        return changedOnly(before, after, {"/V", "/AP"});
    // Reached, for instance, by a /Fields or /Annots array held as its own indirect object.
    if (before.isArray() && after.isArray())
        return onlyAddsSignatures(before, after);
    return false;
}

} // namespace

bool onlySignaturesAddedAfter(const QByteArray& file, qint64 signedEnd, QPDF& latest) {
    const QByteArray earlier = file.left(signedEnd);
    QPDF revision;
    try {
        // A prefix that does not end where a revision ends will not open without repair, and any
        // failure to open counts as changed.
        openPdfBytes(revision, earlier, QStringLiteral("signed revision"), PdfPurpose::Checking);
    } catch (const std::exception&) {
        return false;
    }
    const std::map<QPDFObjGen, QPDFXRefEntry> now = latest.getXRefTable();
    for (const auto& [og, entry] : revision.getXRefTable()) {
        const auto later = now.find(og);
        // An object the signed revision had that the latest table lacks counts as a change.
        if (later == now.end())
            return false;
        if (sameEntry(entry, later->second))
            continue;
        if (!allowedChange(latest, og, revision.getObject(og), latest.getObject(og)))
            return false;
    }
    return true;
}

} // namespace kelvane
