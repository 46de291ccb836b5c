/*
 * Turns the bitmap and RTF bytes of a DesignFile into images and text documents, and images and
 * editor text back into bytes. decodeDesignContent first checks the design's numbers, then decodes
 * the centre pictures, the underline pictures and the three editor texts, in that order, into a
 * local DesignContent. It stops at the first failure with a fault naming that item. One
 * PictureBudget is shared by all pictures of a call, so a design is refused once their decoded
 * sizes add up past kDesignPictureBytes.
 */
#include "document/design_content.h"

#include "document/design_numbers.h"
#include "platform/bitmap_file.h"
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"

#include <QCoreApplication>

namespace kelvane {

namespace {

// What the decoded pictures of one design may take together. Each bitmap has its own
// limit, but a file holds 55 of them: a few bytes of RLE codes each can declare
// 8192 x 8192 pixels, and the sum of those would take gigabytes.
class PictureBudget {
public:
    // Counts picture against the budget; false when it no longer fits.
    bool take(const QImage& picture) {
        // used_ keeps growing even after a refusal, and the test is on the running total: one 8192
        // x 8192 picture at 4 bytes per pixel takes exactly 256 MB and still fits, and any further
        // non-empty picture then fails.
        used_ += picture.sizeInBytes();
        return used_ <= kDesignPictureBytes;
    }

private:
    qint64 used_ = 0;
};

bool decodePicture(const QByteArray& bytes, const QString& what, const QString& fileName,
                   QImage& out, PictureBudget& budget, DesignFileResult& r) {
    if (bytes.isEmpty()) { // a picture that was never given a size is stored as nothing
        // An empty picture is neither decoded nor counted against the budget.
        out = QImage();
        return true;
    }
    BitmapReadResult b = readBitmapFile(bytes);
    if (!b.ok()) {
        r = DesignFileResult::failure(
            DesignFileFault::BadBitmap, fileName,
            QCoreApplication::translate("kelvane::DesignContent", "%1 is not a readable bitmap: %2")
                .arg(what, b.message));
        return false;
    }
    // The budget is checked only after decoding, since the size in bytes is known only from the
    // image.
    if (!budget.take(b.image)) {
        r = DesignFileResult::failure(
            DesignFileFault::TooLarge, fileName,
            QCoreApplication::translate(
                "kelvane::DesignContent",
                "%1 (%2 x %3 pixels) takes the design's pictures past %4 MB; the "
                "pictures of a design may take %4 MB in all")
                .arg(what)
                .arg(b.image.width())
                .arg(b.image.height())
                .arg(kDesignPictureBytes / (1024 * 1024)));
        return false;
    }
    out = std::move(b.image);
    return true;
}

bool decodeText(const QByteArray& bytes, const QString& what, const QString& fileName,
                std::unique_ptr<QTextDocument>& out, DesignFileResult& r) {
    RtfReadResult t = readRtf(bytes);
    if (!t.ok()) {
        r = DesignFileResult::failure(
            DesignFileFault::BadRtf, fileName,
            QCoreApplication::translate("kelvane::DesignContent",
                                        "%1 is not a readable RTF text: %2")
                .arg(what, t.error));
        return false;
    }
    out = std::move(t.document);
    return true;
}

} // namespace

DesignFileResult decodeDesignContent(const DesignFile& design, const QString& fileName,
                                     DesignContent& out) {
    // Decoding goes into c, not out, so a failure part-way leaves out as it was.
    DesignContent c;
    // A design whose numbers fail the check is refused before any bitmap is decoded.
    DesignFileResult r = checkDesignNumbers(design, fileName);
    if (!r.ok())
        return r;
    PictureBudget budget;
    for (int i = 1; i <= kCentrePictureCount; ++i)
        if (!decodePicture(
                design.CentrePictureBmp[i],
                QCoreApplication::translate("kelvane::DesignContent", "centre picture %1").arg(i),
                fileName, c.CentrePictures[i], budget, r))
            return r;
    for (int i = 1; i <= kRingLineCount; ++i)
        if (!decodePicture(
                design.UnderlinePictureBmp[i],
                QCoreApplication::translate("kelvane::DesignContent", "underline picture %1")
                    .arg(i),
                fileName, c.UnderlinePictures[i], budget, r))
            return r;
    // The three texts are joined with ||, so the first unreadable one sets r and the later ones
    // are not tried.
    if (!decodeText(design.TopLinesRtf,
                    QCoreApplication::translate("kelvane::DesignContent", "the top lines"),
                    fileName, c.TopLines, r) ||
        !decodeText(design.BottomLinesRtf,
                    QCoreApplication::translate("kelvane::DesignContent", "the bottom lines"),
                    fileName, c.BottomLines, r) ||
        !decodeText(design.CentreLinesRtf,
                    QCoreApplication::translate("kelvane::DesignContent", "the centre lines"),
                    fileName, c.CentreLines, r))
        return r;
    out = std::move(c);
    // r here is still the successful result of the number check.
    return r;
}

QByteArray pictureFileBytes(const QImage& picture) {
    // A null picture is stored as no bytes, which decodePicture reads back as a null image.
    return picture.isNull() ? QByteArray() : writeBitmapFile(picture);
}

QByteArray editorFileBytes(const QTextDocument& text) {
    return writeRtf(text);
}

} // namespace kelvane
