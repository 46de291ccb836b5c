#pragma once
// A generated corpus of designs to measure the layout findings on: five shapes, one to
// three rows of 5 to 150 letters, Latin and Cyrillic, with and without a centre picture
// and centre text. Design i is the same on every run.
#include "document/seal_document.h"

namespace kelvane::test {

// Fills doc (already holding the start-up design) with corpus design i.
void makeCorpusDesign(SealDocument& doc, int i);

} // namespace kelvane::test
