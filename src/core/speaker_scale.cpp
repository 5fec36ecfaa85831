/*
 * Builds the speaker tune for a scale by laying the formula's pitches out over two octaves and
 * encoding each note as one integer.
 */
#include "core/speaker_scale.h"

#include "core/object_notes.h"

namespace velmo {

int SpeakerCode(int semitone, int length) {
    return 100 * (semitone + 13) + length;
}

std::vector<int> SpeakerScaleCodes(std::string_view formula, int root) {
    std::vector<int> notes = CumulativeNotes(formula, root);
    std::vector<int> codes;
    if (notes.empty())
        return codes;
    int n = int(notes.size());
    // With n = 7, i = 9 is the third note an octave up.
    auto twoOctaveNote = [&](int i) { return notes[i % n] + 12 * (i / n); };

    for (int note : notes)
        codes.push_back(SpeakerCode(note, kSpeakerNoteLength));
    codes.push_back(SpeakerCode(notes[0] + 12, kSpeakerUpperRootLength));
    for (int i = 0; i <= 2 * n; ++i)
        codes.push_back(SpeakerCode(twoOctaveNote(i), kSpeakerNoteLength));
    // Starts below the top root, which the upward run already played.
    for (int i = 2 * n - 1; i >= 0; --i) {
        codes.push_back(SpeakerCode(twoOctaveNote(i), kSpeakerNoteLength));
    }
    return codes;
}

}  // namespace velmo
