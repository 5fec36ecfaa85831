/*
 * Holds what the windows share: translation with tooltip routing, and bevel frames. A derived
 * window calls applyLanguage() once its controls exist; the constructor cannot do it, because
 * controls() is pure virtual there. Bevels are stored as rectangles computed when they are added
 * and painted from that list, so a control that moves later needs them cleared and added again.
 */
#include "platform/velmo_window.h"

#include <QPainter>

#include "platform/caption_fit.h"
#include "platform/control_properties.h"
#include "platform/language.h"
#include "platform/twips.h"

namespace velmo {

VelmoWindow::VelmoWindow(const QString& name, PlatformServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
    setObjectName(name);
    MarkTitleAsCaption(this);
}

bool VelmoWindow::applyLanguage() {
    // The window's own title is translated too, as the control after the last.
    std::vector<QObject*> list = controls();
    list.push_back(this);
    bool rebuilt = ApplyLanguage(services_.settings, objectName(), list);
    // Running this again is harmless, as Qt keeps one entry for a filter installed twice on the
    // same object.
    for (QObject* control : list) {
        auto* widget = qobject_cast<QWidget*>(control);
        if (widget && !Tag(widget).trimmed().isEmpty())
            services_.tooltips.attach(widget);
    }
    FitCaptionsInRoom(this);
    return rebuilt;
}

// Geometry is relative to the control's parent, while bevels are painted in window coordinates, so
// the two agree for direct children of the window. A width of 330 pixels becomes 4950 twips.
static QRect InTwips(const QWidget* control) {
    QRect g = control->geometry();
    return {PixelsToTwips(g.x()), PixelsToTwips(g.y()), PixelsToTwips(g.width()),
            PixelsToTwips(g.height())};
}

void VelmoWindow::addSunkenBevel(QWidget* control) {
    auto rects = BevelSunken(InTwips(control));
    bevels_.insert(bevels_.end(), rects.begin(), rects.end());
}

void VelmoWindow::addRaisedBevel(QWidget* control) {
    auto rects = BevelRaised(InTwips(control));
    bevels_.insert(bevels_.end(), rects.begin(), rects.end());
}

void VelmoWindow::addWindowBevel() {
    auto rects = BevelWindow(PixelsToTwips(width()), PixelsToTwips(height()));
    bevels_.insert(bevels_.end(), rects.begin(), rects.end());
}

void VelmoWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Colours come from the palette at each paint, so a palette change needs no new bevels.
    PaintBevels(painter, bevels_, BevelColours::fromPalette(palette()));
}

void CentreOver(QWidget* window, const QWidget* frame) {
    // A frame at x 100, 800 wide, puts a window 516 wide at 100 + 284 / 2 = 242.
    QRect f = frame->frameGeometry();
    window->move(f.x() + (f.width() - window->width()) / 2,
                 f.y() + (f.height() - window->height()) / 2);
}

}  // namespace velmo
