/*
 * Paints a fixed-size, frameless start window entirely with QPainter, without an image file or
 * child widgets. The constructor sets the size and centres the window; paintEvent works from that
 * size on each repaint, and its order matters because later shapes cover earlier ones.
 */
#include "windows/main/splash.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace velmo {

Splash::Splash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(kFormName);
    resize(480, 260);
    // Without a primary screen the window is not moved.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }
}

// The picture image1: a stretch of guitar neck under the program's title.
void Splash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, QColor(40, 26, 16));
    background.setColorAt(1, QColor(92, 58, 30));
    p.fillRect(rect(), background);
    const int neckTop = 150, neckBottom = 230;
    p.fillRect(QRect(20, neckTop, width() - 40, neckBottom - neckTop), QColor(58, 36, 20));
    p.setPen(QPen(QColor(200, 200, 190), 3));
    for (int fret = 0; fret < 8; ++fret) {
        // Multiplying before dividing puts the last of the eight frets exactly on the margin: at
        // width 480, x runs 40, 97 and so on to 440.
        int x = 40 + fret * (width() - 80) / 7;
        p.drawLine(x, neckTop, x, neckBottom);
    }
    for (int string = 0; string < 6; ++string) {
        // The strings keep 8 pixels from the neck's edges, from y 158 to 222, and their pens grow
        // in pairs: 1, 1, 2, 2, 3, 3.
        int y = neckTop + 8 + string * (neckBottom - neckTop - 16) / 5;
        p.setPen(QPen(QColor(230, 220, 180), 1 + string / 2));
        p.drawLine(20, y, width() - 20, y);
    }
    p.setPen(QColor(245, 235, 210));
    QFont title("DejaVu Serif", 24, QFont::Bold);
    p.setFont(title);
    p.drawText(QRect(0, 30, width(), 50), Qt::AlignCenter, "Velmo Guitar");
    p.setFont(QFont("DejaVu Sans", 12));
    p.drawText(QRect(0, 82, width(), 30), Qt::AlignCenter, "Software III");
    p.setPen(QPen(QColor(245, 235, 210), 2));
    // The two-pixel pen straddles the rectangle's edge, so the rectangle is drawn in to keep the
    // frame inside the window.
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

}  // namespace velmo
