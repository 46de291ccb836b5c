#include "platform/code_page.h"

#include "platform/text_charset.h"

#include <QLocale>
#include <QVector>
#include <cerrno>
#include <iconv.h>
#include <map>

namespace kelvane {
namespace {

struct CodePageName {
    int codePage;
    const char* iconvName;
};

// The code pages a design can meet: the Windows ANSI pages of every font charset, the
// East Asian double-byte pages, Macintosh Roman and the DOS pages.
constexpr CodePageName kCodePages[] = {
    {437, "CP437"},   {850, "CP850"},   {852, "CP852"},   {866, "CP866"},   {874, "CP874"},
    {932, "CP932"},   {936, "CP936"},   {949, "CP949"},   {950, "CP950"},   {1250, "CP1250"},
    {1251, "CP1251"}, {1252, "CP1252"}, {1253, "CP1253"}, {1254, "CP1254"}, {1255, "CP1255"},
    {1256, "CP1256"}, {1257, "CP1257"}, {1258, "CP1258"}, {1361, "JOHAB"},  {10000, "MACINTOSH"},
};

struct CharsetCodePage {
    int charset;
    int codePage;
};

constexpr CharsetCodePage kCharsets[] = {
    {kRussianCharset, 1251},    {kGreekCharset, 1253},  {kTurkishCharset, 1254},
    {kEastEuropeCharset, 1250}, {kBalticCharset, 1257}, {kHebrewCharset, 1255},
    {kArabicCharset, 1256},     {kThaiCharset, 874},    {kVietnameseCharset, 1258},
    {kShiftJisCharset, 932},    {kHangulCharset, 949},  {kGb2312Charset, 936},
    {kChineseBig5Charset, 950}, {kJohabCharset, 1361},  {kMacCharset, 10000},
    {kOemCharset, 437},
};

const char* iconvNameOf(int codePage) {
    for (const auto& cp : kCodePages)
        if (cp.codePage == codePage)
            return cp.iconvName;
    return nullptr;
}

// One open conversion per code page and direction, kept for the thread's life: opening
// an iconv descriptor loads a gconv module, far dearer than a conversion of a row of text.
class IconvCache {
public:
    ~IconvCache() {
        for (auto& [key, cd] : open_)
            iconv_close(cd);
    }
    // Returns (iconv_t)-1 when the C library lacks the code page.
    iconv_t get(int codePage, bool toCodePage) {
        const int key = toCodePage ? codePage : -codePage;
        auto it = open_.find(key);
        if (it == open_.end()) {
            const char* name = iconvNameOf(codePage);
            iconv_t cd =
                name ? (toCodePage ? iconv_open(name, "UTF-32LE") : iconv_open("UTF-32LE", name))
                     : iconv_t(-1);
            it = open_.emplace(key, cd).first;
        }
        iconv(it->second, nullptr, nullptr, nullptr, nullptr); // back to the initial state
        return it->second;
    }

private:
    std::map<int, iconv_t> open_;
};

iconv_t converter(int codePage, bool toCodePage) {
    thread_local IconvCache cache;
    return cache.get(codePage, toCodePage);
}

QByteArray toUtf32(const QList<uint>& ucs4) {
    QByteArray bytes;
    bytes.reserve(ucs4.size() * 4);
    for (uint c : ucs4) {
        const char le[4] = {char(c & 0xFF), char((c >> 8) & 0xFF), char((c >> 16) & 0xFF),
                            char((c >> 24) & 0xFF)};
        bytes.append(le, 4);
    }
    return bytes;
}

// Runs a conversion over the whole input. onBadInput is told how many input bytes make
// the unit it must skip, appends its replacement to the output and returns that count.
template <typename BadInput>
QByteArray runIconv(iconv_t cd, const QByteArray& input, BadInput onBadInput) {
    QByteArray out(input.size() * 2 + 16, Qt::Uninitialized);
    size_t used = 0;
    char* in = const_cast<char*>(input.constData());
    size_t inLeft = size_t(input.size());
    auto convert = [&](char** src, size_t* srcLeft) {
        for (;;) {
            char* dst = out.data() + used;
            size_t dstLeft = size_t(out.size()) - used;
            const size_t r = iconv(cd, src, srcLeft, &dst, &dstLeft);
            used = size_t(dst - out.data());
            if (r != size_t(-1))
                return 0;
            if (errno == E2BIG) {
                out.resize(out.size() * 2);
                continue;
            }
            return errno;
        }
    };
    while (inLeft > 0) {
        const int err = convert(&in, &inLeft);
        if (err == 0)
            break;
        out.resize(qsizetype(used));
        const size_t skip = std::min(inLeft, size_t(onBadInput(out, err)));
        used = size_t(out.size());
        out.resize(out.size() * 2 + 16);
        in += skip;
        inLeft -= skip;
    }
    convert(nullptr, nullptr); // flush what a stateful page (1258) still holds
    out.resize(qsizetype(used));
    return out;
}

int parseCodePageSetting(QString text) {
    text = text.trimmed().toLower();
    for (const char* prefix : {"windows-", "windows", "cp", "ms"})
        if (text.startsWith(QLatin1String(prefix))) {
            text = text.mid(int(strlen(prefix)));
            break;
        }
    bool ok = false;
    const int cp = text.toInt(&ok);
    return ok && cp != kNoCodePage && isSupportedCodePage(cp) ? cp : -1;
}

} // namespace

int systemCodePage() {
    const QByteArray setting = qgetenv("KELVANE_CODEPAGE");
    if (!setting.isEmpty()) {
        const int cp = parseCodePageSetting(QString::fromLatin1(setting));
        if (cp > 0)
            return cp;
    }
    const QLocale locale;
    switch (locale.language()) {
    case QLocale::Russian:
    case QLocale::Ukrainian:
    case QLocale::Belarusian:
    case QLocale::Bulgarian:
    case QLocale::Kazakh:
        return 1251;
    case QLocale::Serbian:
        return locale.script() == QLocale::LatinScript ? 1252 : 1251;
    default:
        return 1252;
    }
}

bool isSupportedCodePage(int codePage) {
    return codePage == kNoCodePage || iconvNameOf(codePage) != nullptr;
}

int codePageForCharset(int charset) {
    if (charset == kSymbolCharset)
        return kNoCodePage;
    // ANSI text was typed in the system's code page: on a Cyrillic system the
    // Windows control stores Cyrillic letters of an ANSI font as 1251 bytes.
    if (charset == kAnsiCharset || charset == kDefaultCharset)
        return systemCodePage();
    for (const auto& c : kCharsets)
        if (c.charset == charset)
            return c.codePage;
    return systemCodePage();
}

int charsetForCodePage(int codePage) {
    if (codePage == 1252)
        return kAnsiCharset;
    if (codePage == kNoCodePage)
        return kSymbolCharset;
    for (const auto& c : kCharsets)
        if (c.codePage == codePage)
            return c.charset;
    return kDefaultCharset;
}

QByteArray encodeCharacter(char32_t character, int codePage) {
    if (codePage == kNoCodePage) {
        if (character <= 0xFF)
            return QByteArray(1, char(character));
        if (character >= 0xF000 && character <= 0xF0FF)
            return QByteArray(1, char(character & 0xFF));
        return {};
    }
    iconv_t cd = converter(codePage, true);
    if (cd == iconv_t(-1))
        return {};
    bool failed = false;
    const QByteArray out = runIconv(cd, toUtf32({uint(character)}), [&](QByteArray&, int) {
        failed = true;
        return 4;
    });
    return failed ? QByteArray() : out;
}

QByteArray encodeCodePage(const QString& text, int codePage) {
    const QList<uint> ucs4 = text.toUcs4();
    if (codePage == kNoCodePage || iconvNameOf(codePage) == nullptr) {
        QByteArray out;
        out.reserve(ucs4.size());
        for (uint c : ucs4) {
            const QByteArray b = encodeCharacter(c, kNoCodePage);
            out.append(b.isEmpty() ? '?' : b.at(0));
        }
        return out;
    }
    iconv_t cd = converter(codePage, true);
    if (cd == iconv_t(-1))
        return encodeCodePage(text, kNoCodePage);
    return runIconv(cd, toUtf32(ucs4), [](QByteArray& out, int) {
        out.append('?');
        return 4; // one UTF-32 unit
    });
}

QString decodeCodePage(const QByteArray& bytes, int codePage) {
    if (codePage == kNoCodePage || iconvNameOf(codePage) == nullptr) {
        QString out;
        out.reserve(bytes.size());
        for (char b : bytes)
            out.append(QChar(uchar(b)));
        return out;
    }
    iconv_t cd = converter(codePage, false);
    if (cd == iconv_t(-1))
        return decodeCodePage(bytes, kNoCodePage);
    const QByteArray utf32 = runIconv(cd, bytes, [](QByteArray& out, int err) {
        const char replacement[4] = {char(0xFD), char(0xFF), 0, 0};
        out.append(replacement, 4);
        // An incomplete sequence at the end (EINVAL) is dropped as a whole; a byte
        // the page does not define is skipped alone so that the next one is read.
        return err == EINVAL ? 1 << 30 : 1;
    });
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(utf32.constData()),
                             utf32.size() / 4);
}

} // namespace kelvane
