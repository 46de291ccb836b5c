#pragma once
// Shared test helpers.
#include "platform/canvas.h"

#include <QLocale>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace kelvane::test {

// Points compared with a tolerance; a failure prints both points and the tolerance.
#define EXPECT_NEAR_POINT(ax, ay, bx, by, tol)                                                     \
    EXPECT_TRUE(std::abs((ax) - (bx)) <= (tol) && std::abs((ay) - (by)) <= (tol))                  \
        << "(" << (ax) << ", " << (ay) << ") vs (" << (bx) << ", " << (by) << "), tolerance "      \
        << (tol)

// Sets the default locale for the life of the object (number texts follow it).
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& l) : saved_(QLocale()) { QLocale::setDefault(l); }
    ~ScopedLocale() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

// Number of pixels of the canvas that have colour c.
inline int countPixels(const Canvas& canvas, Colour c) {
    int n = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            n += canvas.pixel(x, y) == c;
    return n;
}

// The bounding box of the pixels that differ from the background.
inline QRect drawnArea(const Canvas& canvas, Colour background) {
    QRect r;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != background)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Folder of the test inputs (tests/), fixed when the tests are built. Defined in
// test_main.cpp alone, so that the other test files compile the same in every checkout.
QString testDataDir();

} // namespace kelvane::test
