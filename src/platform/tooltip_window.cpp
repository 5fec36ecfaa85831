/*
 * Shows the tag text of a control in a small top-level window once the pointer has rested, and
 * removes it when the pointer leaves. The service filters the events of attached controls: a mouse
 * move creates the window if there is none, anchored where the pointer is then, and hands it the
 * control and the wrapped text. From there the window's own timer counts the ticks and compares
 * the pointer with the anchor. The service holds the window through a QPointer, which turns null
 * when the window deletes itself.
 */
#include "platform/tooltip_window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "base/text.h"
#include "base/tooltip_text.h"
#include "platform/control_properties.h"
#include "platform/qt_text.h"
#include "platform/twips.h"

namespace velmo {

namespace {
constexpr int kTickMs = 200;
// The counter is tested before it is raised, so the seventh tick is the first to see 6: 7 * 200 ms
// = 1.4 seconds of rest.
constexpr int kFirstShownTick = 6;
constexpr int kRightMarginTwips = 20;
}  // namespace

TooltipWindow::TooltipWindow(QPoint anchor, std::function<QPoint()> pointer, int screenWidth)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      toolText_(new QLabel(this)),
      timer1_(new QTimer(this)),
      anchor_(anchor),
      pointer_(std::move(pointer)),
      screenWidth_(screenWidth) {
    setObjectName("Tooltips");
    setAttribute(Qt::WA_ShowWithoutActivating);
    toolText_->setObjectName("ToolText");
    SetTag(toolText_, "10");  // how many ticks the tooltip is placed again
    toolText_->setAutoFillBackground(true);
    QPalette palette = toolText_->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
    toolText_->setPalette(palette);
    toolText_->setMargin(2);
    timer1_->setObjectName("Timer1");
    timer1_->setInterval(kTickMs);
    // The slot runs inside a signal of the window's own child timer, so the deletion waits for the
    // event loop instead of destroying the sender in mid-call.
    connect(timer1_, &QTimer::timeout, this, [this] {
        if (!tick())
            deleteLater();
    });
    timer1_->start();
}

void TooltipWindow::setText(const QString& text) {
    if (text == toolText_->text())
        return;
    toolText_->setText(text);
    toolText_->adjustSize();
    // No layout ties the label to the window, so the window has to be given the label's size by
    // hand.
    resize(toolText_->size());
}

bool TooltipWindow::tick() {
    int limit = int(NumericValue(FromQt(Tag(toolText_))));
    // With the tag "10" the window is placed and raised at counts 6 to 9; after that it stays up
    // untouched until the check below ends it.
    if (counter_ < limit && counter_ > kFirstShownTick - 1) {
        TooltipPlace place = PlaceTooltip(anchor_.x(), anchor_.y(), width(), height(), screenWidth_,
                                          TwipsToPixels(kRightMarginTwips));
        move(place.x, place.y);
        show();
        raise();
    }
    ++counter_;
    // The match is exact: a move of a single pixel from the anchor ends the tooltip, even before
    // it was shown.
    if (pointer_() != anchor_ || controlLeft()) {
        counter_ = 0;
        toolText_->clear();
        hide();
        return false;
    }
    return true;
}

// A control that was destroyed or not yet set counts as left, so setControl() must follow
// construction before the first tick. An object that is no widget has no visibility to check and
// never counts as left. A control inside the modal dialog itself keeps its tooltip.
bool TooltipWindow::controlLeft() const {
    if (!control_)
        return true;
    auto* widget = qobject_cast<QWidget*>(control_.data());
    if (!widget)
        return false;
    QWidget* modal = QApplication::activeModalWidget();
    return !widget->isVisible() || (modal && modal != widget->window());
}

TooltipService::TooltipService() : pointer_([] { return QCursor::pos(); }) {}

int TooltipService::screenWidth() const {
    if (screenWidth_ > 0)
        return screenWidth_;
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 1024;
}

// A window that already exists keeps its old anchor and only gets the new control and text. After
// a move its next tick therefore removes it, and a later move starts the full rest again.
void TooltipService::ShowTooltip(QObject* control) {
    std::string text = TrimRight(FromQt(Tag(control)));
    if (text.empty())
        return;
    if (!window_) {
        QWidget* active = QApplication::activeWindow();
        window_ = new TooltipWindow(pointer_(), pointer_, screenWidth());
        if (active)
            active->activateWindow();  // loading must not take the focus
    }
    window_->setControl(control);
    window_->setText(ToQt(WrapTooltip(text)));
}

void TooltipService::remove() {
    // Deleting clears the QPointer, and with no window this does nothing.
    delete window_.data();
}

void TooltipService::tick() {
    if (window_ && !window_->tick())
        delete window_.data();
}

void TooltipService::attach(QWidget* control) {
    // Without tracking, Qt reports moves only while a button is held.
    control->setMouseTracking(true);
    control->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
        area->viewport()->setMouseTracking(true);
        area->viewport()->installEventFilter(this);
    }
}

bool TooltipService::eventFilter(QObject* watched, QEvent* event) {
    QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::Hide) {
        remove();
        // Returning false lets the control still receive the press, key or hide.
        return false;
    }
    if (type == QEvent::MouseMove) {
        QObject* control = watched;
        // A list's viewport stands for the list itself.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(watched->parent());
            area && area->viewport() == watched) {
            control = area;
        }
        ShowTooltip(control);
    }
    return false;
}

}  // namespace velmo
