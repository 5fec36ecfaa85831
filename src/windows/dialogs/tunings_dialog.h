// The tunings window: the tuning entries of the catalogue, the current tuning
// string by string, and the commands that choose, retune, store, remove and
// play tunings. Choosing an entry makes it the instrument of the whole
// program. The finder shows it modally; its lists live in the shared state,
// so they keep what was added, changed or removed while the program runs.
#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

#include "midi/midi_output.h"
#include "windows/shared/menu_tree.h"
#include "windows/shared/modal_dialog.h"

namespace velmo {

class TuningsDialog : public ModalDialog {
    Q_OBJECT
public:
    // The form name: the section of its texts in the settings file.
    static constexpr const char* kFormName = "Accordature";
    TuningsDialog(PlatformServices& services, SharedState& state, QWidget* frame,
                  MidiOutput& midiOutput);

    std::vector<QObject*> controls() const override { return controls_; }
    bool load();

    QGroupBox* Frame1;
    QListWidget* List2;  // the tuning entries
    QPushButton* Command1;
    QPushButton* Command2;  // Stop, in Command1's place while the tuning plays
    QLineEdit* Text1;       // the strings of the entry last chosen
    QListWidget* List1;     // the current tuning, highest string first
    QMenuBar* menuBar;

    QAction* item(const QString& name) const { return menus_.item(name); }

    void SelectTuning(int row);
    void AddTuning();
    void ModifyTuning();
    void RemoveTuning();
    void SetStringCount();
    // A mouse button released over List1: the left one lowers the selected string.
    void retuneString(bool leftButton);
    void PlayTuning();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void showTunings();
    void showStrings();
    void tell(const std::string& refusal);

    SharedState& shared_;
    MidiOutput& midiOutput_;
    std::vector<QObject*> controls_;
    MenuTree menus_{this, controls_};
};

}  // namespace velmo
