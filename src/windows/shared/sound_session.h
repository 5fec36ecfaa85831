// What every play command does around its sound. While the sound plays, Esc
// anywhere in the program and the Stop buttons shown for it (the frame's,
// and the window's own where it has one) raise the playback layer's stop
// request, so that a tuning, a chord, a scale or a song ends at once. When
// the chosen device cannot be opened, the user is told once per run that
// there is no sound device, and how to hear the music from a WAV file. The
// sound counts as running work while it plays.
#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

#include "midi/midi_output.h"
#include "platform/prompts.h"
#include "windows/shared/running_work.h"
#include "windows/shared/shared_state.h"
#include "windows/shared/window_directory.h"

class QAbstractButton;

namespace velmo {

inline constexpr const char* kMessageNoSoundDevice =
    "Nessun dispositivo audio: il programma non pu\xF2 suonare.\r\n"
    "Per ascoltare una melodia in un file WAV:\r\n"
    "velmo-cli play melodia.mus --render melodia.wav";

class SoundSession : public QObject {
public:
    // Starts the session: an earlier stop request is forgotten, the frame's
    // Stop button (and `ownStop`, when given) shows, Esc stops.
    SoundSession(Prompts& prompts, SharedState& state, MidiOutput& output, FrameLink* frame,
                 QAbstractButton* ownStop = nullptr);
    ~SoundSession() override;
    SoundSession(const SoundSession&) = delete;
    SoundSession& operator=(const SoundSession&) = delete;

    // After a sequence: `opened` false means the device could not be opened.
    void played(bool opened);
    bool stopped() const { return output_.songStop; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stop();

    Prompts& prompts_;
    SharedState& state_;
    MidiOutput& output_;
    std::vector<QPointer<QAbstractButton>> buttons_;
    std::vector<QMetaObject::Connection> clicks_;
    RunningWork running_{[this] { stop(); }};
};

}  // namespace velmo
