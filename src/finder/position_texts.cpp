/*
 * Writes fingerings as plain text, either as a small diagram with one line per string or as
 * tablature that gathers column by column. TextDiagram returns its lines at once, while
 * TablatureColumns holds its rows in lines_ until they grow long or Flush is called. Columns still
 * held after the last AddTabColumn reach the log only through Flush.
 */
#include "finder/position_texts.h"

#include <algorithm>

#include "base/text.h"
#include "core/intervals.h"
#include "finder/finger_numbers.h"

namespace velmo {

std::string DegreeName(int semitones) {
    return std::string(kDegreeNames.substr(2 * PitchClass(semitones), 2));
}

static std::string Left(std::string_view text, int count) {
    return std::string(text.substr(0, std::size_t(std::clamp<int>(count, 0, int(text.size())))));
}

std::vector<std::string> TextDiagram(const std::string& caption, const Fingering& enumerated,
                                     const Fingering& working, int minFret, int key,
                                     const Instrument& instrument, const SearchSettings& settings) {
    std::vector<std::string> lines;
    lines.push_back(std::to_string(settings.Apert ? minFret - 1 : minFret) + " " + caption);
    std::vector<int> shown(std::size_t(instrument.stringCount()));
    for (int s = 0; s <= instrument.lastString; ++s) {
        // A fret below minFret counts as open as well, and muting wins over both.
        bool open = enumerated[s] == 0 || enumerated[s] < minFret;
        shown[std::size_t(s)] = IsMuted(working[s]) ? -1 : open ? 0 : enumerated[s];
    }
    std::vector<int> fingers = settings.DisegnaDiteggiatura ? FingerNumbers(shown) : shown;
    for (int s = 0; s <= instrument.lastString; ++s) {
        int fret = enumerated[s];
        bool open = shown[std::size_t(s)] == 0;
        // The ruler leads up to the note's own two-character cell: three frets above minFret takes
        // 8 characters, and the cell ends at 10. With a FretSpan of 3 that is just the length the
        // line is cut to below.
        std::string line = open ? "" : Left(kFretRuler, (fret - minFret) * 2 + 2);
        bool muted = IsMuted(working[s]);
        if (settings.pallini) {
            line += muted ? "><" : "o|";
        } else if (muted) {
            line = "x ";
        } else if (settings.DisegnaDiteggiatura) {
            line += open ? std::string("o ") : PadRight(FingerText(fingers[std::size_t(s)]), 2);
        } else {
            line += DegreeName(fret + instrument.openStringPitch[s] - key);
        }
        line += kGridTail;
        lines.push_back(Left(line, settings.FretSpan * 2 + 4));
    }
    return lines;
}

static std::string TabCell(int value) {
    if (IsMuted(value))
        return "--x";
    return (value < 10 ? "--" : "-") + std::to_string(value);
}

void TablatureColumns::AddTabColumn(const Fingering& working, int lastString,
                                    LogSink& tablatureLog) {
    for (int s = 0; s <= lastString; ++s)
        lines_[s] += TabCell(working[s]);
    // Cells are three characters wide for frets up to 99, so one row's length stands for all. From
    // empty rows, 20 columns make 60 and the 21st makes 63, which writes the block. An instrument
    // with a single string is measured on row 0.
    if (lines_[std::min(1, lastString)].size() > 60) {
        Flush(lastString, tablatureLog);
        tablatureLog.writeLine("");
    }
}

void TablatureColumns::Flush(int lastString, LogSink& tablatureLog) {
    for (int s = 0; s <= lastString; ++s) {
        tablatureLog.writeLine(lines_[s]);
        lines_[s].clear();
    }
}

}  // namespace velmo
