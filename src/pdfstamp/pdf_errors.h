#pragma once
// What can stop a PDF from being stamped. Each carries the message the user sees.
#include "platform/errors.h"

namespace kelvane {

// The PDF cannot be read: damaged, cut short, or not a PDF at all. The message holds
// qpdf's own reason.
class PdfDamagedError : public FileError {
public:
    using FileError::FileError;
};

// The PDF is encrypted with a password needed to open it.
class PdfPasswordError : public FileError {
public:
    using FileError::FileError;
};

// Stamping would need the user's yes first: the PDF is signed (the seal breaks the
// signature) or the output would replace the input.
class PdfConfirmationNeeded : public KelvaneError {
public:
    enum class Reason { Signature, Overwrite };
    PdfConfirmationNeeded(Reason reason, const QString& message)
        : KelvaneError(message), reason_(reason) {}
    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

} // namespace kelvane
