// The keyboard picture of the main window (Picture2): it paints the
// primitives the keyboard drawing computes for its size.
#pragma once

#include <QWidget>

#include "core/object_notes.h"

namespace velmo {

class KeyboardView : public QWidget {
    Q_OBJECT
public:
    explicit KeyboardView(QWidget* parent);

    // Redraws the keyboard with the marks of `object`.
    void showNotes(const ObjectNotes& object);
    const ObjectNotes& notes() const { return object_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ObjectNotes object_;
};

}  // namespace velmo
