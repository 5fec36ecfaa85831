/*
 * Turns a change of the label's text into two signals, captionChanged first and then command.
 */
#include "platform/command_label.h"

#include "base/text.h"
#include "platform/qt_text.h"

namespace velmo {

CommandLabel::CommandLabel(const QString& name, const QString& caption, QWidget* parent)
    : QLabel(caption, parent) {
    setObjectName(name);
    hide();
}

void CommandLabel::setCaption(const QString& caption) {
    if (caption == text())
        return;
    setText(caption);
    emit captionChanged(caption);
    emit command(int(NumericValue(FromQt(caption))));
}

void CommandLabel::send(int code) {
    // Unless the caption is already "0", this write emits both signals too, so receivers get a
    // command for it before the real code.
    setCaption("0");
    setCaption(QString::number(code));
}

}  // namespace velmo
