#pragma once
// The signature field added to a PDF in memory: a field and its widget in one dictionary
// on the chosen page, listed in the form, with the seal as its appearance (within this
// folder). The signer writes out what changed.
#include "pdfsign/signature_appearance.h"

#include <QString>
#include <qpdf/QPDF.hh>
#include <vector>

namespace kelvane {

struct FieldRequest {
    int page = 1; // from 1
    QString name; // empty: "Signature1", "Signature2", ... whichever is free
    AppearanceRequest appearance;
};

struct AddedField {
    QString name;
    QPDFObjectHandle value; // the signature dictionary /V names; its text is the signer's
    QRectF rect;
    // Objects already in the file that now differ: they go into the new revision.
    std::vector<QPDFObjectHandle> changed;
};

// Throws SigningRefused when the page does not exist or the name is taken.
AddedField addSignatureField(QPDF& pdf, const FieldRequest& request);

} // namespace kelvane
