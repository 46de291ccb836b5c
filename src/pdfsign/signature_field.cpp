/*
 * Adds one signature field to a document held in qpdf, without writing it out. addSignatureField
 * checks the page number, picks a free field name, makes an empty indirect signature dictionary
 * and builds the seal's appearance. widget then merges field and widget into one indirect
 * annotation that points at that dictionary. The annotation is appended to the form's /Fields and
 * the page's /Annots, creating /AcroForm or either array when missing, and /SigFlags gains bits 1
 * and 2. ChangedObjects collects, once each, the indirect objects these edits altered, so the
 * caller can rewrite them in an incremental revision.
 */
#include "pdfsign/signature_field.h"

#include "pdfsign/sign_errors.h"
#include "pdfstamp/pdf_reading.h"

#include <QCoreApplication>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <set>

namespace kelvane {

namespace {

// /SigFlags: signatures exist (1) and the file must only be appended to (2).
constexpr int kSignaturesAppendOnly = 3;
// /F 4: the widget prints.
constexpr int kPrintFlag = 4;
// Default names run from Signature1 to Signature9999; when all are taken, chooseName refuses.
constexpr int kMaxDefaultNames = 10000;
constexpr double kMmPerCm = 10.0;

// Records the indirect object that holds a changed value: the value itself when it is
// indirect, else the object it sits in.
class ChangedObjects {
public:
    // QPDFObjGen identifies an object by number and generation. Only a first insertion adds to
    // list_, so an object lands once even when several edits touch it, as when /Fields is a direct
    // array inside /AcroForm.
    void add(QPDFObjectHandle owner) {
        if (seen_.insert(owner.getObjGen()).second)
            list_.push_back(owner);
    }
    std::vector<QPDFObjectHandle> list() const { return list_; }

private:
    std::set<QPDFObjGen> seen_;
    std::vector<QPDFObjectHandle> list_;
};

// The dictionary or array under key in holder (made when missing) and the indirect object
// a change to it must rewrite.
std::pair<QPDFObjectHandle, QPDFObjectHandle>
member(QPDFObjectHandle holder, QPDFObjectHandle holderOwner, const std::string& key, bool array) {
    // A missing member, or one of the wrong type, is replaced in holder by a new direct one, so
    // holder's owner must be rewritten. An existing indirect member is its own owner, since
    // editing it leaves holder's text alone. A direct member is written out as part of
    // holderOwner.
    QPDFObjectHandle value = holder.getKey(key);
    if (array ? !value.isArray() : !value.isDictionary()) {
        value = array ? QPDFObjectHandle::newArray() : QPDFObjectHandle::newDictionary();
        holder.replaceKey(key, value);
        return {value, holderOwner};
    }
    return {value, value.isIndirect() ? value : holderOwner};
}

std::set<QString> fieldNames(QPDF& pdf) {
    std::set<QString> names;
    QPDFAcroFormDocumentHelper form(pdf);
    for (QPDFFormFieldObjectHelper& field : form.getFormFields())
        names.insert(QString::fromStdString(field.getFullyQualifiedName()));
    return names;
}

// Names compare as fully qualified names. A wanted name that collides is refused, not altered,
// while an empty one takes the lowest free SignatureN.
QString chooseName(QPDF& pdf, const QString& wanted) {
    const std::set<QString> taken = fieldNames(pdf);
    if (!wanted.isEmpty()) {
        if (taken.count(wanted))
            throw SigningRefused(QCoreApplication::translate(
                                     "kelvane::SignatureField",
                                     "The PDF already has a field named %1; choose another --name")
                                     .arg(wanted));
        return wanted;
    }
    for (int n = 1; n < kMaxDefaultNames; ++n) {
        const QString name = QStringLiteral("Signature%1").arg(n);
        if (!taken.count(name))
            return name;
    }
    throw SigningRefused(QCoreApplication::translate(
        "kelvane::SignatureField", "The PDF has too many fields to name another"));
}

QPDFObjectHandle widget(QPDF& pdf, const QString& name, QPDFObjectHandle page,
                        const SignatureAppearance& look, QPDFObjectHandle value) {
    // Field and widget share this dictionary: /FT, /T and /V are field keys, while /Type,
    // /Subtype, /F, /Rect, /P and /AP are annotation keys.
    QPDFObjectHandle w = QPDFObjectHandle::newDictionary();
    w.replaceKey("/Type", QPDFObjectHandle::newName("/Annot"));
    w.replaceKey("/Subtype", QPDFObjectHandle::newName("/Widget"));
    w.replaceKey("/FT", QPDFObjectHandle::newName("/Sig"));
    w.replaceKey("/T", QPDFObjectHandle::newUnicodeString(name.toStdString()));
    w.replaceKey("/F", QPDFObjectHandle::newInteger(kPrintFlag));
    // With y up, rect.top() is the lower edge and rect.bottom() the upper, matching a PDF
    // rectangle's lower-left then upper-right order.
    w.replaceKey("/Rect",
                 QPDFObjectHandle::newFromRectangle(
                     {look.rect.left(), look.rect.top(), look.rect.right(), look.rect.bottom()}));
    w.replaceKey("/P", page);
    QPDFObjectHandle ap = QPDFObjectHandle::newDictionary();
    ap.replaceKey("/N", look.form);
    w.replaceKey("/AP", ap);
    w.replaceKey("/V", value);
    // Made indirect so that /Fields and /Annots can both refer to this one object.
    return pdf.makeIndirectObject(w);
}

} // namespace

AddedField addSignatureField(QPDF& pdf, const FieldRequest& request) {
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    // Pages count from 1, so 0 and negative numbers are refused just like pages past the end.
    if (request.page < 1 || request.page > int(pages.size()))
        throw SigningRefused(
            QCoreApplication::translate("kelvane::SignatureField",
                                        "There is no page %1: the PDF has %2 pages")
                .arg(request.page)
                .arg(pages.size()));
    QPDFPageObjectHelper& page = pages[size_t(request.page - 1)];
    AddedField added;
    added.name = chooseName(pdf, request.name);
    // The signer writes this dictionary's text itself: it holds the byte range and the
    // hole for the signature, filled in once the file's bytes are known.
    added.value = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());

    // The caller's appearance is copied and given this page's geometry, so the placement is judged
    // on the chosen page.
    AppearanceRequest look = request.appearance;
    look.page = pageGeometry(page);
    const QPointF placeCm(look.place.xCm, look.place.yCm);
    if (!placeIsOnPage(look.page, placeCm)) {
        // The refusal states the page size in cm with one decimal, to match the units of the
        // requested place.
        const QSizeF cm = visiblePageSizeMm(look.page) / kMmPerCm;
        throw SigningRefused(QCoreApplication::translate(
                                 "kelvane::SignatureField",
                                 "The place %1,%2 cm lies outside page %3, which is %4 x %5 cm")
                                 .arg(placeCm.x())
                                 .arg(placeCm.y())
                                 .arg(request.page)
                                 .arg(cm.width(), 0, 'f', 1)
                                 .arg(cm.height(), 0, 'f', 1));
    }
    const SignatureAppearance appearance = makeSignatureAppearance(pdf, look);
    added.rect = appearance.rect;
    QPDFObjectHandle field =
        widget(pdf, added.name, page.getObjectHandle(), appearance, added.value);

    ChangedObjects changed;
    QPDFObjectHandle root = pdf.getRoot();
    auto [form, formOwner] = member(root, root, "/AcroForm", false);
    // Bits already in /SigFlags are kept and 1 and 2 are ORed in; a missing or non-integer value
    // counts as 0.
    const long long flags =
        form.getKey("/SigFlags").isInteger() ? form.getKey("/SigFlags").getIntValue() : 0;
    form.replaceKey("/SigFlags", QPDFObjectHandle::newInteger(flags | kSignaturesAppendOnly));
    // When /AcroForm was just created, formOwner is the catalog, so the root is what gets
    // rewritten.
    changed.add(formOwner);
    auto [fields, fieldsOwner] = member(form, formOwner, "/Fields", true);
    fields.appendItem(field);
    changed.add(fieldsOwner);

    QPDFObjectHandle pageObject = page.getObjectHandle();
    // The page's own object owns a direct /Annots array, so the page itself is recorded then.
    auto [annots, annotsOwner] = member(pageObject, pageObject, "/Annots", true);
    annots.appendItem(field);
    changed.add(annotsOwner);
    added.changed = changed.list();
    return added;
}

} // namespace kelvane
