#pragma once
// The pictures and formatted texts a design file carries, as bitmap files and RTF
// documents, turned into images and text documents and back. Decoding every one of
// them before anything is applied is what makes reading a file all or nothing.
#include "document/parameter_file.h"

#include <QImage>
#include <QTextDocument>
#include <array>
#include <memory>

namespace kelvane {

struct DesignContent {
    std::array<QImage, kCentrePictureCount + 1> CentrePictures; // [1..5], one bit per pixel
    std::array<QImage, kRingLineCount + 1> UnderlinePictures;   // [1..50], as stored
    std::unique_ptr<QTextDocument> TopLines, BottomLines, CentreLines;
};

// What the decoded pictures of a design may take in all: a design within it draws in
// well under a gigabyte.
constexpr qint64 kDesignPictureBytes = 256LL * 1024 * 1024;

// Checks that every number of design is finite (design_numbers.h), then decodes the 55
// bitmap files and the three RTF documents of design. out is assigned only when every
// one of them is readable and the pictures fit kDesignPictureBytes together; otherwise
// the fault names the first item that is not.
DesignFileResult decodeDesignContent(const DesignFile& design, const QString& fileName,
                                     DesignContent& out);

// The bitmap file stored for a picture, at its own bit depth (a centre picture has one
// bit per pixel, an underline picture what it was opened with).
QByteArray pictureFileBytes(const QImage& picture);

// The RTF document stored for an editor's content.
QByteArray editorFileBytes(const QTextDocument& text);

} // namespace kelvane
