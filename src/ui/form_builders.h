#pragma once
// The small pieces every page builds its form from: a control with its name (the name the
// settings file, the tests and the window's look-ups find it by), a named caption and a
// field of a fixed width. Pages that need more (arrows beside a field, a caption above
// it) build on these.
#include <QString>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace kelvane {

class UpDown;

// Gives w its object name and returns it, so that a control is made and named in one go.
template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A caption named name (no name when name is null).
QLabel* namedLabel(QWidget* parent, const char* name, const QString& text);

// A field named name, width pixels wide whatever it holds: the forms line their fields up
// in columns.
QLineEdit* fixedWidthEdit(QWidget* parent, const char* name, int width);

// "caption [field]^v" in three columns of a grid row, from column on: the captions of
// the rows line up, and so do their fields.
void addFieldRow(QGridLayout* grid, int row, int column, QWidget* caption, QWidget* field,
                 QWidget* arrows);

// Arrows named name stepping over [min, max] from position; tied to associate, when given,
// which then shows the position.
UpDown* rangedUpDown(QWidget* parent, const char* name, int min, int max, int position,
                     QLineEdit* associate = nullptr);

} // namespace kelvane
