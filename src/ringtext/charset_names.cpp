#include "ringtext/charset_names.h"

namespace kelvane {

const std::array<const char*, kCharsetNameCount> CharsetNames = {"Default",
                                                                 "ANSI",
                                                                 "Symbol",
                                                                 "Macintosh",
                                                                 "Japanese",
                                                                 "Korean(Wansung)",
                                                                 "Korean(Johab)",
                                                                 "Simplified Chinese",
                                                                 "Traditional Chinese",
                                                                 "Greek",
                                                                 "Turkish",
                                                                 "Vietnamese",
                                                                 "Hebrew",
                                                                 "Arabic",
                                                                 "Baltic",
                                                                 "Cyrillic(Russian)",
                                                                 "Thai",
                                                                 "Eruropean",
                                                                 "OEM",
                                                                 "Other"};

const std::array<int, kCharsetNameCount> CharsetCodes = {
    1, 0, 2, 77, 128, 129, 130, 134, 136, 161, 162, 163, 177, 178, 186, 204, 222, 238, 255, -1};

int charsetIndexOf(int code) {
    for (int i = 0; i < kOtherCharsetIndex; ++i)
        if (CharsetCodes[std::size_t(i)] == code)
            return i;
    return kOtherCharsetIndex;
}

} // namespace kelvane
