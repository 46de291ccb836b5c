/*
 * Keeps a number field's not-taken state in dynamic Qt properties on the field itself, so nothing
 * is shared between fields. markNumberNotTaken saves the field's style, draws the red frame and
 * posts the message. markNumberTaken puts the saved style back. The first marking also connects a
 * check that shows the stored message once per distinct finished text.
 */
#include "ui/number_field_feedback.h"

#include "platform/errors.h"
#include "platform/number_text.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QVariant>

namespace kelvane {

namespace {

const char* const kNotTaken = "kelvaneNumberNotTaken";
const char* const kWatched = "kelvaneNumberWatched";
const char* const kReported = "kelvaneNumberReported"; // the text whose box was shown
const char* const kMessage = "kelvaneNumberMessage";
const char* const kSavedStyle = "kelvaneNumberSavedStyle";

const QString kRedFrame = QStringLiteral("QLineEdit { border: 2px solid #d00000; }");

} // namespace

QLineEdit* fieldBeingTyped(const ConversionError& error) {
    if (!error.hasText())
        return nullptr;
    QWidget* focus = QApplication::focusWidget();
    auto* edit = qobject_cast<QLineEdit*>(focus);
    if (!edit)
        if (auto* combo = qobject_cast<QComboBox*>(focus))
            edit = combo->lineEdit();
    if (!edit || edit->text() != error.text())
        return nullptr;
    return edit;
}

bool isMarkedNotTaken(const QLineEdit* field) {
    return field && field->property(kNotTaken).toBool();
}

void markNumberTaken(QLineEdit* field) {
    if (!isMarkedNotTaken(field))
        return;
    field->setProperty(kNotTaken, false);
    field->setProperty(kReported, QVariant());
    field->setStyleSheet(field->property(kSavedStyle).toString());
}

void markNumberNotTaken(QLineEdit* field, const QString& message,
                        const NumberFieldMessages& messages) {
    // The style is saved only on the first marking, so a second failure never saves the red frame
    // as the field's own style.
    if (!isMarkedNotTaken(field)) {
        field->setProperty(kSavedStyle, field->styleSheet());
        field->setStyleSheet(kRedFrame);
        field->setProperty(kNotTaken, true);
    }
    field->setProperty(kMessage, message);
    if (messages.setStatus)
        messages.setStatus(message);
    // kWatched limits each field to one connection. The lambda copies the messages of that first
    // marking, and later markings change only the stored text.
    if (field->property(kWatched).toBool())
        return;
    field->setProperty(kWatched, true);
    // Leaving the field or Enter: a text that typing can still complete waits; any other
    // text that was not taken gets its message once.
    QObject::connect(field, &QLineEdit::editingFinished, field, [field, messages] {
        if (!isMarkedNotTaken(field))
            return;
        const QString text = field->text();
        if (classifyNumberText(text) == NumberTextKind::Unfinished ||
            field->property(kReported).toString() == text)
            return;
        // Remembering the reported text stops a second box when the field is left again with the
        // same text; markNumberTaken clears it.
        field->setProperty(kReported, text);
        if (messages.showError)
            messages.showError(field->property(kMessage).toString());
    });
}

} // namespace kelvane
