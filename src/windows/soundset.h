// The sound-settings window: the MIDI output device, the instrument, the
// sound switch and the transposition. It is loaded minimised with the main
// window and stays loaded; every player reads its settings.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "midi/sound_settings.h"
#include "platform/velmo_window.h"

namespace velmo {

class Workbench;

class SoundSettingsWindow : public VelmoWindow {
    Q_OBJECT
public:
    explicit SoundSettingsWindow(Workbench& workbench);
    // The window's unload silences the speaker voice.
    ~SoundSettingsWindow() override;

    std::vector<QObject*> controls() const override;
    // Lists the devices (the sound controls disabled when there is none) and
    // the instruments, "Koto" selected; the speaker at tempo 240 without
    // transposition.
    bool load();

    // What the players read; the controls' handlers keep it as they show it.
    SoundSettings settings;

    QGroupBox* Frame1;
    QComboBox *MidiOutput, *Strumenti;
    QCheckBox* SuonoAttivo;
    QLabel* Label3;
    QLineEdit* Text3;

private:
    void listDevices();
    void listInstruments();
    void placeInFrame();
    void switchSound(bool on);
    void minimiseWhenLeft();

    Workbench& workbench_;
};

}  // namespace velmo
