/*
 * Builds the text of two export files from catalogue lists and writes each by replacing the file's
 * contents. The text functions touch no file; the two Export functions join them to the folder and
 * pass back the message of the write. Chord entries are split by the fixed name width, while the
 * dump copies every entry whole.
 */
#include "core/catalogue_export.h"

#include "base/file_io.h"
#include "base/settings_file.h"
#include "base/text.h"
#include "core/catalogue.h"

namespace velmo {

namespace {

// A number as a print statement writes it: a blank (or the minus sign)
// before the digits and one blank after them.
std::string PrintedNumber(long value) {
    return (value < 0 ? "" : " ") + std::to_string(value) + " ";
}

void AppendLine(std::string& text, std::string_view line) {
    text += line;
    text += kLineEnd;
}

}  // namespace

std::string AdsText(const std::vector<std::string>& scales, const std::vector<std::string>& chords,
                    const std::vector<std::string>& tunings, int tuningCount) {
    std::string text;
    // The first two numbers are last indexes, not sizes: three scales print " 2 ", and an empty
    // list prints "-1 ".
    AppendLine(text, PrintedNumber(long(scales.size()) - 1));
    AppendLine(text, PrintedNumber(long(chords.size()) - 1));
    AppendLine(text, PrintedNumber(tuningCount));
    for (const std::string& scale : scales)
        AppendLine(text, scale);
    for (const std::string& chord : chords)
        AppendLine(text, chord);
    // The bound is inclusive, so a tuningCount of 5 writes six lines however many tunings there
    // are, which keeps the dump in step with the number printed above.
    for (int i = 0; i <= tuningCount; ++i) {
        AppendLine(text, i < int(tunings.size()) ? tunings[i] : std::string());
    }
    return text;
}

std::string ExportAds(const std::filesystem::path& folder, const std::vector<std::string>& scales,
                      const std::vector<std::string>& chords,
                      const std::vector<std::string>& tunings, int tuningCount) {
    return ReplaceFileContents(
               ResolveFileName(folder / kAdsFileName),
               AdsText(scales, chords, tunings, tuningCount),
               ReplaceOptions{.mark = FileMark::ReadOnly, .writer = {}, .temporarySuffix = {}})
        .message;
}

// Adds up the steps while walking the formula and starts again from 0, an octave up, at its end.
// "043" gives 0, 4, 7, then 12, 16, 19.
std::string ChordPlayNotes(std::string_view formula) {
    std::string notes;
    int value = 0;
    int octave = 0;
    std::size_t k = 0;
    for (int count = 0; count < 6; ++count) {
        // Only an empty formula fails this test, since k returns to 0 at the end; it yields 0 12 0
        // 12 0 12.
        if (k < formula.size())
            value += DigitValue(formula[k]);
        notes += " " + std::to_string((value + 12 * octave) % 24);
        if (++k >= formula.size()) {
            k = 0;
            ++octave;
            value = 0;
        }
    }
    return notes;
}

std::string ChordPlayLine(std::string_view chordEntry) {
    // The padding width cuts the entry down to its name field. The formula is trimmed because
    // ModifyEntry pads it with blanks, which the walk would otherwise count as steps.
    return "C" + PadRight(chordEntry, kEntryNameWidth) +
           ChordPlayNotes(TrimRight(EntryFormula(chordEntry))) + "      \"Da Velmo-Guitar II\"";
}

std::string ChordPlayText(const std::vector<std::string>& chords) {
    std::string text;
    for (const std::string& chord : chords) {
        if (chord.size() >= 2)
            AppendLine(text, ChordPlayLine(chord));
    }
    return text;
}

std::string ExportChordPlay(const std::filesystem::path& folder,
                            const std::vector<std::string>& chords) {
    return ReplaceFileContents(ResolveFileName(folder / kChordPlayFileName), ChordPlayText(chords))
        .message;
}

}  // namespace velmo
