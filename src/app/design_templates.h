#pragma once
// The templates shipped with the program: designs an office would order (company seals,
// stamps, a personal seal), embedded in the program as parameter files under
// ":/templates/", listed in gallery order by ":/templates/index.txt".
#include "document/design_content.h"

#include <QString>
#include <vector>

namespace kelvane {

struct DesignTemplate {
    QString name;  // what "kelvane new" takes, e.g. "company-round"
    QString title; // what the gallery shows
};

std::vector<DesignTemplate> designTemplates();

// The template's parameter file; throws KelvaneError naming the known templates when
// there is no template of that name.
QByteArray templateFileBytes(const QString& name);

// Fills doc with the template (doc starts from the start-up design); throws KelvaneError.
void loadTemplate(SealDocument& doc, const QString& name);

} // namespace kelvane
