// The system's own tooltip: a small borderless window with one label, shown
// just above the pointer once it has rested over a control for about 1.4
// seconds, and removed at the first tick after the pointer moves, or once its
// control is pressed, hidden or gone, or another window is modal (a dialog
// the control opened must not stand under a tooltip of the window behind).
#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace velmo {

class TooltipWindow : public QWidget {
    Q_OBJECT
public:
    TooltipWindow(QPoint anchor, std::function<QPoint()> pointer, int screenWidth);

    void setText(const QString& text);
    // The control whose text is shown.
    void setControl(QObject* control) { control_ = control; }
    QLabel* toolText() const { return toolText_; }
    QTimer* timer() const { return timer1_; }
    // One tick of Timer1; returns false when the window must be unloaded.
    bool tick();

private:
    bool controlLeft() const;

    QLabel* toolText_;
    QTimer* timer1_;
    QPointer<QObject> control_;
    QPoint anchor_;
    std::function<QPoint()> pointer_;
    int screenWidth_;
    int counter_ = 0;
};

// Loads the tooltip window on demand and routes the mouse moves of the
// controls that carry a tag to ShowTooltip.
class TooltipService : public QObject {
    Q_OBJECT
public:
    TooltipService();

    // The pointer position in screen pixels; tests replace it.
    void setPointerSource(std::function<QPoint()> pointer) { pointer_ = std::move(pointer); }
    void setScreenWidth(int pixels) { screenWidth_ = pixels; }

    void ShowTooltip(QObject* control);
    // Makes `control` (and a list's viewport) call ShowTooltip on mouse moves.
    void attach(QWidget* control);

    TooltipWindow* window() const { return window_; }
    // One timer tick, as Timer1 runs it.
    void tick();
    // Removes the tooltip at once.
    void remove();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int screenWidth() const;

    QPointer<TooltipWindow> window_;
    std::function<QPoint()> pointer_;
    int screenWidth_ = 0;
};

}  // namespace velmo
