// What both melody searches share around the search itself: the song and
// settings they read, the examined notes, the range check, the status
// captions, and the results they write to the result text and to PosMus.txt.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/instrument.h"
#include "finder/songs/melody_settings.h"
#include "finder/songs/song.h"
#include "finder/songs/way_writer.h"

namespace velmo {

inline constexpr const char* kResultFileName = "PosMus.txt";

// What a window shows while a search runs; every call is optional.
class MappingEvents {
public:
    virtual ~MappingEvents() = default;
    // The status caption: the deepest note reached while a search runs, the
    // solutions and their best average at its end.
    virtual void statusShown(const std::string& /*caption*/) {}
    // Text to append to the result text (CR LF line ends): the window appends it.
    virtual void appendResultText(const std::string& /*text*/) {}
    // The progress bar's caption: the note the search stepped back to (its
    // length goes to the run control).
    virtual void progressNoteShown(int /*noteIndex*/) {}
    // A message box.
    virtual void messageShown(const std::string& /*message*/) {}
    // Every complete way the search reaches, written or not.
    virtual void wayCompleted(std::span<const PlacedNote> /*notes*/, double /*average*/) {}
};

struct MappingInput {
    const Song& song;
    const Instrument& instrument;
    const MelodySettings& settings;
    std::string_view StringFilter;  // character s = "1": string s may be used
    // Where PosMus.txt goes when SalvaSuFileMus is on; none: no file.
    std::optional<std::filesystem::path> resultFile;
};

// The examined notes: FirstNote .. min(SongNoteCount, FirstNote + NotesExamined) - 1,
// within the song.
struct ExaminedNotes {
    int first = 0;
    int last = -1;
    bool empty() const { return last < first; }
    int count() const { return last - first + 1; }
};
ExaminedNotes ExaminedRange(const Song& song, const MelodySettings& settings);

// The pitch a note is mapped at: its absolute note plus MelodyTransposition.
inline int MappedPitch(int songNote, const MelodySettings& settings) {
    return AbsoluteNote(songNote) + settings.MelodyTransposition;
}

// The message for an examined note beyond the strings' reach, or nothing.
std::optional<std::string> RangeMessage(const MappingInput& input, const ExaminedNotes& notes);

// "count-average": the status caption at the end of a search: 3-00.25000.
std::string SolutionCaption(int solutionCount, double bestAverage);

// What one run writes at most, to the result text and to the result file alike: the
// ways of a full song of 1000 notes dozens of times over, and a text the
// window still shows at once. A way that would pass it is counted, not
// written, and the end of the run says how many were left out.
inline constexpr std::size_t kMaxResultTextLength = 2'000'000;

// "Il testo \xE8 pieno: ..." the line that ends a run that left ways out.
std::string TextFullLine(long waysLeftOut);

// Text waiting to be shown (ResultText): moved to the result text and to the result
// file in blocks of more than 20000 characters and at the end of a run. The
// file is written whole at the end, replacing an older one; when it cannot
// be written the run goes on without it.
class ResultOutput {
public:
    ResultOutput(const MappingInput& input, MappingEvents& events);
    void writeWay(const Way& way);
    // Once a way is left out the text is full: a later way is only counted,
    // and true says so before the caller builds it.
    bool countIfFull();
    // The end of a run: the rest to the result text, the file written.
    void finish();

private:
    const MappingInput& input_;
    MappingEvents& events_;
    bool toFile_;
    std::string ResultText;
    std::string fileText_;
    std::size_t writtenLength_ = 0;  // of the ways written in this run
    long waysLeftOut_ = 0;
    std::string block_;  // the way being written
};

}  // namespace velmo
