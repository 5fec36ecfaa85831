// The MIDI import window: Open picks a MIDI file and lists its tracks, Import
// turns the selected track into song text (ImportedSong), Cancel leaves the
// last song as it was. Both buttons hide the window, which keeps the last
// folder while the program runs.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "windows/shared/modal_dialog.h"

namespace velmo {

class MidiImportDialog : public ModalDialog {
    Q_OBJECT
public:
    // Lists the tracks of `file` (a file chosen, or named on the command line).
    void showFile(const std::string& file);
    // The form name: the section of its texts in the settings file.
    static constexpr const char* kFormName = "ImportMidi";
    MidiImportDialog(PlatformServices& services, SharedState& state, QWidget* frame);

    std::vector<QObject*> controls() const override;
    bool load();

    QPushButton *Command1, *Command3, *Command2;
    QListWidget* List1;
    QLabel* Label1;

private:
    void openFile();
    void importTrack();
    void showMessages(const MessageList& messages);

    SharedState& shared_;
};

}  // namespace velmo
