/*
 * Collects the font families named in a design's texts, keeps those that are not installed, and
 * words them as one translated message.
 */
#include "app/design_fonts.h"

#include "platform/font_availability.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>

namespace kelvane {

QStringList missingFonts(const std::vector<const QTextDocument*>& texts) {
    QStringList named;
    for (const QTextDocument* text : texts) {
        // Null entries in texts are skipped.
        if (!text)
            continue;
        for (QTextBlock block = text->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QStringList families =
                    it.fragment().charFormat().fontFamilies().toStringList();
                // Only the first family in a run's list counts, and runs with no family are
                // skipped. Names are compared case-insensitively, so "Arial" and "arial" are
                // listed once, in the spelling met first.
                const QString family = families.isEmpty() ? QString() : families.first();
                if (!family.isEmpty() && !named.contains(family, Qt::CaseInsensitive))
                    named << family;
            }
    }
    QStringList missing;
    for (const QString& family : named)
        if (!isFontFamilyInstalled(family))
            missing << family;
    return missing;
}

QString missingFontsMessage(const QStringList& families) {
    if (families.isEmpty())
        return {};
    return QCoreApplication::translate("kelvane::DesignFonts",
                                       "Not installed, drawn in another font: %1")
        .arg(families.join(QStringLiteral(", ")));
}

} // namespace kelvane
