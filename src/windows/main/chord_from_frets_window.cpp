/*
 * Names the chord that a fretboard position forms, with the position set either by one slider per
 * string or by a typed shape. Both ways end in describe, which reads the sliders back through
 * shownFrets, so the sliders are the only place the position is kept. A slider moved by hand also
 * rewrites the typed box, while a typed shape sets the sliders silently and describes them once.
 * The rows are four parallel vectors indexed by string; matchRowsToStrings adds or removes rows to
 * suit the instrument, then places them for the player's hand and fits the window's height.
 */
#include "windows/main/chord_from_frets_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWheelEvent>

#include "core/fret_set_name.h"
#include "core/tuning.h"
#include "platform/control_properties.h"
#include "platform/qt_text.h"
#include "platform/twips.h"
#include "windows/shared/new_controls.h"

namespace velmo {

namespace {

constexpr int kWidthTwips = 7815;
// Covers the string's name and its slider together: placeRow takes kNameWidth off it to get the
// slider's own width.
constexpr int kSliderWidthTwips = 5400;
constexpr int kBottomTwips = 455;
constexpr int kRowsTop = 70;
constexpr int kRowHeight = 24;
constexpr int kLeft = 8;
constexpr int kNameWidth = 30;  // the string's name before its slider

}  // namespace

ChordFromFretsWindow::ChordFromFretsWindow(const WindowContext& context)
    : ProgramWindow(kFormName, context) {
    setWindowTitle("Definizione accordo sulla tastiera");
    Label2 = NewLabel("Label2", "", "Formula dell'accordo.", {kLeft, 8, 100, 22}, this);
    Text1 = NewText("Text1", "Accordi identificati dalla posizione.", {116, 8, 316, 22}, this);
    Text1->setReadOnly(true);
    Command1 = NewButton("Command1", "Exit", "", {440, 6, 72, 26}, this);
    Label5 = NewLabel("Label5", "Posizione", "", {kLeft, 38, 100, 22}, this);
    Text2 =
        NewText("Text2", "Scrivi la posizione dalla corda più grave: x32010 oppure X 3 2 0 1 0.",
                {116, 38, 316, 22}, this);
    connect(Text2, &QLineEdit::returnPressed, this, &ChordFromFretsWindow::setTypedShape);
    Rows = new QScrollArea(this);
    Rows->setObjectName("Rows");
    Rows->setFrameShape(QFrame::NoFrame);
    // The inner widget must exist before addRow, which makes every row control a child of it. As
    // it is not resizable by the scroll area, its size is set by hand whenever the number of rows
    // changes.
    Rows->setWidget(new QWidget);
    Rows->setWidgetResizable(false);
    Rows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The first row is made here because controls() and the tags of later rows read element 0 of
    // the vectors.
    addRow();
    connect(Command1, &QPushButton::clicked, this, &ChordFromFretsWindow::hideWindow);
}

std::vector<QObject*> ChordFromFretsWindow::controls() const {
    // Only row 0 is listed for translation; later rows copy its tags in addRow.
    return {HScroll1[0], Label1[0], Label2, Text1, Command1, Label5, Text2};
}

void ChordFromFretsWindow::addRow() {
    // The new row's index is the count before it is added, so the vectors may grow only at the end
    // of this method.
    int s = int(HScroll1.size());
    QWidget* rows = Rows->widget();
    QLabel* name = new QLabel(rows);
    name->setObjectName("Label4");
    auto* slider = new QScrollBar(Qt::Horizontal, rows);
    slider->setObjectName("HScroll1");
    // Value 0 is a string not played and value v is fret v - 1, so the open string stands at 1.
    slider->setRange(0, kFretSliderMaximum);
    slider->setPageStep(1);
    slider->setSingleStep(1);
    // The arrow keys move the slider that has the focus by one fret.
    slider->setFocusPolicy(Qt::StrongFocus);
    slider->installEventFilter(this);
    QLabel* fret = NewLabel("Label1", "", "", {}, rows);
    QLabel* note = NewLabel("Label3", "", "", {}, rows);
    for (QObject* control : std::initializer_list<QObject*>{slider, fret, note, name})
        SetControlIndex(control, s);
    if (s == 0) {
        SetTag(slider,
               "Tasto della corda da premere (far scorrere il cursore fino alla "
               "posizione desiderata).");
        SetTag(fret, "Posizione selezionata.");
    } else {
        // A row made while loading is a copy of the first, translated tags included.
        SetTag(slider, Tag(HScroll1[0]));
        SetTag(fret, Tag(Label1[0]));
        services().tooltips.attach(slider);
        services().tooltips.attach(fret);
    }
    // A string moved by hand: the box "Posizione" shows the position it makes.
    connect(slider, &QScrollBar::valueChanged, this, [this] {
        // setText does not emit returnPressed, so writing the box does not lead back into
        // setTypedShape.
        describe();
        Text2->setText(ToQt(FretShapeText(shownFrets())));
    });
    // Controls added to a parent that is already visible stay hidden until they are shown.
    for (QWidget* control : std::initializer_list<QWidget*>{slider, fret, note, name})
        control->show();
    Label4.push_back(name);
    HScroll1.push_back(slider);
    Label1.push_back(fret);
    Label3.push_back(note);
    // placeRow looks the controls up in the four vectors, so it can run only after all of them
    // have been pushed.
    placeRow(s);
    rows->resize(width(), int(HScroll1.size()) * kRowHeight);
}

// A row reads as the neck does: the string's name at the nut, the slider's
// frets rising away from it, then the fret and the note. A left-handed neck
// has the nut on the right, so its row is the mirror image.
void ChordFromFretsWindow::placeRow(int s) {
    bool mirrored = state().LeftHanded;
    int rowWidth = TwipsToPixels(kWidthTwips);
    int top = s * kRowHeight;
    auto place = [&](QWidget* control, QRect rect) {
        if (mirrored)
            rect.moveLeft(rowWidth - rect.x() - rect.width());
        control->setGeometry(rect);
    };
    QRect slider(kLeft + kNameWidth, top + 3, TwipsToPixels(kSliderWidthTwips) - kNameWidth, 18);
    // QRect::right() is the last pixel inside the rectangle, so + 6 leaves a gap of 5 pixels.
    QRect fret(slider.right() + 6, top, 24, 24);
    place(Label4[std::size_t(s)], {kLeft, top, kNameWidth, 24});
    place(HScroll1[std::size_t(s)], slider);
    place(Label1[std::size_t(s)], fret);
    place(Label3[std::size_t(s)], {fret.right() + 12, top, 40, 24});
    HScroll1[std::size_t(s)]->setInvertedAppearance(mirrored);
    Label1[std::size_t(s)]->setAlignment((mirrored ? Qt::AlignLeft : Qt::AlignRight) |
                                         Qt::AlignVCenter);
    Label3[std::size_t(s)]->setAlignment((mirrored ? Qt::AlignRight : Qt::AlignLeft) |
                                         Qt::AlignVCenter);
}

bool ChordFromFretsWindow::load() {
    // The language comes first, because rows added by matchRowsToStrings copy the tags of row 0 as
    // they then stand.
    bool rebuilt = applyLanguage();
    matchRowsToStrings();
    addWindowBevel();
    addSunkenBevel(Text1);
    addSunkenBevel(Label2);
    // The rows follow the instrument and the hand each time the window comes to the front.
    if (auto* child = qobject_cast<QMdiSubWindow*>(parentWidget()); child && child->mdiArea()) {
        connect(child->mdiArea(), &QMdiArea::subWindowActivated, this,
                [this, child](QMdiSubWindow* active) {
                    if (active == child)
                        matchRowsToStrings();
                });
    }
    return rebuilt;
}

void ChordFromFretsWindow::matchRowsToStrings() {
    int strings = state().instrument.stringCount();
    while (int(HScroll1.size()) < strings)
        addRow();
    // Rows go from the end, so the remaining ones keep their index and their slider's value.
    // Deleting a control also takes it out of the inner widget, and its pointer is popped at once
    // in all four vectors.
    while (int(HScroll1.size()) > strings) {
        for (QWidget* control : std::initializer_list<QWidget*>{HScroll1.back(), Label1.back(),
                                                                Label3.back(), Label4.back()}) {
            delete control;
        }
        Label4.pop_back();
        HScroll1.pop_back();
        Label1.pop_back();
        Label3.pop_back();
    }
    // Existing rows are named and placed again too, since the tuning or the hand can change while
    // the number of strings stays the same.
    for (int s = 0; s < strings; ++s) {
        Label4[std::size_t(s)]->setText(ToQt(StringLabel(state().instrument, s)));
        placeRow(s);
    }
    Rows->widget()->resize(TwipsToPixels(kWidthTwips), strings * kRowHeight);
    fitHeight();
    describe();
}

// The window's height holds every row; where the frame is lower, the rows scroll.
void ChordFromFretsWindow::fitHeight() {
    int rowsHeight = int(HScroll1.size()) * kRowHeight;
    int wanted = kRowsTop + rowsHeight + TwipsToPixels(kBottomTwips);
    auto* child = qobject_cast<QMdiSubWindow*>(parentWidget());
    int room = wanted;
    if (child && child->mdiArea()) {
        // The height that the frame adds around the window, such as its title bar. It is measured
        // before the resize below, while the two heights still belong together.
        int decoration = child->height() - height();
        room = std::min(wanted, child->mdiArea()->viewport()->height() - decoration);
    }
    // What the window lacks in height is taken from the rows, down to one row at least. Six rows
    // need 144 pixels; with a bottom strip of 30 the window wants 70 + 144 + 30 = 244, so in a
    // room of 200 the rows get 144 - 44 = 100 and the scroll bar appears.
    int shown = std::max(kRowHeight, rowsHeight - (wanted - room));
    Rows->setGeometry(0, kRowsTop, TwipsToPixels(kWidthTwips), shown);
    Rows->setVerticalScrollBarPolicy(shown < rowsHeight ? Qt::ScrollBarAlwaysOn
                                                        : Qt::ScrollBarAlwaysOff);
    setFixedSize(TwipsToPixels(kWidthTwips), kRowsTop + shown + TwipsToPixels(kBottomTwips));
    if (child)
        child->adjustSize();
}

std::vector<int> ChordFromFretsWindow::shownFrets() const {
    std::vector<int> frets;
    for (QScrollBar* slider : HScroll1)
        frets.push_back(FretOfSliderValue(slider->value()));
    return frets;
}

void ChordFromFretsWindow::describe() {
    // The labels returned are in the order of the frets passed in, string 0 first, which is also
    // the order of the rows.
    std::vector<int> frets = shownFrets();
    FretSetName name = NameFretSet(state().instrument, frets);
    for (std::size_t s = 0; s < frets.size(); ++s) {
        Label1[s]->setText(ToQt(name.fretLabels[s]));
        Label3[s]->setText(ToQt(name.noteLabels[s]));
    }
    Label2->setText(ToQt(name.formula));
    Text1->setText(ToQt(name.titles));
}

void ChordFromFretsWindow::setTypedShape() {
    int strings = int(HScroll1.size());
    // The count of strings is part of the check, and a text that does not parse leaves every
    // slider where it was.
    std::optional<std::vector<int>> frets = ParseFretShape(FromQt(Text2->text()), strings);
    if (!frets) {
        services().prompts.message(
            "Posizione: una cifra o una X per ciascuna delle " + std::to_string(strings) +
                " corde, dalla pi\xF9 grave (x32010), oppure i tasti separati da spazi "
                "(X 3 2 0 1 0).",
            MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    for (int s = 0; s < strings; ++s) {
        // Without the blocker the first slider set would fire valueChanged, which rewrites the box
        // with a half-entered shape.
        QSignalBlocker quiet(HScroll1[std::size_t(s)]);
        int fret = (*frets)[std::size_t(s)];
        // The inverse of the reading in shownFrets. The typed x32010 runs from the lowest string,
        // so from string 0 the frets are 0, 1, 0, 2, 3 and not played, and the sliders take 1, 2,
        // 1, 3, 4 and 0.
        HScroll1[std::size_t(s)]->setValue(fret == kNotPlayed ? 0 : fret + 1);
    }
    describe();
}

bool ChordFromFretsWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* slider = qobject_cast<QScrollBar*>(watched);
    if (slider && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        // Towards the body is higher: to the left on a left-handed neck.
        int higher = state().LeftHanded ? Qt::Key_Left : Qt::Key_Right;
        int lower = state().LeftHanded ? Qt::Key_Right : Qt::Key_Left;
        int step = key == higher || key == Qt::Key_Up    ? 1
                   : key == lower || key == Qt::Key_Down ? -1
                                                         : 0;
        if (step != 0) {
            // setValue keeps the result within the slider's range, so a step at either end changes
            // nothing. Returning true keeps the key from the scroll bar, which would otherwise act
            // on it as well.
            slider->setValue(slider->value() + step);
            return true;
        }
    }
    if (slider && event->type() == QEvent::Wheel) {
        int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        // A sideways wheel reports its turn in x only. Just the sign counts: a delta of 240 moves
        // one fret, as 120 does, and an event with no delta is still consumed.
        if (delta == 0)
            delta = static_cast<QWheelEvent*>(event)->angleDelta().x();
        if (delta != 0)
            slider->setValue(slider->value() + (delta > 0 ? 1 : -1));
        return true;
    }
    return ProgramWindow::eventFilter(watched, event);
}

void ChordFromFretsWindow::showInFront() {
    // The activation signal does not come when the window is already the active one or is outside
    // an MDI area, so the rows are matched here as well.
    matchRowsToStrings();
    if (FrameLink* frame = windows().frame())
        frame->bringToFront(this);
}

void ChordFromFretsWindow::hideWindow() {
    // In an MDI area the parent is the frame around this window; hiding only the window would
    // leave that frame empty on screen.
    if (QWidget* child = parentWidget())
        child->hide();
    else
        hide();
}

// The close box keeps the window loaded, as the tool windows stay.
void ChordFromFretsWindow::closeEvent(QCloseEvent* event) {
    // An ignored close event leaves the window open, so it is hidden by hand and the sliders keep
    // their position for the next showing.
    event->ignore();
    hideWindow();
}

}  // namespace velmo
