// The state several windows share, owned by the Workbench and handed to the
// windows by reference.
#pragma once

#include <string>
#include <vector>

#include "core/instrument.h"
#include "core/object_notes.h"

namespace velmo {

struct SharedState {
    Instrument instrument;
    // The current object's notes, element 0 the root.
    ObjectNotes object;
    // The melody line last built from the current object.
    std::string melodyLine;
    // The song as absolute notes, shared by the finder and the import window.
    std::vector<int> songNotes;
    int transposition = 0;
    // Set by a modal dialog's own buttons, read by its caller.
    bool dialogCancelled = false;
    // The tunings list (tuning entries: name, TAB, tuning text) and its selection.
    std::vector<std::string> tunings;
    int selectedTuning = -1;
    // True when the settings file said "Yes" to the floating toolbars.
    bool toolbarFlag = false;
};

}  // namespace velmo
