#include "windows/toolbars/floating_toolbar.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/control_properties.h"

// The icons are compiled into the window library, which registers them itself
// (a static library's resources are not registered by the program's start).
static void RegisterToolbarIcons() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(toolbar_icons);
        return true;
    }();
    (void)registered;
}

namespace velmo {

namespace {

// The top strip (close box and drag bar) and the border around the buttons.
constexpr int kStripHeight = 12;
constexpr int kBorder = 4;

QRect OnScreen(const QWidget* widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

QPoint CornerOf(const QRect& rect, Qt::Corner corner) {
    bool right = corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner;
    bool bottom = corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner;
    return {rect.x() + (right ? rect.width() : 0), rect.y() + (bottom ? rect.height() : 0)};
}

Qt::Corner NearestCorner(const QRect& rect, QPoint point) {
    bool right = point.x() > rect.center().x();
    if (point.y() > rect.center().y())
        return right ? Qt::BottomRightCorner : Qt::BottomLeftCorner;
    return right ? Qt::TopRightCorner : Qt::TopLeftCorner;
}

// The events after which a window may stand elsewhere on the screen.
bool MovesWindow(QEvent::Type type) {
    return type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange ||
           type == QEvent::Show;
}

}  // namespace

ToolbarGrid ToolbarGrid::forWidth(int width, int buttons) {
    ToolbarGrid grid;
    grid.columns = std::clamp(width / kToolbarButtonSize, 1, std::max(buttons, 1));
    // Enough rows for every button, so that none falls below the window's edge.
    grid.rows = (buttons + grid.columns - 1) / grid.columns;
    return grid;
}

QPoint ToolbarGrid::place(int number) const {
    int k = number - 1;
    return {kBorder + (k % columns) * kToolbarButtonSize,
            kStripHeight - 1 + (k / columns) * kToolbarButtonSize};
}

QSize ToolbarGrid::windowSize() const {
    return {kBorder + columns * kToolbarButtonSize + kBorder,
            kStripHeight - 1 + rows * kToolbarButtonSize + kBorder};
}

FloatingToolbar::FloatingToolbar(const WindowContext& context, ToolbarDesign design,
                                 QWidget* served, std::function<void(int)> send)
    : ProgramWindow(design.name, context, served),
      design_(std::move(design)),
      served_(served),
      send_(std::move(send)) {
    // The toolbar never takes the focus: the window it serves keeps it, and a
    // command that moves the focus elsewhere (Analizza) keeps that.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMouseTracking(true);
    setAutoFillBackground(true);
    Picture1 = new CloseBox(this);
    Picture1->setGeometry(-1, -1, kStripHeight, kStripHeight);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setAutoFillBackground(true);
    QPalette bar = Label1->palette();
    bar.setColor(QPalette::Window, bar.color(QPalette::Highlight));
    Label1->setPalette(bar);
    Label1->installEventFilter(this);
    connect(Picture1, &CloseBox::closeRequested, this, &FloatingToolbar::hideToolbar);
    RegisterToolbarIcons();
    buildButtons();
}

std::vector<QObject*> FloatingToolbar::controls() const {
    return {buttons_.begin(), buttons_.end()};
}

void FloatingToolbar::buildButtons() {
    qreal ratio = devicePixelRatioF();
    for (const ToolbarButtonDesign& design : design_.buttons) {
        int number = int(buttons_.size()) + 1;
        auto* button = new ToolbarButton(number, IconOnFace(design.icon, false, palette(), ratio),
                                         IconOnFace(design.icon, true, palette(), ratio), this);
        button->setObjectName("ToolbarIcons");
        SetControlIndex(button, number);
        SetTag(button, design.tooltip);
        connect(button, &ToolbarButton::pressed, this, &FloatingToolbar::press);
        connect(button, &ToolbarButton::released, this, &FloatingToolbar::release);
        buttons_.push_back(button);
    }
}

bool FloatingToolbar::load() {
    bool rebuilt = applyLanguage();
    layOut({buttonCount(), 1});
    placeFirst();
    keepToServedWindow();
    return rebuilt;
}

QWidget* FloatingToolbar::servedOnScreen() const {
    if (!served_)
        return nullptr;
    if (auto* child = qobject_cast<QMdiSubWindow*>(served_->parentWidget()))
        return child;
    return served_;
}

// The served window's moves and the frame's (moved, resized, maximised).
void FloatingToolbar::keepToServedWindow() {
    QWidget* window = servedOnScreen();
    if (!window)
        return;
    window->installEventFilter(this);
    if (window->window() != window)
        window->window()->installEventFilter(this);
}

void FloatingToolbar::rememberPlace() {
    if (QWidget* window = servedOnScreen()) {
        QRect served = OnScreen(window);
        corner_ = NearestCorner(served, geometry().center());
        offset_ = pos() - CornerOf(served, corner_);
    }
}

// The frame's area for windows, under its menu bar, within the screen.
QRect FloatingToolbar::room() const {
    QWidget* window = servedOnScreen();
    QScreen* screen = window ? window->screen() : this->screen();
    QRect desktop = screen ? screen->availableGeometry() : QRect();
    auto* child = qobject_cast<QMdiSubWindow*>(window);
    if (!child || !child->mdiArea())
        return desktop;
    QRect area = OnScreen(child->mdiArea()->viewport());
    QRect inside = desktop.isNull() ? area : area.intersected(desktop);
    return inside.isEmpty() ? desktop : inside;
}

// Until the user moves it, the toolbar takes its first place each time it
// shows, as the windows around it may have changed.
void FloatingToolbar::placeFirst() {
    placeInside(firstPosition());
    rememberPlace();
}

void FloatingToolbar::followServedWindow() {
    QWidget* window = servedOnScreen();
    if (!window || window->isMinimized() || window->window()->isMinimized())
        return;
    placeInside(CornerOf(OnScreen(window), corner_) + offset_);
}

void FloatingToolbar::placeInside(QPoint place) {
    QRect inside = room();
    if (!inside.isNull()) {
        place.setX(std::clamp(place.x(), inside.left(),
                              std::max(inside.left(), inside.right() + 1 - width())));
        place.setY(std::clamp(place.y(), inside.top(),
                              std::max(inside.top(), inside.bottom() + 1 - height())));
    }
    placedAt_ = place;
    move(place);
}

// A move the toolbar did not make itself is the user's: the new place is kept.
void FloatingToolbar::moveEvent(QMoveEvent* event) {
    ProgramWindow::moveEvent(event);
    if (placedAt_ && pos() == *placedAt_)
        return;
    movedByUser_ = true;
    rememberPlace();
}

void FloatingToolbar::layOut(const ToolbarGrid& grid) {
    resizing_ = true;
    grid_ = grid;
    for (ToolbarButton* button : buttons_)
        button->move(grid_.place(button->number()));
    savedSize_ = grid_.windowSize();
    resize(savedSize_);
    int barLeft = Picture1->x() + Picture1->width() - 1;
    Label1->setGeometry(barLeft, -1, savedSize_.width() - barLeft + 1, kStripHeight);
    resizing_ = false;
}

void FloatingToolbar::showToolbar() {
    if (!movedByUser_)
        placeFirst();
    show();
    raise();
}

void FloatingToolbar::hideToolbar() {
    hide();
}

// The width the user gives the window decides the grid; its height is the grid's.
void FloatingToolbar::resizeEvent(QResizeEvent* event) {
    ProgramWindow::resizeEvent(event);
    if (resizing_ || savedSize_.isEmpty() || size() == savedSize_)
        return;
    if (width() != savedSize_.width()) {
        layOut(ToolbarGrid::forWidth(width(), buttonCount()));
    } else {
        resizing_ = true;
        resize(savedSize_);
        resizing_ = false;
    }
}

// The window's own edge, as the platform draws none around a window without a frame.
void FloatingToolbar::paintEvent(QPaintEvent* event) {
    ProgramWindow::paintEvent(event);
    QPainter painter(this);
    QRect edge = rect().adjusted(0, 0, -1, -1);
    painter.setPen(palette().color(QPalette::Shadow));
    painter.drawRect(edge);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(edge.topLeft() + QPoint(1, kStripHeight), edge.bottomLeft() + QPoint(1, -1));
}

void FloatingToolbar::press(int number, Qt::MouseButton mouseButton) {
    if (mouseButton == Qt::LeftButton)
        button(number)->showPressed(true);
    if (send_)
        send_(number);
    if (design_.buttons.at(number - 1).upAtOnce)
        release(number, Qt::LeftButton);
}

void FloatingToolbar::release(int number, Qt::MouseButton mouseButton) {
    if (mouseButton != Qt::LeftButton)
        return;
    button(number)->showPressed(false);
}

bool FloatingToolbar::onRightEdge(QPoint at) const {
    return at.x() >= width() - kBorder;
}

// The right edge is the toolbar's resize handle.
void FloatingToolbar::mousePressEvent(QMouseEvent* event) {
    edgeDragged_ = event->button() == Qt::LeftButton && onRightEdge(event->position().toPoint());
}

void FloatingToolbar::mouseMoveEvent(QMouseEvent* event) {
    QPoint at = event->position().toPoint();
    setCursor(edgeDragged_ || onRightEdge(at) ? Qt::SizeHorCursor : Qt::ArrowCursor);
    if (edgeDragged_)
        resize(std::max(at.x(), 1), height());
}

void FloatingToolbar::mouseReleaseEvent(QMouseEvent*) {
    edgeDragged_ = false;
}

bool FloatingToolbar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label1) {
        if (auto* mouse = dynamic_cast<QMouseEvent*>(event); mouse && dragBarEvent(mouse))
            return true;
    } else if (MovesWindow(event->type())) {
        followServedWindow();
    }
    return ProgramWindow::eventFilter(watched, event);
}

// The drag bar moves the window: the platform moves it where it can,
// otherwise it follows the pointer here.
bool FloatingToolbar::dragBarEvent(QMouseEvent* mouse) {
    switch (mouse->type()) {
        case QEvent::MouseButtonPress:
            if (mouse->button() != Qt::LeftButton)
                return false;
            if (windowHandle() && windowHandle()->startSystemMove())
                return true;
            barGrabbedAt_ = mouse->globalPosition().toPoint() - pos();
            return true;
        case QEvent::MouseMove:
            if (barGrabbedAt_)
                move(mouse->globalPosition().toPoint() - *barGrabbedAt_);
            return barGrabbedAt_.has_value();
        case QEvent::MouseButtonRelease:
            if (!barGrabbedAt_)
                return false;
            barGrabbedAt_.reset();
            return true;
        default:
            return false;
    }
}

}  // namespace velmo
