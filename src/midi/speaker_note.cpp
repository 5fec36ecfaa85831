#include "midi/speaker_note.h"

#include <cmath>

#include "midi/playback.h"

namespace velmo {

namespace {

constexpr int kNoteOfSemitoneZero = 13;
constexpr int kEighth = 8;
constexpr int kQuarter = 4;
constexpr int kSpeakerVolume = 10;

int Code(int semitone, int length) {
    return 100 * (semitone + kNoteOfSemitoneZero) + length;
}

}  // namespace

void SpeakerNote(SpeakerVoice& voice, const SpeakerSettings& settings, int code) {
    int value = code / 100 + settings.transposition;
    int length = code % 100;
    voice.waitSoundState();
    voice.stopSound();
    voice.setVoiceAccent(int(std::lround(settings.tempo)), kSpeakerVolume, SpeakerMode::kStaccato,
                         1);
    voice.setVoiceNote(value, length, 1);
    voice.startSound();
}

std::vector<int> SpeakerScaleCodes(std::string_view formula, int root) {
    std::vector<int> notes = CumulativeNotes(formula, root);
    std::vector<int> codes;
    for (int note : notes)
        codes.push_back(Code(note, kEighth));
    codes.push_back(Code(root + 12, kQuarter));
    int n = int(notes.size());
    auto twoOctaveNote = [&](int i) { return notes[i % n] + 12 * (i / n); };
    for (int i = 0; i <= 2 * n; ++i)
        codes.push_back(Code(twoOctaveNote(i), kEighth));
    for (int i = 2 * n - 1; i >= 0; --i)
        codes.push_back(Code(twoOctaveNote(i), kEighth));
    return codes;
}

void PlaySpeakerScale(SpeakerVoice& voice, const SpeakerSettings& settings,
                      std::string_view formula, int root) {
    for (int code : SpeakerScaleCodes(formula, root))
        SpeakerNote(voice, settings, code);
    voice.waitSoundState();
}

}  // namespace velmo
