#include "finder/scales/scale_search.h"

#include <algorithm>
#include <cstdlib>

#include "base/text.h"
#include "core/intervals.h"
#include "core/object_notes.h"
#include "finder/chords/position_texts.h"

namespace velmo {
namespace {

// An entry writes two digits per fret, and a song token one octave digit:
// the scan of a string ends where either would no longer hold the note. This
// also ends a string that can never get its notes while notat is on.
constexpr int kLastScaleFret = 99;
constexpr int kHighestTokenPitch = 10 * 12 - 1;
// Rows are cut to 53 characters in the diagrams.
constexpr std::size_t kRowWidth = 53;
constexpr int kNoTone = -100;
constexpr char kChordMark = '\xA9';  // "©"

// Appends empty cells, as many as a row of the diagram can show of them: the
// rows are cut to kRowWidth characters.
void AppendEmptyCells(std::string& row, long long count) {
    for (; count > 0 && row.size() < kRowWidth + 3; --count)
        row += "|--";
}

// A number in the format "00": at least two digits.
void AppendTwoDigits(std::string& text, long long value) {
    if (value < 0 || value > 99) {
        text += std::to_string(value);
        return;
    }
    text += char('0' + value / 10);
    text += char('0' + value % 10);
}

}  // namespace

// The state of one position while its strings are scanned.
struct ScaleSearch::Scan {
    int start = 0;  // the window's first fret on the lowest string; moves back as needed
    bool tonicSeen = true;
    int taken = 0;  // candidate notes met, for SoloUnaOttava
    int last = 0;   // absolute pitch of the last note taken
    int lastTone = kNoTone;
    std::array<std::string, kMaxStrings> rows;  // cut to the diagram's width
    std::string entry;
};

ScaleSearch::ScaleSearch(const Instrument& instrument, const SearchSettings& search,
                         const ScaleSettings& scale, ScaleOutputs outputs, RunControl& run)
    : instrument_(instrument),
      search_(search),
      scale_(scale),
      out_(std::move(outputs)),
      run_(run) {}

bool ScaleSearch::ScalePositionSearch(const SearchChord& chord, const std::string& caption,
                                      bool storedListRun) {
    chord_ = chord;
    chordPitchMask_ = chord.ChordPitchMask();
    caption_ = caption;
    stopped_ = false;
    width_ = 0;
    out_.PositionNotes.clear();
    if (!scale_.InTutteLeTonalita && !storedListRun) {
        out_.entries.clear();
        if (out_.events)
            out_.events->resultsChanged();
    }
    listed_.follow(out_.entries);
    std::vector<std::string> diagram;  // the text diagrams' lines
    std::size_t first = 0;             // where the current position's notes begin
    // Windows starting past the last fret an entry can write hold no note.
    const int lastStart = scale_.tuttatast ? std::min(scale_.LastStartFret, kLastScaleFret) : 0;
    for (int t = 0; t <= lastStart; ++t) {
        if (!run_.keepGoing()) {
            stopped_ = true;
            break;
        }
        run_.reportProgress(double(t) / (lastStart + 1));
        Scan scan;
        scan.start = scale_.tuttatast ? t : scale_.StartFret;
        scan.tonicSeen = !scale_.DallaTonica;
        scan.entry = PadRight(caption_, 15);
        std::size_t melodyBefore = out_.MelodyLine.size();
        Outcome outcome = scanPosition(scan);
        if (outcome != Outcome::Placed) {
            // A position given up or failed leaves none of its notes behind.
            out_.PositionNotes.resize(first);
            out_.MelodyLine.resize(melodyBefore);
            if (outcome == Outcome::GivenUp)
                continue;
            show(kCannotPlaceNotes);
            return false;
        }
        if (listed_.addUnlessListed(out_.entries, scan.entry)) {
            if (out_.events)
                out_.events->resultsChanged();
            addDiagram(scan, diagram);
            out_.MelodyLine += kPositionBarLines;
            std::vector<PositionNote> notes(out_.PositionNotes.begin() + long(first),
                                            out_.PositionNotes.end());
            WriteRepeatedTabBlock(notes, instrument_, caption_, mainFormula, out_.tablatureLog);
        }
        first = out_.PositionNotes.size();
    }
    out_.analysisLog.writeLine(finderFormula + mainFormula);
    for (const std::string& line : diagram) {
        out_.analysisLog.writeLine(line);
        out_.textDiagrams += line + kLineEnd;
    }
    if (out_.events)
        out_.events->resultsChanged();
    run_.reportProgress(1.0);
    return true;
}

ScaleSearch::Outcome ScaleSearch::scanPosition(Scan& scan) {
    for (int s = instrument_.lastString; s >= 0; --s) {
        std::string row;
        if (!search_.stringAllowed(s)) {
            AppendEmptyCells(row, scale_.ScaleFrets);
        } else {
            AppendEmptyCells(row, (long long)scale_.BackShift * s);
            Outcome outcome = scanString(scan, s, row);
            if (outcome != Outcome::Placed)
                return outcome;
            width_ = std::max(width_, std::min(row.size(), kRowWidth));
        }
        row.resize(std::min(row.size(), kRowWidth));
        scan.rows[s] = std::move(row);
        scan.entry += ':';
    }
    return Outcome::Placed;
}

ScaleSearch::Outcome ScaleSearch::scanString(Scan& scan, int s, std::string& row) {
    // A string holds no more notes than it has frets to scan.
    const int notes = std::min(scale_.notesOnString(s, search_.NotesPerString), kLastScaleFret + 1);
    const long long shift = (long long)scale_.BackShift * (instrument_.lastString - s);
    int halves = 0;  // notes on this string, counted in halves: a refused cell counts one half
    for (long long k = 0; (k < scale_.ScaleFrets || scale_.notat) && halves < 2 * notes; ++k) {
        long long fretAt = scan.start + k - shift;
        if (fretAt > kLastScaleFret)
            break;
        if (fretAt < 0) {
            // A window moved back past the nut: no note lies below the open
            // string, so the cells up to the nut are empty, and passed at once.
            long long below = scale_.notat ? -fretAt : std::min(-fretAt, scale_.ScaleFrets - k);
            AppendEmptyCells(row, below);
            k += below - 1;
            continue;
        }
        const int fret = int(fretAt);
        if (NotePitch(instrument_, {fret, s}) > kHighestTokenPitch)
            break;
        int pitch = instrument_.openStringPitch[s] + fret;
        int absolute = NotePitch(instrument_, {fret, s});
        int pc = PitchClass(pitch);
        if (chord_.ToneCount() > 0 && pc == PitchClass(chord_.ToneOffset(0)))
            scan.tonicSeen = true;
        bool refused = scale_.SoloUnaOttava && scan.taken > chord_.ToneCount();
        if (refused)
            ++halves;
        bool candidate = (chordPitchMask_ & (1 << pc)) && (absolute > scan.last || scale_.ripet) &&
                         scan.tonicSeen && !refused;
        if (!candidate) {
            row += "|--";
        } else if (takeNote(scan, s, fret, row)) {
            halves += 2;
        } else {
            // A scale tone out of order: the window moves back to reach it in turn.
            int d = PitchClass(absolute) >= PitchClass(scan.last)
                        ? absolute - scan.last
                        : PitchClass(absolute) - PitchClass(scan.last) + 12;
            if (d > 0) {
                if (scan.start - d >= 0) {
                    scan.start -= d;
                } else if (!scale_.tuttatast) {
                    return Outcome::Failed;
                } else if (scan.start <= 0) {
                    return Outcome::GivenUp;
                } else {
                    scan.start = 0;
                }
                k = -1;  // the scan of this string restarts; the cells already in row stay
                continue;
            }
            // A repeated or lower note (ripet) would not move the window back:
            // moving it would find the same note again without end, so it is passed.
            row += "|--";
        }
        if (scale_.AccordiSuScaleMnu && fret == ChordFrets[s])
            row[row.size() - 3] = kChordMark;
    }
    return Outcome::Placed;
}

bool ScaleSearch::takeNote(Scan& scan, int s, int fret, std::string& row) {
    ++scan.taken;
    const int tones = chord_.ToneCount();
    int pitch = instrument_.openStringPitch[s] + fret;
    int absolute = NotePitch(instrument_, {fret, s});
    int idx = 0;
    while (idx < tones && PitchClass(chord_.ToneOffset(idx)) != PitchClass(pitch))
        ++idx;
    // The remainders keep the dividend's sign, as the first note's -99 needs.
    int next = (scan.lastTone + 1) % tones;
    int wrap = absolute > scan.last && idx < next ? tones + 1 : 0;
    bool inTurn = idx == next || (scale_.ripet && idx <= (scan.lastTone + 1) % 12 + wrap) ||
                  !scale_.TutteLeNote || scan.lastTone == kNoTone;
    if (!inTurn)
        return false;
    scan.lastTone = idx;
    row += search_.pallini ? "|<>" : "|" + DegreeName(pitch - chord_.SearchKey);
    out_.PositionNotes.push_back({fret, s});
    out_.MelodyLine += ScaleNoteToken(instrument_, {fret, s});
    AppendTwoDigits(scan.entry, fret);
    scan.last = absolute;
    return true;
}

void ScaleSearch::addDiagram(const Scan& scan, std::vector<std::string>& lines) const {
    lines.push_back(caption_);
    std::string header;
    long long lowestColumn = scan.start - (long long)scale_.BackShift * instrument_.lastString;
    for (int c = 0; c < int(width_ / 3); ++c) {
        header += ' ';
        AppendTwoDigits(header, std::llabs(lowestColumn + c));
    }
    lines.push_back(std::move(header));
    for (int s = 0; s <= instrument_.lastString; ++s)
        lines.push_back(scan.rows[s]);
    lines.emplace_back();
}

void ScaleSearch::show(const std::string& message) const {
    if (out_.showMessage)
        out_.showMessage(message);
}

void ScaleSearch::attach(ChordSearch& search, std::optional<std::filesystem::path> melodyFolder) {
    search.scaleInEveryKey = [this] { return scale_.InTutteLeTonalita; };
    search.scalePositionSearch = [this, &search, melodyFolder](int, const std::string& caption) {
        ScalePositionSearch(search.chord(), caption, search.StoredListRun);
        if (stopped_)
            search.StopSearch();
        if (melodyFolder) {
            std::string failure = WriteMelodyFile(*melodyFolder, out_.MelodyLine);
            if (!failure.empty())
                show(failure);
        }
        out_.tablatureLog.writeLine(out_.MelodyLine);
    };
}

}  // namespace velmo
