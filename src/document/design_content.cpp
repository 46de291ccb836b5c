#include "document/design_content.h"

#include "platform/bitmap_file.h"
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"

namespace kelvane {

namespace {

bool decodePicture(const QByteArray& bytes, const QString& what, const QString& fileName,
                   QImage& out, DesignFileResult& r) {
    if (bytes.isEmpty()) { // a picture that was never given a size is stored as nothing
        out = QImage();
        return true;
    }
    BitmapReadResult b = readBitmapFile(bytes);
    if (!b.ok()) {
        r = DesignFileResult::failure(
            DesignFileFault::BadBitmap, fileName,
            QStringLiteral("%1 is not a readable bitmap: %2").arg(what, b.message));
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
            QStringLiteral("%1 is not a readable RTF text: %2").arg(what, t.error));
        return false;
    }
    out = std::move(t.document);
    return true;
}

} // namespace

DesignFileResult decodeDesignContent(const DesignFile& design, const QString& fileName,
                                     DesignContent& out) {
    DesignContent c;
    DesignFileResult r;
    for (int i = 1; i <= kCentrePictureCount; ++i)
        if (!decodePicture(design.CentrePictureBmp[i], QStringLiteral("centre picture %1").arg(i),
                           fileName, c.CentrePictures[i], r))
            return r;
    for (int i = 1; i <= kRingLineCount; ++i)
        if (!decodePicture(design.UnderlinePictureBmp[i],
                           QStringLiteral("underline picture %1").arg(i), fileName,
                           c.UnderlinePictures[i], r))
            return r;
    if (!decodeText(design.TopLinesRtf, QStringLiteral("the top lines"), fileName, c.TopLines, r) ||
        !decodeText(design.BottomLinesRtf, QStringLiteral("the bottom lines"), fileName,
                    c.BottomLines, r) ||
        !decodeText(design.CentreLinesRtf, QStringLiteral("the centre lines"), fileName,
                    c.CentreLines, r))
        return r;
    out = std::move(c);
    return r;
}

QByteArray pictureFileBytes(const QImage& picture) {
    return picture.isNull() ? QByteArray() : writeBitmapFile(picture);
}

QByteArray editorFileBytes(const QTextDocument& text) {
    return writeRtf(text);
}

} // namespace kelvane
