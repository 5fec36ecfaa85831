// Notes on the speaker voice, as the play commands send them: one code per
// note, 100 x note number + length.
#pragma once

#include "core/speaker_scale.h"  // SpeakerScaleCodes

#include <string_view>
#include <vector>

#include "midi/speaker_voice.h"

namespace velmo {

// No field is stored in the settings file.
struct SpeakerSettings {
    double tempo = 240;     // SpeakerTempo: quarter notes per minute
    int transposition = 0;  // SpeakerTransposition: semitones added to every note
};

// Waits for the note before to end, then queues note code / 100 (plus the
// transposition) with length code mod 100 and one dot, staccato, at the
// speaker tempo, and starts it.
void SpeakerNote(SpeakerVoice& voice, const SpeakerSettings& settings, int code);

// Plays the speaker scale and waits for its last note to end; once `stop`
// is raised (by an event while it waits) the voice falls silent at once.
void PlaySpeakerScale(SpeakerVoice& voice, const SpeakerSettings& settings,
                      std::string_view formula, int root, const bool& stop);

}  // namespace velmo
