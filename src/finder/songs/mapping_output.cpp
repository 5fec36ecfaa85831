/*
 * Settles which notes a search examines, tells by how much a melody must be transposed to fit the
 * strings, and collects the ways found. ResultOutput gathers them in ResultText and hands it on in
 * large pieces, to the events at once and to a copy for the file. That copy is written only in
 * finish(), which must therefore end the run.
 */
#include "finder/songs/mapping_output.h"

#include <algorithm>
#include <charconv>

#include "base/file_io.h"
#include "base/text.h"

namespace velmo {

namespace {

constexpr std::size_t kResultBlockLength = 20000;

}  // namespace

ExaminedNotes ExaminedRange(const Song& song, const MelodySettings& settings) {
    long first = settings.FirstNote;
    // With 10 notes in the song, FirstNote 4 and NotesExamined 20 the end is 10 and the range 4 ..
    // 9. FirstNote 12 gives 12 .. 9, which counts as empty.
    long end = std::min<long>(song.SongNoteCount(), first + long(settings.NotesExamined));
    return {int(std::max(first, 0L)), int(std::max(end, 0L)) - 1};
}

std::optional<std::string> RangeMessage(const MappingInput& input, const ExaminedNotes& notes) {
    const Instrument& guitar = input.instrument;
    int lowLimit = guitar.openPitch(guitar.lastString) + input.settings.CapoFret;
    int highLimit = guitar.openPitch(0) + 24;
    std::optional<int> lowest, highest;
    for (int i = notes.first; i <= notes.last; ++i) {
        int p = MappedPitch(input.song.SongNotes[i], input.settings);
        if (p < lowLimit && (!lowest || p < *lowest))
            lowest = p;
        if (p > highLimit && (!highest || p > *highest))
            highest = p;
    }
    auto message = [](int semitones) {
        return "Devi trasporre di " + std::to_string(semitones) + " semitoni";
    };
    // A note too low is reported before one too high. The number is signed: with a low limit of 28
    // and a lowest note of 25 it is 3, upwards; a note 3 above the high limit gives -3.
    if (lowest)
        return message(lowLimit - *lowest);
    if (highest)
        return message(highLimit - *highest);
    return std::nullopt;
}

std::string SolutionCaption(int solutionCount, double bestAverage) {
    // Format "00.00000": at least two digits before the point, five after.
    char digits[64];
    auto end =
        std::to_chars(digits, digits + sizeof digits, bestAverage, std::chars_format::fixed, 5).ptr;
    // 0.25 is printed as "0.25000", seven characters, and gets one zero in front; 100 gives nine
    // and stays as it is.
    std::string average(digits, end);
    if (average.size() < 8)
        average.insert(0, 8 - average.size(), '0');
    return std::to_string(solutionCount) + "-" + average;
}

ResultOutput::ResultOutput(const MappingInput& input, MappingEvents& events)
    : input_(input),
      events_(events),
      toFile_(input.settings.SalvaSuFileMus && input.resultFile.has_value()) {
    if (toFile_)
        fileText_ = std::string("Analisi di:") + kLineEnd + kLineEnd + kLineEnd + kLineEnd;
}

std::string TextFullLine(long waysLeftOut) {
    // The accented letters are single bytes. A hex escape takes in all hex digits that follow, so
    // the character after it must not be one.
    return "Il testo \xE8 pieno: altre " + std::to_string(waysLeftOut) +
           " vie entro la difficolt\xE0 massima non sono scritte." + kLineEnd;
}

void ResultOutput::writeWay(const Way& way) {
    if (countIfFull())
        return;
    block_.clear();
    AppendWayBlock(block_, way, input_.song, input_.instrument.lastString);
    std::size_t length = block_.size() + std::char_traits<char>::length(kLineEnd);
    // The limit counts the ways and their line ends, not the file's heading or the closing line
    // about ways left out.
    if (writtenLength_ + length > kMaxResultTextLength) {
        ++waysLeftOut_;
        return;
    }
    writtenLength_ += length;
    ResultText += block_;
    if (ResultText.size() > kResultBlockLength) {
        events_.appendResultText(ResultText);
        if (toFile_)
            fileText_ += ResultText;
        ResultText.clear();
    }
    // Added after the piece is handed over, so the line end that closes a way may open the next
    // piece.
    ResultText += kLineEnd;
}

// The ways of one run differ in length only by their average's digits: once
// one is left out the text is full.
bool ResultOutput::countIfFull() {
    if (waysLeftOut_ == 0)
        return false;
    ++waysLeftOut_;
    return true;
}

void ResultOutput::finish() {
    if (waysLeftOut_ > 0)
        ResultText += TextFullLine(waysLeftOut_);
    if (!ResultText.empty())
        events_.appendResultText(ResultText);
    if (toFile_) {
        fileText_ += ResultText;
        // toFile_ is set only when resultFile holds a path, so it can be dereferenced here.
        ReplaceFileContents(*input_.resultFile, fileText_);
    }
    ResultText.clear();
}

}  // namespace velmo
