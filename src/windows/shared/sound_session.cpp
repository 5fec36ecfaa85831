/*
 * Ties a playing sound to the ways of ending it early. The constructor connects the stop buttons
 * and filters the application's events, so a click or Esc reaches stop(), which raises the
 * output's stop request. The destructor takes both away again, so the object has to live as long
 * as the sound does.
 */
#include "windows/shared/sound_session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

#include "midi/playback.h"

namespace velmo {

SoundSession::SoundSession(Prompts& prompts, SharedState& state, MidiOutput& output,
                           FrameLink* frame, QAbstractButton* ownStop)
    : prompts_(prompts), state_(state), output_(output) {
    output_.songStop = false;
    if (frame)
        buttons_.emplace_back(frame->stopButton());
    if (ownStop)
        buttons_.emplace_back(ownStop);
    for (const QPointer<QAbstractButton>& button : buttons_) {
        if (!button)
            continue;
        clicks_.push_back(connect(button, &QAbstractButton::clicked, this, [this] { stop(); }));
        button->show();
        button->setEnabled(true);
    }
    qApp->installEventFilter(this);
}

SoundSession::~SoundSession() {
    qApp->removeEventFilter(this);
    for (const QMetaObject::Connection& click : clicks_)
        disconnect(click);
    for (const QPointer<QAbstractButton>& button : buttons_) {
        // A button deleted during the sound has left its QPointer null and is skipped.
        if (button)
            button->hide();
    }
}

void SoundSession::stop() {
    RequestPlaybackStop(output_);
}

void SoundSession::played(bool opened) {
    if (opened || state_.sound.noDeviceTold)
        return;
    // Set before the message opens, so a call made while it is still showing stays quiet.
    state_.sound.noDeviceTold = true;
    prompts_.message(kMessageNoSoundDevice, MessageButtons::Ok, MessageIcon::Information);
}

// Esc belongs to the sound while it plays: it stops it instead of closing
// the dialog or window that has the focus.
bool SoundSession::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        stop();
        // True ends the event here, so the focused widget never sees the key.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace velmo
