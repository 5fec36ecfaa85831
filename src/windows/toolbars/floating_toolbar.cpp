#include "windows/toolbars/floating_toolbar.h"

#include <QMouseEvent>
#include <QPainter>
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

}  // namespace

ToolbarGrid ToolbarGrid::ForWidth(int width, int buttons) {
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
    move(firstPosition());
    return rebuilt;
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
        layOut(ToolbarGrid::ForWidth(width(), buttonCount()));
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

// The drag bar moves the window: the platform moves it where it can,
// otherwise it follows the pointer here.
bool FloatingToolbar::eventFilter(QObject* watched, QEvent* event) {
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (watched != Label1 || !mouse)
        return ProgramWindow::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (mouse->button() != Qt::LeftButton)
                break;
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
                break;
            barGrabbedAt_.reset();
            return true;
        default:
            break;
    }
    return ProgramWindow::eventFilter(watched, event);
}

}  // namespace velmo
