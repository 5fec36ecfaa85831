/*
 * Makes each control in one expression: the Qt constructor gives it its parent, which then owns
 * it, Place() sets name, tag and geometry, and WithCaption() adds the help-context mark where the
 * tag is empty. Both helpers return the pointer they were given, with its own type, so the calls
 * nest.
 */
#include "windows/shared/new_controls.h"

#include "platform/control_properties.h"

namespace velmo {

namespace {

template <class Control>
Control* Place(Control* control, const QString& name, const QString& tag, QRect geometry) {
    control->setObjectName(name);
    // An empty tag, not a missing one: a translated text then gives the
    // control no tooltip.
    SetTag(control, tag);
    control->setGeometry(geometry);
    return control;
}

// A button "Ok" with an empty tag gets the mark; a check box that has a tooltip text as its tag
// does not.
template <class Control>
Control* WithCaption(Control* control, const QString& tag) {
    if (tag.isEmpty())
        SetHelpContext(control, 1);
    return control;
}

}  // namespace

// Lists, text fields and combo boxes have no caption of their own, so they skip WithCaption().
QListWidget* NewList(const QString& name, const QString& tag, QRect geometry, QWidget* parent) {
    return Place(new QListWidget(parent), name, tag, geometry);
}

QLineEdit* NewText(const QString& name, const QString& tag, QRect geometry, QWidget* parent) {
    return Place(new QLineEdit(parent), name, tag, geometry);
}

QComboBox* NewCombo(const QString& name, QRect geometry, QWidget* parent) {
    return Place(new QComboBox(parent), name, "", geometry);
}

QPushButton* NewButton(const QString& name, const QString& caption, const QString& tag,
                       QRect geometry, QWidget* parent) {
    return WithCaption(Place(new QPushButton(caption, parent), name, tag, geometry), tag);
}

QLabel* NewLabel(const QString& name, const QString& caption, const QString& tag, QRect geometry,
                 QWidget* parent) {
    return WithCaption(Place(new QLabel(caption, parent), name, tag, geometry), tag);
}

QCheckBox* NewCheck(const QString& name, const QString& caption, const QString& tag, QRect geometry,
                    QWidget* parent) {
    return WithCaption(Place(new QCheckBox(caption, parent), name, tag, geometry), tag);
}

// A frame takes no tag, so it is marked in every case.
QGroupBox* NewFrame(const QString& name, const QString& caption, QRect geometry, QWidget* parent) {
    return WithCaption(Place(new QGroupBox(caption, parent), name, "", geometry), "");
}

}  // namespace velmo
