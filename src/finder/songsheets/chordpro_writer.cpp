#include "finder/songsheets/chordpro_writer.h"

#include <algorithm>

#include "base/text.h"

namespace velmo {
namespace {

constexpr int kFirstFrets = 5;  // a position within them is drawn from the nut

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Characters, not bytes: a column of a chord line counts characters.
std::size_t ColumnOf(const std::string& line, std::size_t byte) {
    return std::size_t(std::count_if(line.begin(), line.begin() + std::ptrdiff_t(byte),
                                     [](char c) { return !IsContinuationByte(c); }));
}

// The byte where the character at `column` starts; past the end, the line is
// first filled with blanks to it.
std::size_t ByteOfColumn(std::string& line, std::size_t column) {
    std::size_t characters = 0;
    for (std::size_t byte = 0; byte < line.size(); ++byte) {
        if (IsContinuationByte(line[byte]))
            continue;
        if (characters == column)
            return byte;
        ++characters;
    }
    line.append(column - characters, ' ');
    return line.size();
}

struct LineChord {
    const SheetChord* chord;
    std::string name;  // UTF-8, as played
};

// The chords of a line, the last first, so that replacing one leaves the
// places of those before it.
std::vector<LineChord> ChordsOfLine(const SongSheet& sheet, int line, const SongShift& shift) {
    std::vector<LineChord> chords;
    for (const SheetChord& chord : sheet.chords) {
        if (chord.line == line)
            chords.push_back({&chord, Latin1ToUtf8(PlayedName(sheet, chord, shift))});
    }
    std::reverse(chords.begin(), chords.end());
    return chords;
}

// The symbols replaced by the names as played, put in brackets when they stand
// on a chord line.
std::string WithChordsReplaced(std::string line, const std::vector<LineChord>& chords,
                               bool bracket) {
    for (const LineChord& at : chords) {
        line.replace(at.chord->start, at.chord->length, bracket ? "[" + at.name + "]" : at.name);
    }
    return line;
}

// A chord line over a line of words: each chord goes into the words at its column.
std::string Merged(const std::string& chordLine, std::string words,
                   const std::vector<LineChord>& chords) {
    for (const LineChord& at : chords) {
        std::size_t byte = ByteOfColumn(words, ColumnOf(chordLine, at.chord->start));
        words.insert(byte, "[" + at.name + "]");
    }
    return words;
}

std::string CapoLine(int capo) {
    return "{capo: " + std::to_string(capo) + "}";
}

}  // namespace

std::string DefinitionLine(const SongChordVoicing& voicing, const Instrument& instrument,
                           const ChordProOptions& options) {
    std::vector<int> frets = VoicingFrets(voicing, instrument);
    std::vector<int> fingers = VoicingFingers(voicing, instrument);
    int lowest = 100, highest = 0;
    for (int fret : frets) {
        if (fret > 0) {
            lowest = std::min(lowest, fret);
            highest = std::max(highest, fret);
        }
    }
    int base = highest <= kFirstFrets ? 1 : lowest;
    std::string line =
        "{define: " + Latin1ToUtf8(voicing.name) + " base-fret " + std::to_string(base) + " frets";
    // Lowest string first: the lists run from the last string index down.
    for (auto fret = frets.rbegin(); fret != frets.rend(); ++fret)
        line +=
            " " + (*fret < 0 ? std::string("x") : std::to_string(*fret > 0 ? *fret - base + 1 : 0));
    if (options.fingers && fingers.size() == frets.size()) {
        line += " fingers";
        for (auto finger = fingers.rbegin(); finger != fingers.rend(); ++finger)
            line += " " + std::to_string(std::max(*finger, 0));
    }
    return line + "}";
}

std::string WriteChordPro(const SongSheet& sheet, const SongVoicings& voicings,
                          const SongShift& shift, const Instrument& instrument,
                          const ChordProOptions& options) {
    std::vector<std::string> out;
    bool hasCapoLine =
        std::find(sheet.kinds.begin(), sheet.kinds.end(), SheetLineKind::Capo) != sheet.kinds.end();
    auto writeHeadEnd = [&] {
        if (!hasCapoLine && voicings.capo > 0)
            out.push_back(CapoLine(voicings.capo));
        for (const SongChordVoicing& voicing : voicings.chords) {
            if (voicing.playable())
                out.push_back(DefinitionLine(voicing, instrument, options));
        }
    };
    for (std::size_t i = 0; i < sheet.lines.size(); ++i) {
        if (i == sheet.headLines)
            writeHeadEnd();
        const std::string& line = sheet.lines[i];
        int number = int(i) + 1;
        switch (sheet.kinds[i]) {
            case SheetLineKind::Definition:
            case SheetLineKind::Transpose:
                break;
            case SheetLineKind::Capo:
                if (voicings.capo > 0)
                    out.push_back(CapoLine(voicings.capo));
                break;
            case SheetLineKind::Lyrics:
                out.push_back(WithChordsReplaced(line, ChordsOfLine(sheet, number, shift), false));
                break;
            case SheetLineKind::ChordLine: {
                std::vector<LineChord> chords = ChordsOfLine(sheet, number, shift);
                bool wordsBelow = i + 1 < sheet.lines.size() &&
                                  sheet.kinds[i + 1] == SheetLineKind::Lyrics &&
                                  !Trim(std::string_view(sheet.lines[i + 1])).empty();
                if (wordsBelow) {
                    out.push_back(Merged(line, sheet.lines[i + 1], chords));
                    ++i;
                } else {
                    out.push_back(WithChordsReplaced(line, chords, true));
                }
                break;
            }
            case SheetLineKind::Directive:
            case SheetLineKind::Tab:
            case SheetLineKind::Comment:
                out.push_back(line);
                break;
        }
    }
    if (sheet.headLines >= sheet.lines.size())
        writeHeadEnd();
    std::string text;
    for (const std::string& line : out)
        text += line + "\n";
    return text;
}

}  // namespace velmo
