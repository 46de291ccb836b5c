#pragma once
// FontDialog1: the "Advanced font settings" dialog of the editors' font rows. Besides the
// face, size and style it sets the colour and the character set of the selection: it is
// the only control that gives characters a colour.
//
//   +-----------------------------------------------+
//   | [ face list ] [ style ] [ size ]   effects    |
//   | sample                                        |
//   | Color [ panel ]      Encoding [ Default  v ]  |
//   |                              [ OK ] [Cancel]  |
//   +-----------------------------------------------+
#include "ringtext/selection_attributes.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QFontDialog;

namespace kelvane {

class ColourPanel;

class FontDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(QWidget* parent = nullptr);

    void setAttributes(const SelectionAttributes& a);
    SelectionAttributes attributes() const;

    // Runs the dialog preset with initial; nothing when cancelled.
    static std::optional<SelectionAttributes> choose(QWidget* parent,
                                                     const SelectionAttributes& initial);

private:
    QFontDialog* fonts_ = nullptr;
    ColourPanel* colour_ = nullptr;
    QComboBox* charset_ = nullptr;
    int otherCharset_ = 1; // an "Other" code the dialog was opened with, kept as it is
    // The face the dialog was opened with and the face its list showed for it: an alias
    // such as "Arial" is not in the list, which then shows a fallback in its place.
    QString openedFace_, shownFace_;
};

} // namespace kelvane
