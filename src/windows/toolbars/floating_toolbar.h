// The floating toolbar of a window: a captionless tool window above the
// window it serves, with a close box and a drag bar along its top and a grid
// of buttons whose columns follow the width the user gives it. A button
// press writes the button's number into the served window's command channel.
// The toolbar keeps to its window: when the window or the frame moves, is
// resized or maximised, the toolbar keeps its place beside the window's
// nearest corner, inside the frame's window area and the screen.
#pragma once

#include <QLabel>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

#include "windows/shared/program_window.h"
#include "windows/toolbars/toolbar_faces.h"

namespace velmo {

struct ToolbarButtonDesign {
    QString icon;     // the SVG resource
    QString tooltip;  // the button's tag
    // The button comes up as soon as it is pressed; otherwise it stays drawn
    // pressed until the mouse button comes up.
    bool upAtOnce;
};

struct ToolbarDesign {
    QString name;
    std::vector<ToolbarButtonDesign> buttons;
};

// The grid of `buttons` buttons in a window `width` pixels wide.
struct ToolbarGrid {
    int columns = 1;
    int rows = 1;
    static ToolbarGrid forWidth(int width, int buttons);
    // The place of button `number` (1-based) in the window.
    QPoint place(int number) const;
    QSize windowSize() const;
};

class FloatingToolbar : public ProgramWindow, public ToolbarLink {
    Q_OBJECT
public:
    // `served` is the window the toolbar serves and floats above; `send`
    // writes a code into its command channel.
    FloatingToolbar(const WindowContext& context, ToolbarDesign design, QWidget* served,
                    std::function<void(int)> send);

    std::vector<QObject*> controls() const override;
    // Translation, the first layout of one row and the first position.
    bool load();

    void showToolbar() override;
    void hideToolbar() override;

    const ToolbarGrid& grid() const { return grid_; }
    int buttonCount() const { return int(buttons_.size()); }
    // ToolbarIcons(number), 1-based.
    ToolbarButton* button(int number) const { return buttons_.at(number - 1); }
    CloseBox* Picture1;
    QLabel* Label1;  // the drag bar

protected:
    // Where the toolbar first appears, in screen pixels.
    virtual QPoint firstPosition() const = 0;
    QWidget* served() const { return served_; }

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The served window as the frame shows it: its child window in the
    // frame's area, or the served window itself.
    QWidget* servedOnScreen() const;

private:
    void buildButtons();
    void layOut(const ToolbarGrid& grid);
    void press(int number, Qt::MouseButton mouseButton);
    void release(int number, Qt::MouseButton mouseButton);
    bool onRightEdge(QPoint at) const;
    bool dragBarEvent(QMouseEvent* mouse);
    void keepToServedWindow();
    void rememberPlace();
    void placeFirst();
    void followServedWindow();
    // At `place`, or as near as the frame's area and the screen allow.
    void placeInside(QPoint place);
    QRect room() const;

    ToolbarDesign design_;
    QPointer<QWidget> served_;
    std::function<void(int)> send_;
    std::vector<ToolbarButton*> buttons_;
    ToolbarGrid grid_;
    QSize savedSize_;
    bool resizing_ = false;
    // The user drags the right edge, or the drag bar where the platform
    // cannot move the window itself.
    bool edgeDragged_ = false;
    std::optional<QPoint> barGrabbedAt_;
    // The toolbar's place: its offset from a corner of the served window.
    Qt::Corner corner_ = Qt::TopLeftCorner;
    QPoint offset_;
    // Where the toolbar last put itself, so that the platform's late report
    // of that move is not taken for the user's.
    std::optional<QPoint> placedAt_;
    bool movedByUser_ = false;
};

}  // namespace velmo
