#pragma once
// The logo library's entry for a program that loads it as a module: reading a logo's ink
// without the program itself linking Qt Svg and Poppler.
#include "logo/logo_ink.h"

#include <QByteArray>

extern "C" {
// Fills ink with the ink of the SVG or PDF in data (logoInk with threshold). False when
// the bytes are no readable logo, or its ink misses something its curves cannot carry or
// is empty: the picture's bitmap then stands for it.
bool kelvane_logo_ink(const QByteArray* data, int threshold, kelvane::LogoInk* ink);
}
