// The chord from a fretboard position: one slider per string of the
// instrument sets the fret pressed (or the string not played); the window
// shows each string's note, the formula of the notes and the chord they form
// on every one of them.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <vector>

#include "windows/shared/program_window.h"

namespace velmo {

class ChordFromFretsWindow : public ProgramWindow, public ToolWindowLink {
    Q_OBJECT
public:
    // The form name: the section of its texts in the settings file.
    static constexpr const char* kFormName = "Form5";
    explicit ChordFromFretsWindow(const WindowContext& context);

    std::vector<QObject*> controls() const override;
    // Translation, bevels, one row per string of the instrument.
    bool load();
    void showInFront() override;

    // One row per string, string 0 (the highest) first.
    std::vector<QScrollBar*> HScroll1;  // 0 not played, v the fret v - 1
    std::vector<QLabel*> Label1;        // the fret, or "X"
    std::vector<QLabel*> Label3;        // the note the string sounds, or "X"
    std::vector<QLabel*> Label4;        // the string's name in the tuning ("2E")
    QLabel* Label2;                     // the formula
    QLineEdit* Text1;                   // the chord titles
    QPushButton* Command1;              // Exit
    QScrollArea* Rows;                  // the rows, scrolled when the screen is too small
    QLabel* Label5;                     // "Posizione"
    QLineEdit* Text2;                   // a whole position typed, lowest string first

    // Every slider's change recomputes the labels, the formula and the titles.
    void describe();
    // The fret of each string as its slider stands, index 0 the highest string.
    std::vector<int> shownFrets() const;
    // The typed position sets every slider; a text that is no position is told.
    void setTypedShape();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The arrow keys (up, and right or on a left-handed neck left, higher)
    // and the mouse wheel move a slider one fret a press or a notch.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addRow();
    void placeRow(int s);
    // As many rows as the instrument has strings.
    void matchRowsToStrings();
    void fitHeight();
    void hideWindow();
};

}  // namespace velmo
