/*
 * Lets the user pick a MIDI file and turns one of its tracks into a song kept in the shared state.
 * A chosen file goes to showFile(), which reads it into the shared MidiImport, fills the track
 * list and decides whether Import can be pressed. importTrack() then works on that same MidiImport
 * with the selected row, so a file has to be shown first.
 */
#include "windows/songs/midi_import_dialog.h"

#include <QFontDatabase>

#include "platform/list_entries.h"
#include "platform/qt_text.h"
#include "windows/shared/new_controls.h"

namespace velmo {

MidiImportDialog::MidiImportDialog(PlatformServices& services, SharedState& state, QWidget* frame)
    : ModalDialog(kFormName, services, state, frame), shared_(state) {
    setWindowTitle("Importa MIDI");
    setFixedSize(316, 262);
    List1 = NewList("List1", "", {16, 16, 284, 166}, this);
    List1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(16, 190, 284, 20);
    Command1 = NewButton("Command1", "Open", "", {16, 220, 88, 28}, this);
    Command3 = NewButton("Command3", "Import", "", {114, 220, 88, 28}, this);
    Command2 = NewButton("Command2", "Cancel", "", {212, 220, 88, 28}, this);

    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when nothing is current, for which the list has no item; the label then
        // keeps its last text.
        if (row >= 0)
            Label1->setText(List1->item(row)->text());
    });
    Command1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(Command1, &QPushButton::clicked, this, &MidiImportDialog::openFile);
    connect(Command3, &QPushButton::clicked, this, &MidiImportDialog::importTrack);
    connect(Command2, &QPushButton::clicked, this, &MidiImportDialog::cancel);
}

std::vector<QObject*> MidiImportDialog::controls() const {
    return {Command1, Command3, Command2, List1, Label1};
}

bool MidiImportDialog::load() {
    bool rebuilt = applyLanguage();
    // Import stays off until showFile() has read a file that allows it.
    Command3->setEnabled(false);
    return rebuilt;
}

void MidiImportDialog::openFile() {
    MidiImport& import = shared_.midiImport;
    FileRequest request;
    request.mode = FileDialogMode::Open;
    request.pattern = "*.mid";
    // The folder of the last file imported, else (empty) where the user was last.
    request.folder = ImportStartFolder(import, {}).string();
    std::string file = services().prompts.chooseFile(request);
    if (!file.empty())
        showFile(file);
}

void MidiImportDialog::showFile(const std::string& file) {
    MidiImport& import = shared_.midiImport;
    MessageList messages = OpenMidiFile(import, file);
    SetListEntries(List1, import.tracks, -1);
    Command3->setEnabled(import.importEnabled);
    showMessages(messages);
}

// A file that cannot be imported at all is no import: the last song stays,
// and the window stays open for another file or Cancel.
void MidiImportDialog::importTrack() {
    MidiImport& import = shared_.midiImport;
    // The import works on the shared object itself, so the old song is copied first and put back
    // if the new one fails.
    std::string previous = import.importedSong;
    MessageList messages;
    if (!ImportSelectedTrack(import, List1->currentRow(), messages))
        return;
    showMessages(messages);
    // Both conditions count: an empty song that comes without messages is accepted and closes the
    // window.
    if (import.importedSong.empty() && !messages.empty()) {
        import.importedSong = std::move(previous);
        return;
    }
    shared_.dialogCancelled = false;
    hide();
}

void MidiImportDialog::showMessages(const MessageList& messages) {
    for (const std::string& text : messages.texts)
        services().prompts.message(text);
}

}  // namespace velmo
