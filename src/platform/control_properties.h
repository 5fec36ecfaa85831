// The properties the system's windows give every control: a caption, a tag
// (the tooltip text) and a help-context number (1 marks a caption to translate
// on a control without tooltip). Qt widgets, menus and actions keep the tag
// and the help-context number as dynamic properties.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QWidget;

namespace velmo {

QString Tag(const QObject* control);
void SetTag(QObject* control, const QString& tag);

int HelpContext(const QObject* control);
void SetHelpContext(QObject* control, int number);

// The caption of buttons, labels, check boxes, group boxes, menus and menu
// items; nothing for controls without one (text boxes, lists, pictures).
std::optional<QString> Caption(const QObject* control);
// Returns false when the control has no caption.
bool SetCaption(QObject* control, const QString& caption);

// A control array element: the index of controls that share one name.
// A window's title is its caption, translated like a control's (the windows
// of the frame are not windows of their own to the toolkit).
void MarkTitleAsCaption(QWidget* window);

int ControlIndex(const QObject* control);
void SetControlIndex(QObject* control, int index);

}  // namespace velmo
