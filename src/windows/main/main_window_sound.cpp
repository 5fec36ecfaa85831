// The main window's play commands and its sound menu items: the tuning, the
// object as a scale or a chord on the MIDI output, the object on the speaker
// voice, the sound switch, the transposition and the speaker's speed.
#include "base/text.h"
#include "midi/playback.h"
#include "midi/speaker_note.h"
#include "platform/qt_text.h"
#include "windows/main/main_window.h"

namespace velmo {

void MainWindow::connectSoundCommands() {
    auto on = [this](const QString& name, auto handler) {
        connect(item(name), &QAction::triggered, this, handler);
    };
    // Each player reads the sound settings as they are when it starts.
    auto playback = [this] {
        return ChosenPlayback(state().sound, midiOutput(), services().clock);
    };
    auto objectToPlay = [this]() -> std::optional<std::string> {
        if (Text4->text().isEmpty() || !state().sound.soundActive)
            return std::nullopt;
        return FromQt(Text4->text());
    };
    on("Acco", [this, playback] {
        const SoundSettings& sound = state().sound;
        if (!sound.midiEnabled() || !sound.soundActive)
            return;
        SoundSession session = soundSession();
        Playback chosen = playback();
        // A tuning chosen while it plays waits for the next time.
        const Instrument instrument = state().instrument;
        session.played(PlayTuning(chosen, instrument));
    });
    on("SuonaScalaMidi", [this, playback, objectToPlay] {
        if (std::optional<std::string> formula = objectToPlay()) {
            SoundSession session = soundSession();
            Playback chosen = playback();
            session.played(PlayScale(chosen, *formula, List3->currentRow()));
        }
    });
    on("SuonaAccordoMidi", [this, playback, objectToPlay] {
        if (std::optional<std::string> formula = objectToPlay()) {
            SoundSession session = soundSession();
            Playback chosen = playback();
            session.played(PlayChord(chosen, *formula, List3->currentRow()));
        }
    });
    on("SuonaScala", [this, objectToPlay] {
        if (std::optional<std::string> formula = objectToPlay()) {
            SoundSession session = soundSession();
            PlaySpeakerScale(speakerVoice(), state().sound.speaker, *formula, List3->currentRow(),
                             midiOutput().songStop);
        }
    });
    // The menu item and the settings window's check box are one switch.
    on("SuonoAttivo", [this](bool checked) {
        state().sound.soundActive = checked;
        if (SoundSettingsLink* window = windows().soundSettings())
            window->showSoundActive(checked);
    });
    on("Trasposizione", [this] { askTransposition(); });
    // A left-handed neck: every drawing of the neck from now on, remembered.
    on("Mancino", [this](bool checked) {
        state().LeftHanded = checked;
        services().settings.write("Settings", "LeftHanded", checked ? "1" : "0");
    });
    on("Velocitscala", [this] { askPlayingSpeed(); });
}

// The MIDI and the speaker transposition are set together.
void MainWindow::askTransposition() {
    MidiOutput& output = midiOutput();
    std::string answer = services().prompts.input("Numero di semitoni  di trasposizione", "",
                                                  std::to_string(output.transposition));
    SetTransposition(state().sound, output, answer);
    menus_.setValueCaption("Trasposizione", QString::number(output.transposition));
}

// The speaker's tempo in quarter notes per minute; an answer that is no
// positive number (a cancelled box among them) keeps the tempo.
void MainWindow::askPlayingSpeed() {
    double& tempo = state().sound.speaker.tempo;
    std::string answer = services().prompts.input("Velocita' di esecuzione?", "Suona note",
                                                  FromQt(QString::number(tempo)));
    long value = NumericValue(answer);
    if (value > 0)
        tempo = double(value);
}

}  // namespace velmo
