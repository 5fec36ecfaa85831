/*
 * Turns the notes of a scale position into song tokens and tablature.
 */
#include "finder/scales/scale_texts.h"

#include "core/intervals.h"
#include "core/notes.h"

namespace velmo {

int NotePitch(const Instrument& instrument, PositionNote note) {
    return note.fret + instrument.openPitch(note.string);
}

std::string ScaleNoteToken(const Instrument& instrument, PositionNote note) {
    int pitch = NotePitch(instrument, note);
    // A pitch of 28 gives its letter, a blank, "2" (28 / 12) and "08".
    std::string token = {NoteLetter(PitchClass(pitch)), ' '};
    token += std::to_string(pitch / 12);
    return token + "08";
}

void AddNoteColumn(TabLines& lines, int lastString, PositionNote note) {
    for (int s = 0; s <= lastString; ++s) {
        if (s != note.string) {
            lines[s] += "---";
        } else {
            // The padding keeps a column three characters wide for frets 0 to 99, so the strings
            // stay aligned and columns can be removed by length.
            lines[s] += (note.fret < 10 ? "--" : "-") + std::to_string(note.fret);
        }
    }
}

void WriteRepeatedTabBlock(const std::vector<PositionNote>& notes, const Instrument& instrument,
                           const std::string& caption, const std::string& mainFormula,
                           LogSink& tablatureLog) {
    int last = instrument.lastString;
    TabLines lines;
    for (int s = 0; s <= last; ++s)
        lines[s] = s == 2 || s == 3 ? "||*" : "||-";
    for (const PositionNote& note : notes)
        AddNoteColumn(lines, last, note);
    // The way down leaves out the last note, just played, and the first, which the repeat plays
    // next: four notes a b c d give a b c d c b. The int cast keeps the start negative for an
    // empty list.
    for (int i = int(notes.size()) - 2; i >= 1; --i)
        AddNoteColumn(lines, last, notes[std::size_t(i)]);
    tablatureLog.writeLine("");
    tablatureLog.writeLine(caption + ":" + mainFormula);
    tablatureLog.writeLine(std::string(lines[1].size() + 1, ' ') + "5x");
    for (int s = 0; s <= last; ++s)
        tablatureLog.writeLine(lines[s] + "*||");
}

}  // namespace velmo
