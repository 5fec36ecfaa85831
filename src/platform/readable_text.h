// A text area of fixed-pitch text (tablature, text diagrams) that stays
// readable: never smaller than the desktop's normal text, and zoomed by the
// user with Ctrl and the mouse wheel, Ctrl+plus and Ctrl+minus (Ctrl+0 goes
// back). A view that asks for a size of its own keeps the user's zoom.
#pragma once

#include <QObject>
#include <QPlainTextEdit>

namespace velmo {

class ReadableText : public QObject {
public:
    explicit ReadableText(QPlainTextEdit* text);

    // The size a view asks for, in points.
    void askSize(double points);
    // The user's zoom, in steps of a tenth of the size; 0 is none.
    int zoomSteps() const { return steps_; }
    void zoom(int steps);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    QPlainTextEdit* text_;
    double asked_ = 0;
    int steps_ = 0;
};

// The point size of the desktop's normal text.
double DesktopTextSize();

}  // namespace velmo
