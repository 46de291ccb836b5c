#include "layout/legal_forms.h"

namespace kelvane {

namespace {

struct LegalForm {
    const char* full; // UTF-8
    const char* abbreviated;
};

// Longer forms first, so that "Публичное акционерное общество" wins over a shorter
// form that it might begin like.
const LegalForm kLegalForms[] = {
    {"Общество с ограниченной ответственностью", "ООО"},
    {"Публичное акционерное общество", "ПАО"},
    {"Закрытое акционерное общество", "ЗАО"},
    {"Открытое акционерное общество", "ОАО"},
    {"Непубличное акционерное общество", "АО"},
    {"Акционерное общество", "АО"},
    {"Индивидуальный предприниматель", "ИП"},
    {"Некоммерческая организация", "НКО"},
    {"Автономная некоммерческая организация", "АНО"},
    {"Федеральное государственное унитарное предприятие", "ФГУП"},
    {"Муниципальное унитарное предприятие", "МУП"},
    {"Limited Liability Company", "LLC"},
    {"Public Limited Company", "PLC"},
    {"Private Limited Company", "Ltd"},
    {"Limited", "Ltd"},
    {"Incorporated", "Inc."},
    {"Corporation", "Corp."},
    {"Gesellschaft mit beschränkter Haftung", "GmbH"},
    {"Aktiengesellschaft", "AG"},
    {"Kommanditgesellschaft", "KG"},
    {"Société à responsabilité limitée", "SARL"},
    {"Société anonyme", "SA"},
};

} // namespace

QString shortLegalForm(const QString& text) {
    const QString trimmed = text.trimmed();
    const qsizetype lead = text.indexOf(trimmed.isEmpty() ? QString() : trimmed.left(1));
    for (const LegalForm& f : kLegalForms) {
        const QString full = QString::fromUtf8(f.full);
        if (!trimmed.startsWith(full, Qt::CaseInsensitive))
            continue;
        // Only a whole word: "Limited" is no legal form at the start of "Limitedness".
        const QString rest = trimmed.mid(full.size());
        if (!rest.isEmpty() && rest.front().isLetterOrNumber())
            continue;
        return text.left(lead) + QString::fromUtf8(f.abbreviated) + rest;
    }
    return {};
}

} // namespace kelvane
