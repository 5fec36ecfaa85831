#include "windows/sound/sound_settings_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalBlocker>
#include <filesystem>

#include "platform/control_properties.h"
#include "platform/qt_text.h"
#include "platform/twips.h"
#include "windows/shared/new_controls.h"

namespace velmo {

namespace {

constexpr int kWidthTwips = 5355;
// One row more than the other controls need, for the soundfont's name.
constexpr int kHeightTwips = 1980;

}  // namespace

SoundSettingsWindow::SoundSettingsWindow(const WindowContext& context)
    : ProgramWindow(kFormName, context) {
    setWindowTitle("Settaggi Suoni");
    setFixedSize(TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));
    Frame1 = NewFrame("Frame1", "SettaggiMidi", {8, 2, 341, 60}, this);
    // The lists stand on the window over the frame, so that their bevels
    // are drawn where they are.
    MidiOutput = NewCombo("MidiOutput", {18, 26, 158, 26}, this);
    SetTag(MidiOutput, "Uscite MIDI.");
    Strumenti = NewCombo("Strumenti", {184, 26, 155, 26}, this);
    SetTag(Strumenti, "Lista degli strumenti.");
    SuonoAttivo = new QCheckBox("SounoAttivo", this);
    SuonoAttivo->setObjectName("SuonoAttivo");
    SetTag(SuonoAttivo, "Attiva l'interfaccia MIDI.");
    SuonoAttivo->setGeometry(18, 74, 120, 24);
    SuonoAttivo->setChecked(state().sound.soundActive);
    Label3 = NewLabel("Label3", "TrasposizioneNote",
                      "Definisce la trasposizione in numero semitoni.", {150, 76, 136, 20}, this);
    Text3 = NewText("Text3", "", {290, 74, 56, 24}, this);
    // The name the device list shows for the built-in synthesizer, translated.
    SynthesizerName = NewLabel("SynthesizerName", kBuiltInSynthesizerName, "", {}, this);
    SetHelpContext(SynthesizerName, 1);
    SynthesizerName->hide();
    // A file name, never translated.
    Soundfont = new QLabel(this);
    Soundfont->setObjectName("Soundfont");
    Soundfont->setGeometry(18, 104, 328, 20);

    connect(MidiOutput, &QComboBox::currentIndexChanged, this,
            [this](int index) { state().sound.selectedDevice = index; });
    connect(Strumenti, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            SelectInstrument(state().sound, midiOutput(), index);
    });
    connect(SuonoAttivo, &QCheckBox::toggled, this, &SoundSettingsWindow::switchSound);
    connect(Text3, &QLineEdit::textChanged, this, [this](const QString& text) {
        SetTransposition(state().sound, midiOutput(), FromQt(text));
    });
}

SoundSettingsWindow::~SoundSettingsWindow() {
    speakerVoice().stopSound();
}

std::vector<QObject*> SoundSettingsWindow::controls() const {
    return {Frame1, MidiOutput, Strumenti, SuonoAttivo, Label3, Text3, SynthesizerName};
}

bool SoundSettingsWindow::load() {
    bool rebuilt = applyLanguage();
    LoadSoundSettings(state().sound, *midiOutput().backend);
    listDevices();
    addSunkenBevel(MidiOutput);
    listInstruments();
    placeInFrame();
    minimiseWhenLeft();
    return rebuilt;
}

// Without a device the MIDI controls and the main window's MIDI play
// commands are disabled and the sound is switched off.
void SoundSettingsWindow::listDevices() {
    {
        QSignalBlocker quiet(MidiOutput);
        MidiOutput->clear();
        for (const MidiDevice& device : state().sound.devices) {
            QString name =
                device.id == kBuiltInSynthesizerId ? SynthesizerName->text() : ToQt(device.name);
            MidiOutput->addItem(name, device.id);
        }
    }
    MidiOutput->setCurrentIndex(state().sound.selectedDevice);
    const std::string& soundfont = state().sound.soundfont;
    Soundfont->setText("Soundfont: " + ToQt(std::filesystem::path(soundfont).filename().string()));
    Soundfont->setVisible(!soundfont.empty());
    bool enabled = state().sound.midiEnabled();
    MidiOutput->setEnabled(enabled);
    Strumenti->setEnabled(enabled);
    if (MainWindowLink* main = windows().mainWindow())
        main->enableMidiCommands(enabled);
    SuonoAttivo->setChecked(state().sound.soundActive);
    switchSound(state().sound.soundActive);
}

void SoundSettingsWindow::listInstruments() {
    {
        QSignalBlocker quiet(Strumenti);
        Strumenti->clear();
        for (const std::string& name : state().sound.instruments)
            Strumenti->addItem(ToQt(name));
    }
    Strumenti->setCurrentIndex(state().sound.selectedInstrument);
}

// In the middle of the frame's area (the frame's own position not added).
void SoundSettingsWindow::placeInFrame() {
    auto* child = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!child || !child->mdiArea())
        return;
    QWidget* area = child->mdiArea();
    child->adjustSize();
    child->move((area->width() - child->width()) / 2, (area->height() - child->height()) / 2);
}

// The check box and the main window's menu item show one switch.
void SoundSettingsWindow::switchSound(bool on) {
    state().sound.soundActive = on;
    if (MainWindowLink* main = windows().mainWindow())
        main->showSoundActive(on);
}

void SoundSettingsWindow::showSoundActive(bool on) {
    SuonoAttivo->setChecked(on);
}

// The window gets out of the way as soon as another window is activated,
// and comes back in the middle of the frame: it loads with the main window,
// before the frame has its size.
void SoundSettingsWindow::minimiseWhenLeft() {
    auto* child = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!child)
        return;
    connect(child, &QMdiSubWindow::windowStateChanged, this,
            [this, child](Qt::WindowStates before, Qt::WindowStates now) {
                if (before.testFlag(Qt::WindowActive) && !now.testFlag(Qt::WindowActive) &&
                    !now.testFlag(Qt::WindowMinimized)) {
                    child->showMinimized();
                }
                if (before.testFlag(Qt::WindowMinimized) && !now.testFlag(Qt::WindowMinimized) &&
                    !now.testFlag(Qt::WindowMaximized)) {
                    placeInFrame();
                }
            });
}

}  // namespace velmo
