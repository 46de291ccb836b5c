#pragma once
// The seal's place checked against the pages it goes on, for the stamp command and the
// stamp dialog alike.
#include "pdfstamp/pdf_stamper.h"

#include <QPointF>
#include <vector>

namespace kelvane {

// Throws KelvaneError naming the first of pages (numbered from 1) whose visible page does
// not hold placeCm, with that page's size: the seal would land where no one sees it.
void checkPlaceOnPages(const PdfFacts& facts, const std::vector<int>& pages, QPointF placeCm);

} // namespace kelvane
