/*
 * Makes the controls the forms are built of, each named in the same call, and lays out a caption,
 * its field and its arrows side by side in one grid row.
 */
#include "ui/form_builders.h"

#include "ui/up_down.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace kelvane {

QLabel* namedLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLineEdit* fixedWidthEdit(QWidget* parent, const char* name, int width) {
    auto* e = named(new QLineEdit(parent), name);
    e->setFixedWidth(width);
    return e;
}

void addFieldRow(QGridLayout* grid, int row, int column, QWidget* caption, QWidget* field,
                 QWidget* arrows) {
    grid->addWidget(caption, row, column);
    grid->addWidget(field, row, column + 1);
    grid->addWidget(arrows, row, column + 2);
}

UpDown* rangedUpDown(QWidget* parent, const char* name, int min, int max, int position,
                     QLineEdit* associate) {
    auto* u = named(new UpDown(parent), name);
    // The range is set before the position because setPosition clamps to the range in force;
    // setAssociate then writes that position into the edit.
    u->setRange(min, max);
    u->setPosition(position);
    if (associate)
        u->setAssociate(associate);
    return u;
}

} // namespace kelvane
