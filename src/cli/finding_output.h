#pragma once
// Layout findings as the commands print them: one line each, or a JSON object each for
// `--json`.
#include "layout/layout_finding.h"

#include <QJsonObject>
#include <QString>

namespace kelvane {

// The finding's kind as JSON names it ("letters-overlap", "past-drawing-area", ...).
QString findingKindName(FindingKind kind);

QJsonObject findingJson(const LayoutFinding& f);

} // namespace kelvane
