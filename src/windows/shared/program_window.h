// The base of the program's own windows: a translated, tooltipped window of
// the platform that also holds what every window is given (the shared state,
// the sound and the window directory).
#pragma once

#include "platform/velmo_window.h"
#include "windows/shared/sound_session.h"
#include "windows/shared/window_context.h"

namespace velmo {

// It declares no signals of its own, so it needs no meta-object.
class ProgramWindow : public VelmoWindow {
public:
    ProgramWindow(const QString& name, const WindowContext& context, QWidget* parent = nullptr)
        : VelmoWindow(name, context.services, parent), context_(context) {}

protected:
    SharedState& state() const { return context_.state; }
    WindowDirectory& windows() const { return context_.windows; }
    MidiOutput& midiOutput() const { return context_.midiOutput; }
    SpeakerVoice& speakerVoice() const { return context_.speakerVoice; }
    const WindowContext& context() const { return context_; }
    // Around a play command: Stop and Esc stop it, a missing device is told.
    SoundSession soundSession(QAbstractButton* ownStop = nullptr) const {
        return SoundSession(context_.services.prompts, context_.state, context_.midiOutput,
                            context_.windows.frame(), ownStop);
    }

private:
    WindowContext context_;
};

}  // namespace velmo
