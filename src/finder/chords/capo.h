// A capo clamped across the neck: the chord positions above it are searched
// on a neck whose open strings sound that many semitones higher, and their
// frets are written relative to the capo, as a capo chart reads them. An
// entry found so carries a note after its fret list naming the shape and
// the capo (" forma E, capo 3" for G over capo 3), so that the lists, the
// pictures and the archives know what it sounds.
#pragma once

#include <string>
#include <string_view>

#include "base/settings_file.h"
#include "core/instrument.h"
#include "finder/chords/entry_list.h"

namespace velmo {

inline constexpr int kMaxCapoFret = 12;
inline constexpr const char* kMessageCapoRange = "Il capotasto va messo tra i tasti 0 e 12.";

// The neck above a capo at `capoFret`: every open string that many semitones higher.
Instrument NeckAboveCapo(const Instrument& instrument, int capoFret);

// The key of the shape that sounds `key` above the capo.
int ShapeKey(int key, int capoFret);

// The note after the fret list of an entry sounding `key` above the capo.
std::string CapoEntryNote(int key, int capoFret);

// The name a picture gives an entry sounding `key`: `name`, followed above
// a capo by the shape and the capo (" - forma E, capo 3").
std::string NameWithCapoShape(const std::string& name, int key, int capoFret);

// Adds the note to the entries from `first` on (those the search has just
// listed), each for the key its name starts with.
void MarkCapoEntries(PositionList& list, std::size_t first, int capoFret);

// The capo fret an entry's note names, 0 when it has none.
int EntryCapoFret(std::string_view entry);

// The capo is one setting of the finder (the song options' CapoFret too),
// remembered as "Capo" in the section "Settings"; missing reads as 0.
int ReadCapoSetting(SettingsFile& settings);
void WriteCapoSetting(SettingsFile& settings, int capoFret);

}  // namespace velmo
