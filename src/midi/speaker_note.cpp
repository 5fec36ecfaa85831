/*
 * Sounds single notes and whole scales on a speaker voice, each note set up afresh from the
 * settings.
 */
#include "midi/speaker_note.h"

#include <cmath>

#include "core/speaker_scale.h"

namespace velmo {

namespace {

constexpr int kSpeakerVolume = 10;

}  // namespace

void SpeakerNote(SpeakerVoice& voice, const SpeakerSettings& settings, int code) {
    // A code packs the note value and the length: 2504 is value 25, length 4.
    int value = code / 100 + settings.transposition;
    int length = code % 100;
    voice.waitSoundState();
    voice.stopSound();
    voice.setVoiceAccent(int(std::lround(settings.tempo)), kSpeakerVolume, SpeakerMode::kStaccato,
                         1);
    voice.setVoiceNote(value, length, 1);
    voice.startSound();
}

void PlaySpeakerScale(SpeakerVoice& voice, const SpeakerSettings& settings,
                      std::string_view formula, int root, const bool& stop) {
    for (int code : SpeakerScaleCodes(formula, root)) {
        if (stop)
            break;
        SpeakerNote(voice, settings, code);
    }
    // The flag is a reference and may be raised during this wait, so it is read again afterwards.
    if (!stop)
        voice.waitSoundState();
    if (stop)
        voice.stopSound();
}

}  // namespace velmo
