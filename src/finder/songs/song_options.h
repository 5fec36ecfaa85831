// The song options dialog (OptionsMus): every mapping setting, the playback
// tempo and transposition of songs, the string filter and the check marks on
// one page. The dialog's window binds its controls to a SongOptionsForm; these
// functions fill it from the settings and copy it back.
#pragma once

#include "base/number_range.h"

#include <array>
#include <string>
#include <string_view>

#include "finder/songs/melody_settings.h"

namespace velmo {

// How the dialog was closed.
enum class SongOptionsChoice { Cancel, MusToTab, BestTab };

struct SongOptionsForm {
    // The boxes, in order: MaxDifficulty, HorizontalFactor, VerticalFactor,
    // OneStringFactor, CapoFret, PositionFrets, GroupFretSpan,
    // MelodyTransposition, FirstNote, NotesExamined, SongTempo,
    // SongNoteOffset, the string filter (one character per string), GroupSize.
    std::array<std::string, 14> texts;
    bool Aperte = false;        // Check4
    bool ComeArpeggio = false;  // Check1
    bool ComeTapping = false;   // Check2
    SongOptionsChoice choice = SongOptionsChoice::Cancel;
};

// The playback settings of songs the dialog also shows.
struct SongPlayback {
    int SongTempo = 0;
    int SongNoteOffset = 0;
};

inline constexpr int kTempoField = 10;
inline constexpr int kNoteOffsetField = 11;

SongOptionsForm OpenSongOptions(const MelodySettings& settings, std::string_view stringFilter,
                                const SongPlayback& playback, int lastString);

// The numeric value of the tempo or note offset box, as a change of the box sets it at once.
int SongPlaybackValue(const std::string& text);

// Ok with a field the dialog cannot take: its index in `texts` and the
// range it takes (named by the caller, from the field's label); field -1
// when every field is good. The string filter has a range of 0..1
// per digit, one digit per string.
struct SongOptionsRefusal {
    int field = -1;
    NumberRange range;
    bool stringFilter = false;
};
SongOptionsRefusal RefuseSongOptions(const SongOptionsForm& form, int lastString);

// MusToTab (or the best way's button): every field back as the numeric
// value of its text (PositionFrets and GroupSize below 1 keep their value),
// the string filter followed by eleven "1", the check marks.
void CloseSongOptions(const SongOptionsForm& form, MelodySettings& settings,
                      std::string& stringFilter, SongPlayback& playback);

}  // namespace velmo
