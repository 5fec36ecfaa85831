/*
 * Holds the program's windows as children of one MDI area and lends them a menu bar, a Stop
 * button, shortcuts and remembered places. Activating a child runs showMenusOf, which swaps the
 * bar to that child's menus or back to the frame's own. Places are saved under each window's
 * object name when the frame closes; showWhereLeft and placeLeft read them back, fitted to the
 * present screen or area. closeEvent saves the places first, then closes the children one after
 * another.
 */
#include "windows/main/frame_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "base/program_path.h"
#include "base/window_place.h"
#include "platform/control_properties.h"
#include "platform/language.h"
#include "platform/qt_text.h"
#include "platform/velmo_window.h"
#include "windows/shared/recent_files_menu.h"

namespace velmo {

FrameWindow::FrameWindow(const WindowContext& context)
    : context_(context), area_(new QMdiArea(this)) {
    setObjectName(kFormName);
    setWindowTitle("Velmo Guitar Software III");
    setCentralWidget(area_);
    file_ = new QMenu("&File", this);
    file_->setObjectName("File");
    exit_ = file_->addAction("Exit");
    exit_->setObjectName("Exit");
    ListRecentFilesIn(file_, exit_, context_.windows);
    finestre_ = new QMenu("&Finestre", this);
    finestre_->setObjectName("Finestre");
    // Shown only while a sound plays; Esc does the same.
    stop_ = new QPushButton("Stop", this);
    stop_->setObjectName("StopSuono");
    SetTag(stop_, "Ferma il suono (Esc).");
    menuBar()->setCornerWidget(stop_, Qt::TopRightCorner);
    stop_->hide();
    // controls() hands out the member pointers as they stand, so this loop has to follow the
    // creation of both menus, Exit and Stop.
    for (QObject* control : controls())
        SetHelpContext(control, 1);
    connect(exit_, &QAction::triggered, this, &QWidget::close);
    // Ctrl+Q quits from whichever window of the frame is active.
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    connect(quit, &QShortcut::activated, this, &FrameWindow::closeSoon);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &FrameWindow::openUserGuide);
    connect(finestre_, &QMenu::aboutToShow, this, [this] { fillWindowList(finestre_); });
    connect(area_, &QMdiArea::subWindowActivated, this, &FrameWindow::showMenusOf);
    showMenusOf(nullptr);
}

FrameWindow::~FrameWindow() {
    // The area is destroyed by the base class, after the FrameWindow part is gone. A
    // subWindowActivated sent during that teardown would otherwise reach showMenusOf on a
    // half-destroyed frame.
    area_->disconnect(this);
}

std::vector<QObject*> FrameWindow::controls() const {
    return {file_, exit_, finestre_, const_cast<FrameWindow*>(this), stop_};
}

bool FrameWindow::applyLanguage() {
    bool rebuilt = ApplyLanguage(context_.services.settings, objectName(), controls());
    stop_->setToolTip(Tag(stop_));
    return rebuilt;
}

QMdiSubWindow* FrameWindow::addChild(QWidget* window) {
    QMdiSubWindow* child = area_->addSubWindow(window, Qt::SubWindow);
    // addSubWindow makes the child delete itself on close. With that off, closing only hides it,
    // and bringToFront can show it again.
    child->setAttribute(Qt::WA_DeleteOnClose, false);
    child->setWindowTitle(window->windowTitle());
    connect(window, &QWidget::windowTitleChanged, child, &QWidget::setWindowTitle);
    return child;
}

void FrameWindow::fillWindowList(QMenu* menu) {
    menu->clear();
    for (QMdiSubWindow* child : area_->subWindowList()) {
        // A closed child stays in the area's list, merely hidden, so it is left out here; a
        // minimised one still counts as visible and is listed.
        if (!child->isVisible())
            continue;
        QAction* entry = menu->addAction(child->windowTitle());
        entry->setCheckable(true);
        entry->setChecked(child == area_->activeSubWindow());
        // The list outlives its windows until it is shown again.
        connect(entry, &QAction::triggered, this, [this, child = QPointer(child)] {
            if (!child)
                return;
            if (child->isMinimized())
                child->showNormal();
            area_->setActiveSubWindow(child);
        });
    }
}

void FrameWindow::bringToFront(QWidget* window) {
    auto* child = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!child)
        return;
    if (child->isMinimized() || child->isHidden())
        child->showNormal();
    child->show();
    window->show();
    // Wholly inside the frame's area, where the area is large enough.
    QRect area = area_->viewport()->rect();
    QRect place = child->geometry();
    // Right and bottom first, left and top last, so that the top left corner wins when the child
    // is larger than the area. With an area 800 wide and a child 1000 wide at x 100, the right
    // edge moves to 799, which puts the left at -200; the third step brings it to 0.
    place.moveRight(std::min(place.right(), area.right()));
    place.moveBottom(std::min(place.bottom(), area.bottom()));
    place.moveLeft(std::max(place.left(), 0));
    place.moveTop(std::max(place.top(), 0));
    child->move(place.topLeft());
    child->raise();
    area_->setActiveSubWindow(child);
}

// F1: the user guide in the desktop's viewer for it.
void FrameWindow::openUserGuide() {
    std::filesystem::path guide = UserGuideFile(ExecutableFolder());
    PlatformServices& services = context_.services;
    if (guide.empty() || !services.programs.openWithDefaultApplication(guide))
        services.prompts.message("Non trovo la guida: /usr/share/doc/velmo-guitar/user-guide.md",
                                 MessageButtons::Ok, MessageIcon::Warning);
}

namespace {

QRect Rect(const WindowPlace& place) {
    return {place.x, place.y, place.width, place.height};
}

WindowPlace Place(const QRect& rect, bool maximised) {
    return {rect.x(), rect.y(), rect.width(), rect.height(), maximised};
}

// `place` made no larger than `room` and moved wholly inside it.
QRect Inside(QRect place, const QRect& room) {
    // Shrunk first, because std::clamp needs a lower limit not above the upper one. QRect::right()
    // is left + width - 1, hence the + 1 below: a room from 0 to 799 and a place 300 wide allow a
    // left edge up to 500.
    place.setSize(place.size().boundedTo(room.size()));
    place.moveLeft(std::clamp(place.left(), room.left(), room.right() + 1 - place.width()));
    place.moveTop(std::clamp(place.top(), room.top(), room.bottom() + 1 - place.height()));
    return place;
}

}  // namespace

void FrameWindow::showWhereLeft() {
    std::optional<WindowPlace> place = RememberedWindowPlace(context_.services.settings, kFormName);
    QScreen* screen = place ? QGuiApplication::screenAt(Rect(*place).center()) : nullptr;
    if (!screen) {
        show();
        return;
    }
    // Set before maximising, so that restoring the frame later brings it back to this place.
    setGeometry(Inside(Rect(*place), screen->availableGeometry()));
    if (place->maximised)
        showMaximized();
    else
        show();
}

std::optional<QRect> FrameWindow::placeLeft(const QWidget* window) const {
    std::optional<WindowPlace> place =
        RememberedWindowPlace(context_.services.settings, FromQt(window->objectName()));
    if (!place)
        return std::nullopt;
    // Fitted to the viewport as it is now, so the frame should have its final size before this is
    // asked.
    return Inside(Rect(*place), area_->viewport()->rect());
}

// A minimised or maximised window keeps the place remembered before.
void FrameWindow::rememberPlaces() {
    SettingsFile& settings = context_.services.settings;
    SettingsFile::Batch batch(settings);
    RememberWindowPlace(settings, kFormName,
                        Place(isMaximized() ? normalGeometry() : geometry(), isMaximized()));
    // Hidden children are passed over too and keep their earlier entry.
    for (QMdiSubWindow* child : area_->subWindowList()) {
        if (child->widget() && child->isVisible() && !child->isMinimized() && !child->isMaximized())
            RememberWindowPlace(settings, FromQt(child->widget()->objectName()),
                                Place(child->geometry(), false));
    }
}

QAbstractButton* FrameWindow::stopButton() {
    return stop_;
}

// Posts the close to the event loop instead of closing here, so that a caller in the middle of its
// own closing, such as MainWindow::closeEvent, can return first.
void FrameWindow::closeSoon() {
    // Asked again while the frame closes (its windows close with it): once.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isVisible())
                close();
        },
        Qt::QueuedConnection);
}

// A child window with a menu of its own shows it in place of the frame's.
void FrameWindow::showMenusOf(QMdiSubWindow* child) {
    // Only takes the actions off the bar; the menus belong to the frame or to the child windows
    // and can be put back later.
    menuBar()->clear();
    auto* window = child ? qobject_cast<VelmoWindow*>(child->widget()) : nullptr;
    if (window && !window->menuBarActions().empty()) {
        for (QAction* action : window->menuBarActions())
            menuBar()->addAction(action);
        return;
    }
    menuBar()->addMenu(file_);
    menuBar()->addMenu(finestre_);
}

void FrameWindow::closeEvent(QCloseEvent* event) {
    // Has to come before the children close: closed ones are no longer visible, and rememberPlaces
    // would skip them.
    rememberPlaces();
    // Closing the main window unloads the other windows: skip those gone meanwhile.
    std::vector<QPointer<QMdiSubWindow>> children;
    for (QMdiSubWindow* child : area_->subWindowList())
        children.emplace_back(child);
    for (const QPointer<QMdiSubWindow>& child : children) {
        if (child && child->widget())
            child->widget()->close();
    }
    context_.windows.showClosingSplash();
    event->accept();
}

}  // namespace velmo
