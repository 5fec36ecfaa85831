// The practice settings remembered in the settings file's section
// "Settings", so that a song is practised the next time as it was left.
// Missing keys keep the defaults (the song played once at its own speed).
#pragma once

#include <string>

#include "base/settings_file.h"
#include "midi/practice_playback.h"

namespace velmo {

PracticeSettings ReadPracticeSettings(SettingsFile& settings);
void WritePracticeSettings(SettingsFile& settings, const PracticeSettings& practice);

// The loop as a field shows it: "A-B", "A" for one bar, empty for the whole song.
std::string LoopRangeText(const PracticeSettings& practice);
// The field read back: empty is the whole song; a text that is no range is
// kept as a loop the player refuses with its message.
void SetLoopRange(PracticeSettings& practice, std::string_view text);

}  // namespace velmo
