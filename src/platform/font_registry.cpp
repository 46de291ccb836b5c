/*
 * Registers the fonts-wine TrueType files with Qt once per process, and turns Qt's family lists
 * into names without foundry suffixes or case-insensitive duplicates.
 */
#include "platform/font_registry.h"

#include <QDir>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QSet>

namespace kelvane {

QString programFontFolder() {
    return QStringLiteral("/usr/share/wine/fonts");
}

void registerProgramFonts() {
    // done is set before any file is added, so later calls return at once whatever the first one
    // loaded.
    static bool done = false;
    if (done)
        return;
    done = true;
    const QDir wine(programFontFolder());
    // Only names ending in .ttf or .TTF are taken; a missing folder gives an empty list and
    // nothing is added.
    const QStringList files =
        wine.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.TTF")}, QDir::Files);
    for (const QString& f : files)
        QFontDatabase::addApplicationFont(wine.filePath(f));
}

QStringList familiesWithoutFoundries(const QStringList& families) {
    // Removes a trailing bracketed foundry and the whitespace before it: "C059 [urw]" becomes
    // "C059".
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    QStringList out;
    QSet<QString> seen;
    for (QString family : families) {
        family.remove(foundry);
        // A name that was only a foundry tag leaves nothing and is dropped.
        if (family.isEmpty())
            continue;
        // Case folding makes "c059" and "C059" one entry; the first spelling met is the one
        // listed.
        const QString key = family.toCaseFolded();
        if (!seen.contains(key)) {
            seen.insert(key);
            out << family;
        }
    }
    return out;
}

} // namespace kelvane
