#pragma once
// Which pages get the seal: "all", one page "3", or a list of pages and ranges "1,3-5".
#include <QString>
#include <vector>

namespace kelvane {

// The pages named by text, numbered from 1 as the user counts them, in ascending order
// without repeats. Throws KelvaneError naming the fault: an empty or malformed list, a
// page beyond pageCount, a range that runs backwards.
std::vector<int> parsePageChoice(const QString& text, int pageCount);

} // namespace kelvane
