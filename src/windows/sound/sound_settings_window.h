// The sound-settings window: the MIDI output device, the instrument, the
// sound switch, the transposition and the built-in synthesizer's soundfont. It is loaded minimised
// with the main window and stays loaded; every player reads its settings.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "windows/shared/program_window.h"

namespace velmo {

class SoundSettingsWindow : public ProgramWindow, public SoundSettingsLink {
    Q_OBJECT
public:
    // The form name: the section of its texts in the settings file.
    static constexpr const char* kFormName = "SoundSettings";
    explicit SoundSettingsWindow(const WindowContext& context);
    // The window's unload silences the speaker voice.
    ~SoundSettingsWindow() override;

    std::vector<QObject*> controls() const override;
    // Lists the devices (the sound controls disabled when there is none) and
    // the instruments, "Koto" selected; the speaker at tempo 240 without
    // transposition.
    bool load();

    void showSoundActive(bool on) override;

    QGroupBox* Frame1;
    QComboBox *MidiOutput, *Strumenti;
    QCheckBox* SuonoAttivo;
    QLabel* Label3;
    QLineEdit* Text3;
    QLabel* SynthesizerName;  // hidden: the built-in synthesizer's name in the device list
    QLabel* Soundfont;        // the file the built-in synthesizer plays, when it is listed

private:
    void listDevices();
    void listInstruments();
    void placeInFrame();
    void switchSound(bool on);
    void minimiseWhenLeft();
};

}  // namespace velmo
