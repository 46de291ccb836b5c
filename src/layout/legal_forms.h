#pragma once
// Legal forms that have a standard short form, for a name too long for its seal: the
// long form at the start of a text is offered, never applied, as its short form.
#include <QString>

namespace kelvane {

// text with a leading long legal form replaced by its short form (case ignored, the
// rest of the text kept as typed), or an empty string when it starts with none.
QString shortLegalForm(const QString& text);

} // namespace kelvane
