/*
 * Gives Qt objects of different classes one common set of attributes. Tag, help context and index
 * are stored as dynamic properties on the object itself, while the caption goes to whichever text
 * or title its class has. Caption and SetCaption must test the classes in the same order, so that
 * what one writes the other reads.
 */
#include "platform/control_properties.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QVariant>
#include <QWidget>

namespace velmo {

QString Tag(const QObject* control) {
    return control->property("tag").toString();
}

void SetTag(QObject* control, const QString& tag) {
    control->setProperty("tag", tag);
}

int HelpContext(const QObject* control) {
    // A property that was never set reads as 0, the same as one set to 0.
    return control->property("helpContext").toInt();
}

void SetHelpContext(QObject* control, int number) {
    control->setProperty("helpContext", number);
}

// No value means that the control has no caption at all, as opposed to an empty one.
std::optional<QString> Caption(const QObject* control) {
    // QMenu has to come before the general QWidget test, which would return its window title
    // instead.
    if (auto* menu = qobject_cast<const QMenu*>(control))
        return menu->title();
    if (auto* action = qobject_cast<const QAction*>(control))
        return action->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    // A plain child widget has a caption only when MarkTitleAsCaption has marked it.
    if (auto* widget = qobject_cast<const QWidget*>(control);
        widget && (widget->isWindow() || widget->property("titleIsCaption").toBool())) {
        return widget->windowTitle();
    }
    return std::nullopt;
}

bool SetCaption(QObject* control, const QString& caption) {
    if (auto* menu = qobject_cast<QMenu*>(control)) {
        menu->setTitle(caption);
    } else if (auto* action = qobject_cast<QAction*>(control)) {
        action->setText(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(caption);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(caption);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(caption);
    } else if (auto* widget = qobject_cast<QWidget*>(control);
               widget && (widget->isWindow() || widget->property("titleIsCaption").toBool())) {
        widget->setWindowTitle(caption);
    } else {
        // Nothing has been changed when this is returned.
        return false;
    }
    return true;
}

// Lets a window embedded in another, for which isWindow() is false, still use its title as
// caption. It also replaces any help context set before.
void MarkTitleAsCaption(QWidget* window) {
    window->setProperty("titleIsCaption", true);
    SetHelpContext(window, 1);
}

int ControlIndex(const QObject* control) {
    return control->property("index").toInt();
}

void SetControlIndex(QObject* control, int index) {
    control->setProperty("index", index);
}

}  // namespace velmo
