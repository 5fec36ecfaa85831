// The two catalogue exports: the dump "guitar.ads" and the chord file
// "ChrdPlay.dat" for an outside chord-playing program.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

inline constexpr const char* kAdsFileName = "guitar.ads";
inline constexpr const char* kChordPlayFileName = "ChrdPlay.dat";

// The text of "guitar.ads": the counts (scales - 1, chords - 1, tuningCount),
// every scale, every chord, then tunings 0..tuningCount (an index past the
// end of the list gives an empty line). Lines end with CR LF.
std::string AdsText(const std::vector<std::string>& scales, const std::vector<std::string>& chords,
                    const std::vector<std::string>& tunings, int tuningCount);

// Writes "guitar.ads" in `folder`, leaving it read-only as it is kept between
// exports. Returns the empty text, or the message to show.
std::string ExportAds(const std::filesystem::path& folder, const std::vector<std::string>& scales,
                      const std::vector<std::string>& chords,
                      const std::vector<std::string>& tunings, int tuningCount);

// The six numbers of a chord for the outside player, each after one blank:
// semitones above C, modulo 24, of the first six notes met when walking the
// formula cyclically, one octave higher on each pass.
std::string ChordPlayNotes(std::string_view formula);

// One line of "ChrdPlay.dat" (without its line end) for a chord entry.
std::string ChordPlayLine(std::string_view chordEntry);

// The text of "ChrdPlay.dat": one line per chord entry of at least 2 characters.
std::string ChordPlayText(const std::vector<std::string>& chords);

// Writes "ChrdPlay.dat" in `folder`. Returns the empty text, or the message to show.
std::string ExportChordPlay(const std::filesystem::path& folder,
                            const std::vector<std::string>& chords);

}  // namespace velmo
