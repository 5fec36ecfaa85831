// The state several windows share, owned by the Workbench and handed to the
// windows by reference.
#pragma once

#include <string>
#include <vector>

#include "core/instrument.h"
#include "core/object_notes.h"
#include "midi/midi_import.h"
#include "windows/file_dialog_variables.h"

namespace velmo {

struct SharedState {
    Instrument instrument;
    // The current object's notes, element 0 the root.
    ObjectNotes object;
    // The melody line last built from the current object.
    std::string melodyLine;
    // The song as absolute notes, shared by the finder and the import window.
    std::vector<int> songNotes;
    // The import window's file and tracks, and ImportedSong, the song it
    // imported last (the finder takes it).
    MidiImport midiImport;
    // Set by a modal dialog's own buttons, read by its caller.
    bool dialogCancelled = false;
    FileDialogVariables fileDialog;
    // The tunings list (tuning entries: name, TAB, tuning text) and its selection.
    std::vector<std::string> tunings;
    int selectedTuning = -1;
    // True when the settings file said "Yes" to the floating toolbars.
    bool toolbarFlag = false;
};

}  // namespace velmo
