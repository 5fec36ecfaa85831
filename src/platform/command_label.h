// A hidden label whose caption change runs a command: the mailbox through
// which one window asks another to act. Writing "0" first makes the same code
// sent twice count as a change.
#pragma once

#include <QLabel>

namespace velmo {

class CommandLabel : public QLabel {
    Q_OBJECT
public:
    CommandLabel(const QString& name, const QString& caption, QWidget* parent);

    // Sets the caption; a different caption emits captionChanged.
    void setCaption(const QString& caption);
    // Sends a command code: "0" first, then the code.
    void send(int code);

signals:
    void captionChanged(const QString& caption);
    // The numeric value of the new caption.
    void command(int code);
};

}  // namespace velmo
