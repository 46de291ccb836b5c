/*
 * Reads the template list from an embedded index and turns a named template's embedded parameter
 * file into a document; the index decides which names exist, so a file with no index line cannot
 * be loaded.
 */
#include "app/design_templates.h"

#include "app/design_loading.h"
#include "document/design_apply.h"
#include "platform/errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

namespace kelvane {

std::vector<DesignTemplate> designTemplates() {
    std::vector<DesignTemplate> list;
    QFile index(QStringLiteral(":/templates/index.txt"));
    if (!index.open(QIODevice::ReadOnly))
        return list;
    for (const QByteArray& line : index.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split('\t');
        // Each line must be exactly name, tab, title; blank lines, the empty piece after a final
        // newline and lines with extra tabs are dropped.
        if (parts.size() == 2)
            list.push_back({QString::fromUtf8(parts[0]), QString::fromUtf8(parts[1])});
    }
    return list;
}

QByteArray templateFileBytes(const QString& name) {
    QStringList known;
    for (const DesignTemplate& t : designTemplates())
        known << t.name;
    QFile f(QStringLiteral(":/templates/%1.kvf").arg(name));
    if (!known.contains(name) || !f.open(QIODevice::ReadOnly))
        throw KelvaneError(
            QCoreApplication::translate("kelvane::DesignTemplates",
                                        "there is no template \"%1\"; the templates are: %2")
                .arg(name, known.join(QStringLiteral(", "))));
    return f.readAll();
}

void loadTemplate(SealDocument& doc, const QString& name) {
    DesignFile f;
    const QString where =
        QCoreApplication::translate("kelvane::DesignTemplates", "template %1").arg(name);
    // Decoding and applying messages name the template as "template <name>" where a file's
    // messages would name its path.
    DesignFileResult r = decodeDesignFile(templateFileBytes(name), where, f);
    if (r.ok())
        r = applyDesign(f, where, doc);
    if (!r.ok())
        throw FileError(r.message);
}

} // namespace kelvane
