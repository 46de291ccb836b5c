/*
 * Builds the seal as objects of one qpdf document: makeSealForm turns each artwork image into an
 * image XObject, gives the content a graphics state that multiplies ink with the page, and wraps
 * it all in a form XObject whose bounding box is the seal's square centred on the origin. Every
 * stream, images and form alike, goes through newFlateStream, which copies a prepared dictionary
 * onto a new stream and stores the data deflated by a qpdf pipeline.
 */
#include "pdfstamp/seal_form.h"

#include <qpdf/Pl_Buffer.hh>
#include <qpdf/Pl_Flate.hh>

namespace kelvane {

namespace {

constexpr int kBitsPerComponent = 8;

std::string flate(const QByteArray& data) {
    Pl_Buffer buffer("seal stream");
    Pl_Flate deflate("seal deflate", &buffer, Pl_Flate::a_deflate);
    deflate.write(reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()));
    // finish() must come before the buffer is taken: it flushes the compressor's last bytes into
    // Pl_Buffer.
    deflate.finish();
    std::shared_ptr<Buffer> out = buffer.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char*>(out->getBuffer()), out->getSize());
}

// Shared by the colour image and its soft mask, so both get the same width, height and 8 bits per
// sample and differ only in colour space.
QPDFObjectHandle imageDictionary(const QImage& image, const char* colourSpace) {
    QPDFObjectHandle d = QPDFObjectHandle::newDictionary();
    d.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    d.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
    d.replaceKey("/Width", QPDFObjectHandle::newInteger(image.width()));
    d.replaceKey("/Height", QPDFObjectHandle::newInteger(image.height()));
    d.replaceKey("/ColorSpace", QPDFObjectHandle::newName(colourSpace));
    d.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(kBitsPerComponent));
    return d;
}

// The colour samples and the opacity samples of an ARGB image, rows top to bottom as a
// PDF image wants them.
struct ImageSamples {
    QByteArray rgb, alpha;
    bool opaque = true;
};

ImageSamples samples(const QImage& source) {
    // Format_ARGB32 is not premultiplied, so the colour samples keep full strength where alpha is
    // low; e.g. a 2 x 1 image yields 6 colour bytes and 2 alpha bytes.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    ImageSamples s;
    s.rgb.reserve(qsizetype(image.width()) * image.height() * 3);
    s.alpha.reserve(qsizetype(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            s.rgb.append(char(qRed(p[x]))).append(char(qGreen(p[x]))).append(char(qBlue(p[x])));
            s.alpha.append(char(qAlpha(p[x])));
            // Stays true only while every pixel has alpha 255; an image with no pixels stays
            // opaque.
            s.opaque = s.opaque && qAlpha(p[x]) == 255;
        }
    }
    return s;
}

QPDFObjectHandle makeImage(QPDF& pdf, const QImage& image) {
    const ImageSamples s = samples(image);
    QPDFObjectHandle dict = imageDictionary(image, "/DeviceRGB");
    // The gray mask stream, one byte per pixel, is added only when some pixel is not fully opaque.
    if (!s.opaque)
        dict.replaceKey("/SMask",
                        newFlateStream(pdf, s.alpha, imageDictionary(image, "/DeviceGray")));
    return newFlateStream(pdf, s.rgb, dict);
}

} // namespace

QPDFObjectHandle newFlateStream(QPDF& pdf, const QByteArray& data, QPDFObjectHandle dictionary) {
    QPDFObjectHandle stream = pdf.newStream();
    QPDFObjectHandle dict = stream.getDict();
    for (const std::string& key : dictionary.getKeys())
        dict.replaceKey(key, dictionary.getKey(key));
    // Runs after the keys are copied, so a /Filter in the given dictionary is replaced by
    // /FlateDecode, with no decode parameters.
    stream.replaceStreamData(flate(data), QPDFObjectHandle::newName("/FlateDecode"),
                             QPDFObjectHandle::newNull());
    return stream;
}

QPDFObjectHandle makeSealForm(QPDF& pdf, const SealArtwork& seal) {
    QPDFObjectHandle xobjects = QPDFObjectHandle::newDictionary();
    for (const ArtworkImage& im : seal.images)
        xobjects.replaceKey("/" + im.name.toStdString(), makeImage(pdf, im.image));
    QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
    // A vector seal draws no image, so its resources hold only the graphics state.
    if (!seal.images.empty())
        resources.replaceKey("/XObject", xobjects);
    // Stamp ink is translucent: what is printed under an imprint stays legible. Multiplied
    // with the page, the ink keeps its colour on white paper and black text stays black.
    QPDFObjectHandle ink = QPDFObjectHandle::newDictionary();
    ink.replaceKey("/Type", QPDFObjectHandle::newName("/ExtGState"));
    ink.replaceKey("/BM", QPDFObjectHandle::newName("/Multiply"));
    QPDFObjectHandle states = QPDFObjectHandle::newDictionary();
    states.replaceKey("/SealInk", ink);
    resources.replaceKey("/ExtGState", states);

    // E.g. sideMm 40 gives the box -20, -20, 20, 20, matching content drawn around the centre.
    const double h = seal.sideMm / 2;
    QPDFObjectHandle dict = QPDFObjectHandle::newDictionary();
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
    dict.replaceKey("/BBox", QPDFObjectHandle::newFromRectangle({-h, -h, h, h}));
    dict.replaceKey("/Resources", resources);
    // The state is set first so the multiply blend covers everything the content draws.
    return newFlateStream(pdf, "/SealInk gs\n" + seal.content, dict);
}

} // namespace kelvane
