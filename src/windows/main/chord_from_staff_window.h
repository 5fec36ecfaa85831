// The chord from notes on a staff: up to nine whole notes on two staves,
// dragged up and down and given accidentals; the window lists them, writes
// their chord into the main window and puts it on the clipboard as a song.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <optional>
#include <vector>

#include "core/staff_notes.h"
#include "windows/main/staff_view.h"
#include "windows/shared/menu_tree.h"
#include "windows/shared/program_window.h"

namespace velmo {

class ChordFromStaffWindow : public ProgramWindow, public ToolWindowLink {
    Q_OBJECT
public:
    // The form name: the section of its texts in the settings file.
    static constexpr const char* kFormName = "Form6";
    explicit ChordFromStaffWindow(const WindowContext& context);

    std::vector<QObject*> controls() const override { return controls_; }
    std::vector<QAction*> menuBarActions() const override { return menus_.barActions(); }

    // Translation, bevels, four notes of the default table, drawn.
    bool load();
    void showInFront() override;

    StaffView* Picture1;
    QListWidget* List1;
    // The note handles: element 0 is the template, elements 1..count stand
    // over the notes drawn.
    std::vector<QLabel*> Label1;

    QMenu* menu(const QString& name) const { return menus_.menu(name); }
    QAction* item(const QString& name) const { return menus_.item(name); }
    QAction* element(const QString& name, int index) const { return menus_.element(name, index); }

    int noteCount() const { return count_; }
    const StaffNoteTable& notes() const { return notes_; }

    // The commands of the menus.
    void NuovoAccordo();
    void CalcolaTab();
    // Sorts the notes, draws them and names their chord.
    void Redraw();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void placeHandles();
    void setAccidental(int digit);
    void showFunctionMenu();
    bool handleMouse(int note, QEvent* event);
    void hideWindow();

    std::vector<QObject*> controls_;
    MenuTree menus_;
    StaffNoteTable notes_ = DefaultStaffNotes();
    int count_ = kDefaultStaffNoteCount;
    // The note last pressed with the right button: the pop-up's accidentals are its.
    int remembered_ = -1;
    // The note being dragged and where, in the picture's pixels, it was picked up.
    std::optional<int> dragged_;
    QPoint pickedUpAt_;
};

}  // namespace velmo
