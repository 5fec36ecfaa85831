/*
 * Turns a position into text in two forms. A diagram is a caption line followed by one line per
 * string, made of a ruler up to the fret, a two-character mark and a tail. Tablature grows
 * sideways instead: AddTabColumn appends one column per position to lines_, and flush writes the
 * block out and empties it. Columns added since the last full block stay in lines_ until flush is
 * called.
 */
#include "finder/chords/position_texts.h"

#include <algorithm>

#include "base/text.h"
#include "core/intervals.h"
#include "finder/chords/finger_numbers.h"

namespace velmo {

std::string DegreeName(int semitones) {
    return std::string(kDegreeNames.substr(2 * PitchClass(semitones), 2));
}

static std::string_view Left(std::string_view text, int count) {
    return text.substr(0, std::size_t(std::clamp<int>(count, 0, int(text.size()))));
}

std::vector<std::string> TextDiagram(const std::string& caption, const Fingering& enumerated,
                                     const Fingering& working, int minFret, int key,
                                     const Instrument& instrument, const SearchSettings& settings) {
    std::vector<std::string> lines;
    WriteTextDiagram(lines, caption, enumerated, working, minFret, key, instrument, settings);
    return lines;
}

void WriteTextDiagram(std::vector<std::string>& lines, const std::string& caption,
                      const Fingering& enumerated, const Fingering& working, int minFret, int key,
                      const Instrument& instrument, const SearchSettings& settings) {
    // A fret FretSpan above minFret takes FretSpan * 2 + 2 ruler characters and a two-character
    // mark, which fills the width exactly; lower frets leave room for the tail.
    const std::size_t width = std::size_t(std::max(settings.FretSpan * 2 + 4, 0));
    lines.resize(std::size_t(instrument.lastString) + 2);
    lines[0]
        .assign(std::to_string(settings.Apert ? minFret - 1 : minFret))
        .append(" ")
        .append(caption);
    // A fret below minFret is drawn as open too, since it would have no place on a ruler that
    // starts at minFret.
    auto isOpen = [&](int s) { return enumerated[s] == 0 || enumerated[s] < minFret; };
    std::vector<int> fingers;
    if (settings.DisegnaDiteggiatura) {
        std::vector<int> shown(std::size_t(instrument.stringCount()));
        for (int s = 0; s <= instrument.lastString; ++s)
            shown[std::size_t(s)] = IsMuted(working[s]) ? -1 : isOpen(s) ? 0 : enumerated[s];
        fingers = FingerNumbers(shown);
    }
    for (int s = 0; s <= instrument.lastString; ++s) {
        int fret = enumerated[s];
        bool open = isOpen(s);
        bool muted = IsMuted(working[s]);
        std::string& line = lines[std::size_t(s) + 1];
        line.clear();
        // Without pallini a muted string gets its x at the line's start; with it, the mark stands
        // at the fret the string has in the enumerated combination.
        if (!open && !(muted && !settings.pallini))
            line.append(Left(kFretRuler, (fret - minFret) * 2 + 2));
        if (settings.pallini) {
            line.append(muted ? "><" : "o|");
        } else if (muted) {
            line.append("x ");
        } else if (settings.DisegnaDiteggiatura) {
            line.append(open ? std::string("o ")
                             : PadRight(FingerText(fingers[std::size_t(s)]), 2));
        } else {
            // The sounding pitch less the key gives the degree, and DegreeName reduces it to one
            // octave: 14 semitones read as 2.
            line.append(DegreeName(fret + instrument.openStringPitch[s] - key));
        }
        line.append(kGridTail);
        if (line.size() > width)
            line.resize(width);
    }
}

// The 3-character column of a string: "--x" muted, else the fret after dashes.
static void AppendTabCell(std::string& line, int value) {
    if (IsMuted(value)) {
        line += "--x";
        return;
    }
    // Muted values are gone by now, so one or two digits remain and the column stays 3 wide: 7
    // gives "--7", 12 gives "-12".
    line += value < 10 ? "--" : "-";
    line += std::to_string(value);
}

void TablatureColumns::AddTabColumn(const Fingering& working, int lastString,
                                    LogSink& tablatureLog) {
    for (int s = 0; s <= lastString; ++s)
        AppendTabCell(lines_[s], working[s]);
    // Every line grows by 3 at each call, so one line's length speaks for the block; min keeps the
    // index valid on a single string. From empty lines, the 21st column reaches 63 and writes the
    // block, with a blank line after it.
    if (lines_[std::min(1, lastString)].size() > 60) {
        flush(lastString, tablatureLog);
        tablatureLog.writeLine("");
    }
}

void TablatureColumns::flush(int lastString, LogSink& tablatureLog) {
    for (int s = 0; s <= lastString; ++s) {
        tablatureLog.writeLine(lines_[s]);
        lines_[s].clear();
    }
}

}  // namespace velmo
