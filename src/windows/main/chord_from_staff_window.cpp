/*
 * Names the chord made by notes placed on a staff, which the user drags up and down or alters from
 * a pop-up menu. Each change edits notes_ or count_ and then calls Redraw, which sorts the notes,
 * lays out the staff, moves the handles and hands the result to the list, the clipboard and the
 * main window. The handles are invisible to the layout but receive the mouse: note n belongs to
 * Label1[n + 1]. remembered_ carries the note from the right click to the menu command, and
 * dragged_ lasts from the left press to its release.
 */
#include "windows/main/chord_from_staff_window.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>

#include "base/text.h"
#include "platform/control_properties.h"
#include "platform/qt_text.h"
#include "windows/shared/new_controls.h"
#include "windows/shared/recent_files_menu.h"

namespace velmo {

namespace {

constexpr const char* kNotesTag = "Note che compongono l'accordo.";
constexpr const char* kAccidentalCaptions[] = {"bb", "b", "bequadro", "#", "##"};

}  // namespace

ChordFromStaffWindow::ChordFromStaffWindow(const WindowContext& context)
    : ProgramWindow(kFormName, context), menus_(this, controls_) {
    setWindowTitle("Note Accordi");
    Picture1 = new StaffView(this);
    Picture1->move(8, 8);
    SetTag(Picture1, kNotesTag);
    List1 = NewList("List1", kNotesTag,
                    {Picture1->geometry().right() + 9, 8, 72, Picture1->height()}, this);
    setFixedSize(List1->geometry().right() + 9, Picture1->geometry().bottom() + 9);
    // One label more than there can be notes: element 0 is never placed or shown and serves as the
    // pattern whose tag is translated and copied to the others.
    for (int k = 0; k <= kMaxStaffNotes; ++k) {
        auto* handle = new QLabel(Picture1);
        handle->setObjectName("Label1");
        SetControlIndex(handle, k);
        handle->hide();
        Label1.push_back(handle);
    }
    for (int k = 1; k <= kMaxStaffNotes; ++k)
        Label1[k]->installEventFilter(this);
    SetTag(Label1[0],
           "Per cambiare la nota trascinarla sul pentagramma e poi con il tasto destro "
           "definire le alterazioni.");
    // Assigned before buildMenus because menus_ was given this same list; a later assignment would
    // discard whatever had been added to it.
    controls_ = {Picture1, List1, Label1[0]};
    buildMenus();
    connect(Picture1, &StaffView::pressed, this, [this](Qt::MouseButton button) {
        if (button == Qt::RightButton)
            showFunctionMenu();
    });
}

void ChordFromStaffWindow::buildMenus() {
    MenuTree& m = menus_;
    QMenu* file = m.addMenu(nullptr, "File2", "File");
    connect(m.addItem(file, "NuovoAccordo", "NuovoAccordo"), &QAction::triggered, this,
            &ChordFromStaffWindow::NuovoAccordo);
    m.addSeparator(file);
    QAction* exit = m.addItem(file, "Exit", "Exit");
    connect(exit, &QAction::triggered, this, &ChordFromStaffWindow::hideWindow);
    ListRecentFilesIn(file, exit, windows());
    // Shown as the pop-up of the notes, not on the menu bar.
    QMenu* function = m.addMenu(nullptr, "file", "Function", false);
    for (int i = 0; i < int(std::size(kAccidentalCaptions)); ++i) {
        // The accidental is stored as a digit from 1, in the order of the captions: "bb" is 1,
        // "bequadro" 3 and "##" 5.
        connect(m.addElement(function, "Alterazioni", i, kAccidentalCaptions[i]),
                &QAction::triggered, this, [this, i] { setAccidental(i + 1); });
    }
    m.addSeparator(function);
    connect(m.addItem(function, "CalcolaTab", "CalcolaTab"), &QAction::triggered, this,
            &ChordFromStaffWindow::CalcolaTab);
    QMenu* windowList = m.addMenu(nullptr, "Finestre", "Finestre");
    connect(windowList, &QMenu::aboutToShow, this, [this, windowList] {
        if (FrameLink* frame = windows().frame())
            frame->fillWindowList(windowList);
    });
}

bool ChordFromStaffWindow::load() {
    bool rebuilt = applyLanguage();
    addWindowBevel();
    addSunkenBevel(Picture1);
    addSunkenBevel(List1);
    // This must follow applyLanguage, so that the handles copy the translated tag.
    for (int k = 1; k <= kMaxStaffNotes; ++k) {
        SetTag(Label1[k], Tag(Label1[0]));
        services().tooltips.attach(Label1[k]);
    }
    count_ = kDefaultStaffNoteCount;
    notes_ = DefaultStaffNotes();
    Redraw();
    return rebuilt;
}

void ChordFromStaffWindow::showInFront() {
    if (FrameLink* frame = windows().frame())
        frame->bringToFront(this);
}

void ChordFromStaffWindow::Redraw() {
    // Sorting comes first, because the layout, the handles and the mouse code all take a note's
    // index in notes_ to be its index in the picture. Only the first count_ notes take part.
    SortStaffNotes(notes_, count_);
    std::vector<StaffNote> shown(notes_.begin(), notes_.begin() + count_);
    Picture1->showPicture(LayoutStaff(shown, Picture1->glyphWidths()));
    placeHandles();
    StaffChord chord = NameStaffNotes(shown);
    List1->clear();
    for (const std::string& line : chord.noteList)
        List1->addItem(ToQt(line));
    // Every redraw replaces the clipboard's text, the one at loading included; CalcolaTab relies
    // on finding the chord there.
    QGuiApplication::clipboard()->setText(ToQt(chord.songText));
    if (MainWindowLink* main = windows().mainWindow())
        main->showStaffChord(chord.root, chord.formula, chord.titles);
}

void ChordFromStaffWindow::placeHandles() {
    const std::vector<PlacedStaffNote>& placed = Picture1->picture().notes;
    for (int k = 1; k <= kMaxStaffNotes; ++k) {
        QLabel* handle = Label1[k];
        // Handles beyond the notes in the picture are hidden, so those left from a larger chord no
        // longer catch the mouse.
        if (k > int(placed.size())) {
            handle->hide();
            continue;
        }
        const PlacedStaffNote& note = placed[k - 1];
        handle->setGeometry(
            StaffView::toPixels(note.left, note.handleTop(), note.width, kHandleHeight));
        handle->show();
        // Later handles are raised above earlier ones, so where two overlap the later note takes
        // the click.
        handle->raise();
    }
}

// Asks until the count is at most nine; an empty, non-numeric or no count
// leaves the notes as they are.
void ChordFromStaffWindow::NuovoAccordo() {
    for (;;) {
        std::string answer =
            services().prompts.input("Massimo 9!", "Quante Note?", std::to_string(count_));
        long count = NumericValue(answer);
        // With nine as the limit, 12 asks again, 0 leaves at once and 4 goes on with four notes.
        if (count < 1)
            return;
        if (count <= kMaxStaffNotes) {
            count_ = int(count);
            break;
        }
    }
    notes_ = DefaultStaffNotes();
    // The notes were replaced, so an index remembered from the old chord must not receive an
    // accidental.
    remembered_ = -1;
    Redraw();
}

// The finder takes the chord from the clipboard as a song and converts it.
void ChordFromStaffWindow::CalcolaTab() {
    if (FinderLink* finder = windows().finder()) {
        // Nothing is passed along, as Redraw has already put the song text on the clipboard. The
        // two commands must keep this order, and without a finder window nothing happens.
        finder->sendCommand(12);
        finder->sendCommand(5);
    }
}

void ChordFromStaffWindow::setAccidental(int digit) {
    // The menu also opens from a right click on the bare staff, when perhaps no note has been
    // remembered yet.
    if (remembered_ < 0 || remembered_ >= count_)
        return;
    notes_[remembered_].accidental = digit;
    Redraw();
}

void ChordFromStaffWindow::showFunctionMenu() {
    // popup returns at once and the choice arrives later, which is why the note clicked is kept in
    // a member.
    menu("file")->popup(QCursor::pos());
}

bool ChordFromStaffWindow::eventFilter(QObject* watched, QEvent* event) {
    for (std::size_t k = 1; k < Label1.size(); ++k) {
        if (watched == Label1[k] && handleMouse(int(k) - 1, event))
            return true;
    }
    return ProgramWindow::eventFilter(watched, event);
}

// A note is dragged with the left button and dropped on the staff; the right
// button opens the pop-up of its accidentals.
bool ChordFromStaffWindow::handleMouse(int note, QEvent* event) {
    auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease) {
        return false;
    }
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Handle coordinates are turned into those of the staff, so that the start of the drag, its
    // moves and the drop can be compared with one another.
    QPoint inPicture = Label1[note + 1]->mapTo(Picture1, mouse->position().toPoint());
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton) {
        remembered_ = note;
        showFunctionMenu();
    } else if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        dragged_ = note;
        pickedUpAt_ = inPicture;
    } else if (type == QEvent::MouseMove && dragged_) {
        QRect handle = Label1[*dragged_ + 1]->geometry();
        // The outline follows the pointer only up and down; sideways movement has no effect on the
        // note.
        Picture1->showDragOutline(handle.translated(0, inPicture.y() - pickedUpAt_.y()));
    } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton &&
               dragged_) {
        // The index is copied before the drag is ended, and the outline is removed even if the
        // drop turns out to be off the staff.
        int moved = *dragged_;
        dragged_.reset();
        Picture1->showDragOutline(std::nullopt);
        // A drop outside the staff leaves the note as it was.
        if (Picture1->rect().contains(inPicture)) {
            int headY = Picture1->picture().notes[moved].headY;
            notes_[moved].staffPitch = DroppedStaffPitch(headY, StaffView::toTwips(pickedUpAt_).y(),
                                                         StaffView::toTwips(inPicture).y());
            Redraw();
        }
    }
    // Handled mouse events stop here. Passed on, a right press could reach Picture1, whose own
    // signal opens the same menu.
    return true;
}

void ChordFromStaffWindow::hideWindow() {
    if (QWidget* child = parentWidget())
        child->hide();
    else
        hide();
}

// The close box keeps the window loaded, as the tool windows stay.
void ChordFromStaffWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window and its notes alive, ready for showInFront to bring
    // back.
    event->ignore();
    hideWindow();
}

}  // namespace velmo
