// The pictures of a floating toolbar: the blank raised and pressed button
// faces, each button's icon set on them, and the close box.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace velmo {

inline constexpr int kToolbarButtonSize = 36;
inline constexpr int kToolbarIconSize = 32;

// A blank face of the button size: raised (light along the top and left,
// dark along the bottom and right) or pressed (dark along the top and left).
QPixmap ButtonFace(bool pressed, const QPalette& palette, qreal pixelRatio);

// The icon (an SVG resource) centred on a face; pressed, it sits one pixel
// further right and down.
QPixmap IconOnFace(const QString& icon, bool pressed, const QPalette& palette, qreal pixelRatio);

// A button of the toolbar: it shows its raised or pressed image and tells
// the toolbar when a mouse button goes down or up on it.
class ToolbarButton : public QWidget {
    Q_OBJECT
public:
    ToolbarButton(int number, QPixmap up, QPixmap down, QWidget* parent);

    int number() const { return number_; }
    bool drawnPressed() const { return pressed_; }
    void showPressed(bool pressed);

signals:
    void pressed(int number, Qt::MouseButton button);
    void released(int number, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int number_;
    QPixmap up_, down_;
    bool pressed_ = false;
};

// The close box at the left end of the top strip: drawn pressed while the
// left button is held over it; released over it, it asks to close.
class CloseBox : public QWidget {
    Q_OBJECT
public:
    explicit CloseBox(QWidget* parent);

    bool drawnPressed() const { return drawnPressed_; }

signals:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool held_ = false;
    bool drawnPressed_ = false;
};

}  // namespace velmo
