#pragma once
// Production files drawn back by the standard readers (rsvg-convert, pdftoppm, Ghostscript)
// and compared with the raster they were made from.
#include "platform/canvas.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace kelvane::test {

// Runs program with args; a missing program or a failure fails the test.
inline void runReader(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    ASSERT_TRUE(p.waitForStarted(10000)) << program.toStdString() << " is not installed";
    ASSERT_TRUE(p.waitForFinished(120000)) << program.toStdString() << " did not finish";
    ASSERT_EQ(p.exitCode(), 0) << program.toStdString() << ": "
                               << p.readAllStandardError().toStdString();
}

// The file at path (.svg, .pdf or .eps) drawn by its standard reader so that widthMm
// spans sizePx pixels, on white.
inline QImage drawBack(const QString& path, double widthMm, int sizePx) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("back.png"));
    const QString dpi = QString::number(sizePx * 25.4 / widthMm, 'f', 4);
    const QString ext = QFileInfo(path).suffix();
    if (ext == QLatin1String("svg")) {
        // The height follows the page's own proportion.
        runReader(QStringLiteral("rsvg-convert"),
                  {QStringLiteral("-w"), QString::number(sizePx), QStringLiteral("-b"),
                   QStringLiteral("white"), QStringLiteral("-o"), png, path});
    } else if (ext == QLatin1String("pdf")) {
        runReader(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), dpi, QStringLiteral("-png"), QStringLiteral("-singlefile"),
                   path, dir.filePath(QStringLiteral("back"))});
    } else {
        runReader(QStringLiteral("gs"),
                  {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                   QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=png16m"),
                   QStringLiteral("-dGraphicsAlphaBits=4"), QStringLiteral("-dEPSCrop"),
                   QStringLiteral("-r") + dpi, QStringLiteral("-sOutputFile=") + png, path});
    }
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

inline bool isInk(QRgb p) {
    return qGray(p) < 128;
}

// Share of pixels on which both images agree about ink and paper.
inline double agreement(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return 0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 same = 0;
    for (int r = 0; r < x.height(); ++r) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(r));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c)
            same += isInk(p[c]) == isInk(q[c]);
    }
    return double(same) / (qint64(x.width()) * x.height());
}

// The box of the ink pixels.
inline QRect inkBox(const QImage& img) {
    const QImage x = img.convertToFormat(QImage::Format_RGB32);
    int left = x.width(), right = -1, top = x.height(), bottom = -1;
    for (int r = 0; r < x.height(); ++r) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(r));
        for (int c = 0; c < x.width(); ++c)
            if (isInk(p[c])) {
                left = std::min(left, c);
                right = std::max(right, c);
                top = std::min(top, r);
                bottom = std::max(bottom, r);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Intersection over union of the two images' ink.
inline double inkIoU(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return 0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 both = 0, either = 0;
    for (int r = 0; r < x.height(); ++r) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(r));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c) {
            both += isInk(p[c]) && isInk(q[c]);
            either += isInk(p[c]) || isInk(q[c]);
        }
    }
    return either == 0 ? 1 : double(both) / double(either);
}

// How far the ink of either image strays from the other's: the largest distance, in
// pixels, from a pixel that only one of them inks to the nearest ink of the other,
// searched up to reach pixels (reach + 1 when none is that near).
inline double largestStray(const QImage& a, const QImage& b, int reach) {
    if (a.size() != b.size())
        return reach + 1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    const int w = x.width(), h = x.height();
    auto inkAt = [](const QImage& img, int c, int r) {
        return isInk(reinterpret_cast<const QRgb*>(img.constScanLine(r))[c]);
    };
    double largest = 0;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const bool inX = inkAt(x, c, r);
            if (inX == inkAt(y, c, r))
                continue;
            const QImage& other = inX ? y : x;
            double nearest = reach + 1;
            for (int dr = -reach; dr <= reach; ++dr)
                for (int dc = -reach; dc <= reach; ++dc) {
                    const int rr = r + dr, cc = c + dc;
                    if (rr >= 0 && cc >= 0 && rr < h && cc < w && inkAt(other, cc, rr))
                        nearest = std::min(nearest, std::hypot(double(dr), double(dc)));
                }
            largest = std::max(largest, nearest);
        }
    return largest;
}

// Output of pdfimages -list: the header lines and one line per image.
inline int pdfImageCount(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    EXPECT_TRUE(p.waitForFinished(60000));
    const QStringList lines =
        QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return int(lines.size()) - 2;
}

} // namespace kelvane::test
