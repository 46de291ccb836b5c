#include "pdf_fixtures.h"

#include "pdfstamp/seal_artwork.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace kelvane::test {

namespace {

QPDFObjectHandle rect(const QRectF& r) {
    return QPDFObjectHandle::newFromRectangle({r.left(), r.top(), r.right(), r.bottom()});
}

QPDFObjectHandle helvetica(QPDF& pdf) {
    QPDFObjectHandle font = QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    return pdf.makeIndirectObject(font);
}

void addSignature(QPDF& pdf, QPDFObjectHandle firstPage) {
    QPDFObjectHandle sig = QPDFObjectHandle::parse(
        "<< /Type /Sig /Filter /Adobe.PPKLite /SubFilter /adbe.pkcs7.detached "
        "/ByteRange [0 0 0 0] /Contents <00> >>");
    QPDFObjectHandle field = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /FT /Sig /T (Signature1) /Type /Annot /Subtype /Widget /Rect [0 0 0 0] /F 132 >>"));
    field.replaceKey("/V", pdf.makeIndirectObject(sig));
    field.replaceKey("/P", firstPage);
    firstPage.replaceKey("/Annots", QPDFObjectHandle::newArray({field}));
    QPDFObjectHandle form = QPDFObjectHandle::parse("<< /SigFlags 3 >>");
    form.replaceKey("/Fields", QPDFObjectHandle::newArray({field}));
    pdf.getRoot().replaceKey("/AcroForm", pdf.makeIndirectObject(form));
}

} // namespace

void writeTestPdf(const QString& path, const TestPdf& plan) {
    QPDF pdf;
    pdf.emptyPDF();
    QPDFObjectHandle font = helvetica(pdf);
    QPDFPageDocumentHelper pages(pdf);
    int n = 0;
    for (const TestPage& p : plan.pages) {
        ++n;
        const std::string ground =
            plan.greenPages ? "0 1 0 rg -10000 -10000 20000 20000 re f 0 g\n" : "";
        const std::string text = ground + "BT /F1 18 Tf " +
                                 std::to_string(int(p.media.left()) + 100) + " " +
                                 std::to_string(int(p.media.bottom()) - 150) +
                                 " Td (Kelvane test page " + std::to_string(n) + ") Tj ET\n";
        QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
        page.replaceKey("/MediaBox", rect(p.media));
        if (p.crop)
            page.replaceKey("/CropBox", rect(*p.crop));
        if (p.rotate)
            page.replaceKey("/Rotate", QPDFObjectHandle::newInteger(p.rotate));
        QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
        fonts.replaceKey("/F1", font);
        QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/Font", fonts);
        page.replaceKey("/Resources", resources);
        page.replaceKey("/Contents", pdf.newStream(text));
        pages.addPage(QPDFPageObjectHelper(page), false);
    }
    if (plan.withSignature)
        addSignature(pdf, pages.getAllPages().front().getObjectHandle());
    // QPDFWriter keeps the name until write(), so it must outlive the writer.
    const QByteArray fileName = path.toLocal8Bit();
    QPDFWriter w(pdf, fileName.constData());
    if (!plan.ownerPassword.empty())
        w.setR6EncryptionParameters(plan.userPassword.c_str(), plan.ownerPassword.c_str(), true,
                                    true, true, true, true, true, qpdf_r3p_full, true);
    w.write();
}

QByteArray measuredSealContent(double sideMm) {
    const QByteArray s = pdfNumber(sideMm), h = pdfNumber(-sideMm / 2);
    const QByteArray barY = pdfNumber(sideMm / 4), barH = pdfNumber(sideMm / 4);
    return "0 0 1 rg " + h + ' ' + h + ' ' + s + ' ' + s + " re f 1 0 0 rg " + h + ' ' + barY +
           ' ' + s + ' ' + barH + " re f\n";
}

QImage measuredSealRaster(int rasterPx) {
    QImage image(rasterPx, rasterPx, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter p(&image);
    p.fillRect(0, 0, rasterPx, rasterPx / 4, Qt::red);
    // A hole of paper in the middle: it must show the page, not white.
    p.fillRect(rasterPx * 3 / 8, rasterPx * 3 / 8, rasterPx / 4, rasterPx / 4, Qt::white);
    return image;
}

QByteArray runTool(const QString& program, const QStringList& args) {
    QProcess proc;
    proc.start(program, args);
    EXPECT_TRUE(proc.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(proc.exitCode(), 0) << program.toStdString() << ": "
                                  << proc.readAllStandardError().toStdString();
    return proc.readAllStandardOutput();
}

QImage renderPage(const QString& pdf, int page, int dpi, const QRect& region) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    QStringList args{QStringLiteral("-cropbox"), QStringLiteral("-r"),         QString::number(dpi),
                     QStringLiteral("-f"),       QString::number(page),        QStringLiteral("-l"),
                     QString::number(page),      QStringLiteral("-singlefile")};
    if (!region.isEmpty())
        args << QStringLiteral("-x") << QString::number(region.x()) << QStringLiteral("-y")
             << QString::number(region.y()) << QStringLiteral("-W")
             << QString::number(region.width()) << QStringLiteral("-H")
             << QString::number(region.height());
    runTool(QStringLiteral("pdftoppm"), args << pdf << base);
    return QImage(base + QStringLiteral(".ppm"));
}

SealSighting findSeal(const QImage& page) {
    const QImage img = page.convertToFormat(QImage::Format_RGB32);
    QRectF blue;
    double rx = 0, ry = 0, rn = 0;
    int minX = img.width(), minY = img.height(), maxX = -1, maxY = -1;
    for (int y = 0; y < img.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int r = qRed(p[x]), g = qGreen(p[x]), b = qBlue(p[x]);
            // Half-covered edge pixels count, as a ruler would read the edge.
            if (g < 128 && (b >= 128 || r >= 128)) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
            if (r >= 128 && g < 128 && b < 128)
                rx += x, ry += y, rn += 1;
        }
    }
    if (maxX >= 0)
        blue = QRectF(QPointF(minX, minY), QPointF(maxX + 1, maxY + 1));
    return {blue, rn > 0 ? QPointF(rx / rn + 0.5, ry / rn + 0.5) : QPointF()};
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace kelvane::test
