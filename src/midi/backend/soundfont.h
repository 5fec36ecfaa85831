// Where the built-in synthesizer finds its General MIDI soundfont.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmo {

// The key of section [Settings] that may name a soundfont file.
inline constexpr const char* kSoundfontKey = "Soundfont";

// The files tried in order: the one the settings name (when not empty), then
// Debian's default General MIDI soundfonts, the fuller compressed one first.
std::vector<std::filesystem::path> SoundfontCandidates(const std::string& fromSettings);

// The file that a soundfont path stands for, to tell the user which one plays:
// Debian's default-GM names are links to the soundfont its packages chose.
std::filesystem::path SoundfontFile(const std::filesystem::path& soundfont);

}  // namespace velmo
