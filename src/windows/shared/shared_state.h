// The state several windows share, owned by the application and handed to
// the windows by reference. A window keeps here what others read; what only
// it reads stays in the window.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/log_file.h"
#include "core/harmony_settings.h"
#include "core/instrument.h"
#include "core/object_notes.h"
#include "core/tuning_list.h"
#include "finder/songs/song.h"
#include "midi/midi_import.h"
#include "midi/practice_playback.h"
#include "midi/sound_settings.h"
#include "windows/shared/file_dialog_variables.h"

namespace velmo {

// The analysis log "guitar.dat" and the tablature log "guitar.tab", open for
// appending while the main window is loaded; the analyses of every window
// write to them.
struct Logs {
    LogFile analysis;
    LogFile tablature;
};

struct SharedState {
    Instrument instrument;
    // The current object's notes, element 0 the root.
    ObjectNotes object;
    // The melody line last built from the current object.
    std::string melodyLine;
    // The current song (SongNotes and its bar lines), read by the finder from
    // the melody line, a song file, the clipboard or a MIDI import, and by the
    // main window from a melody file.
    Song song;
    // The import window's file and tracks, and ImportedSong, the song it
    // imported last (the finder takes it).
    MidiImport midiImport;
    // The device, instrument, sound switch and transpositions every player reads.
    SoundSettings sound;
    // How a song is practised: speed, count-in, metronome, loop (the song
    // options dialog sets it, the finder plays by it; remembered in the
    // settings file).
    PracticeSettings practice;
    // Set by a modal dialog's own buttons, read by its caller.
    bool dialogCancelled = false;
    FileDialogVariables fileDialog;
    // The tunings window's list of tuning entries and its view of the current
    // tuning; the main window fills it from the catalogue and exports it.
    TuningList tunings;
    // The chord archive the finder keeps its List2 in (ChordArchivePath).
    std::filesystem::path chordArchivePath;
    // Notes per chord, step and mask of the harmonizations; notes and steps of the subscales.
    HarmonySettings harmony;
    // 0 while the scales are shown in the catalogue list, 1 the chords (CatalogueMode).
    int catalogueMode = 0;
    // "tutti": a drawing of the positions was asked for (DrawAll); the
    // diagram window draws nothing until it is.
    bool drawAll = false;
    Logs logs;

    // Stored keys of section [Settings], spelled as the keys; the main window
    // reads both when it loads.
    // Every drawing of the neck mirrored for a left-handed player: the main
    // window's Mancino, written ("1" or "0") whenever it is clicked.
    bool LeftHanded = false;
    // The floating toolbars are used: true only when the key said "Yes" at
    // load (an empty key is written "Yes", which counts from the next run).
    bool Toolbar = false;
};

}  // namespace velmo
