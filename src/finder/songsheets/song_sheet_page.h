// The page of a song's chords: the song's title (and its subtitle and
// artist) at the top, then one chart diagram per distinct chord in the order
// the song plays them, six to a row, continued on further pages when they
// do not fit. A chord without a voicing keeps its box, empty, under its name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/instrument.h"
#include "core/picture_shape.h"
#include "finder/songsheets/song_voicings.h"

namespace velmo {

inline constexpr int kSongPageColumns = 6;

// What the page says the song is (Latin-1).
struct SongPageTitle {
    std::string title;
    std::string byline;  // the subtitle and the artist
};

// The title of a sheet, or `fallback` (the file's name) when it has none.
SongPageTitle SongTitleOf(const SongSheet& sheet, const std::string& fallback);

// How many pages the chords take on pages of width x height.
int SongPageCount(const SongVoicings& voicings, double width, double height);

// Page `page`, every shape in page units (twips) handed to `sink` in turn.
void DrawSongPage(const SongPageTitle& title, const SongVoicings& voicings, int page, int fretSpan,
                  const Instrument& instrument, double width, double height,
                  const TextMetrics& metrics,
                  const std::function<void(const std::vector<PictureShape>&)>& sink);

}  // namespace velmo
