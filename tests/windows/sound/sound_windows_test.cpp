// The sound-settings window and the main window's play commands, played on a
// recording of the MIDI output and of the speaker on the manual clock.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "midi/instrument_names.h"
#include "platform/qt_text.h"
#include "windows/main/frame_window.h"
#include "windows/sound/sound_settings_window.h"
#include "workbench_fixture.h"

namespace velmo::testing {
namespace {

// Triggers the play commands of the main window and checks what reached the recorded MIDI output
// and the recorded speaker. A test sets the object, which also starts a fresh recording, plays a
// command and reads the result through sent, strikes or tones, with times counted from that start.
// Playback runs on the manual clock and is over when the trigger returns, so a stop in mid-play
// has to be scheduled beforehand. Derived fixtures replace the devices with failing ones or with
// none.
struct NoteStrike {
    std::int64_t timeMs;
    int channel;
    int note;
    bool operator==(const NoteStrike&) const = default;
};

void PrintTo(const NoteStrike& s, std::ostream* out) {
    *out << "{" << s.timeMs << " ms, channel " << s.channel << ", note " << s.note << "}";
}

}  // namespace

// Stands outside the unnamed namespace because gtest finds PrintTo by argument-dependent lookup,
// which does not look into an unnamed namespace nested in that of the type. The status is printed
// in hex, so that a note-on on channel 0 reads as 90.
void PrintTo(const RecordedMessage& m, std::ostream* out) {
    *out << "{" << m.timeMs << " ms, " << std::hex << m.status << std::dec << " " << m.data1 << " "
         << m.data2 << "}";
}

namespace {

class SoundWindowsTest : public WorkbenchTest {
protected:
    // Loads the window and then asks for it. After the window was closed this gives a new one, so
    // a pointer kept from before must not be used again.
    SoundSettingsWindow* sound() {
        workbench->loadSoundSettings();
        return workbench->soundSettingsWindow();
    }
    // The clock is never set back; this is its reading when the recording was last cleared, and it
    // is subtracted from the recorded times.
    std::int64_t startMs = 0;
    // The recording starts last, so that sounds or messages caused by the setting up are not
    // counted. The tonic is the row in the list of tonalities: 0 is C, 9 is A.
    void setObject(const char* formula, int tonic) {
        mainWindow->Text4->setText(formula);
        mainWindow->List3->setCurrentRow(tonic);
        record();
    }
    // Forgets the sound so far; times are counted from now.
    void record() {
        midi->clear();
        speaker.started.clear();
        startMs = clock.nowMs();
    }
    // Shifts the times in a copy; the backend's own record keeps the clock's times, so the call
    // can be repeated.
    std::vector<RecordedMessage> sent() const {
        std::vector<RecordedMessage> messages = midi->messages();
        for (RecordedMessage& m : messages)
            m.timeMs -= startMs;
        return messages;
    }
    // The note-ons sent with a velocity, in order.
    std::vector<NoteStrike> strikes() const {
        std::vector<NoteStrike> found;
        for (const RecordedMessage& m : sent()) {
            // The high four bits of the status tell the kind of message and the low four the
            // channel. In MIDI a note-on with velocity 0 ends a note, so it is no strike.
            if ((m.status & 0xF0) == 0x90 && m.data2 > 0)
                found.push_back({m.timeMs, m.status & 0x0F, m.data1});
        }
        return found;
    }
    // Shifts a copy in the same way as sent, but for the tones of the speaker.
    std::vector<Started> tones() const {
        std::vector<Started> found = speaker.started;
        for (Started& s : found)
            s.startMs -= startMs;
        return found;
    }
    std::vector<int> notes() const {
        std::vector<int> found;
        for (const NoteStrike& strike : strikes())
            found.push_back(strike.note);
        return found;
    }
    void play(const char* command) { mainWindow->item(command)->trigger(); }
};

TEST_F(SoundWindowsTest, LoadsMinimisedWithTheFirstDeviceAndKoto) {
    SoundSettingsWindow* window = sound();
    auto* child = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->isMinimized());
    // Loading the window must not take the main window out of the front.
    EXPECT_EQ(workbench->frameWindow()->mdiArea()->activeSubWindow()->widget(), mainWindow);
    // The built-in synthesizer comes first, then the recorded device with the number 0. The item
    // data holds the device's number, which is not its row.
    ASSERT_EQ(window->MidiOutput->count(), 2);
    EXPECT_EQ(window->MidiOutput->currentIndex(), 0);
    EXPECT_EQ(window->MidiOutput->itemData(0).toInt(), kBuiltInSynthesizerId);
    EXPECT_EQ(window->MidiOutput->itemData(1).toInt(), 0);
    EXPECT_EQ(window->Strumenti->count(), 128);
    EXPECT_EQ(window->Strumenti->currentText(), "Koto");
    EXPECT_TRUE(window->SuonoAttivo->isChecked());
    EXPECT_TRUE(mainWindow->item("SuonoAttivo")->isChecked());
    EXPECT_EQ(workbench->state().sound.speaker.tempo, 240);
    EXPECT_EQ(workbench->state().sound.speaker.transposition, 0);
    EXPECT_TRUE(midi->messages().empty());  // no output is open at load
}

TEST_F(SoundWindowsTest, ThePlayedChordIsTheObjectOnTheSelectedTonalityAndInstrument) {
    sound()->Strumenti->setCurrentIndex(24);
    setObject("043", 0);
    play("SuonaAccordoMidi");
    std::vector<RecordedMessage> messages = sent();
    // 54 messages in all: the bank and the program at the start, five strikes of four notes, and
    // 32 more, the last of them "all notes off" (controller 123) on the sixteenth channel.
    ASSERT_EQ(messages.size(), 2u + 5 * 4 + 32);
    EXPECT_EQ(messages[0], (RecordedMessage{0, 0xB0, 0, 0}));
    EXPECT_EQ(messages[1], (RecordedMessage{0, 0xC0, 24, 0}));
    std::vector<NoteStrike> expected;
    for (int time = 0; time < 5; ++time) {
        // The digits are steps in semitones added one after another: from 36, the steps 0, 4 and 3
        // give 36, 40 and 43. The fourth note, 48, is the tonic an octave higher.
        for (int note : {36, 40, 43, 48})
            expected.push_back({700 * time, 0, note});
    }
    EXPECT_EQ(strikes(), expected);
    // Five strikes 700 ms apart: the last begins at 2800 and is silenced at 3500.
    EXPECT_EQ(messages.back(), (RecordedMessage{3500, 0xBF, 123, 0}));
    EXPECT_EQ(midi->closed(), 1);
}

TEST_F(SoundWindowsTest, TheScaleOnAPlaysUpTwiceAndDownAndLeavesTheObjectAsItWas) {
    mainWindow->List4[0]->setCurrentRow(0);
    setObject("0221222", 9);
    // A copy taken before playing, since the scale is played on another tonic than C and must not
    // leave its notes in the object.
    ObjectNotes object = workbench->state().object;
    play("SuonaScalaMidi");
    EXPECT_EQ(workbench->state().object.notes, object.notes);
    std::vector<NoteStrike> played = strikes();
    // The scale from 45 is 45, 47, 49, 50, 52, 54, 56 and, with the octave, 57. Twice up makes 16
    // notes, at 0 to 15; the way down starts below the top at 56 and takes 7 more, 23 in all.
    ASSERT_EQ(played.size(), 23u);
    EXPECT_EQ(played[0], (NoteStrike{0, 0, 45}));
    EXPECT_EQ(played[15], (NoteStrike{15 * 300, 0, 57}));
    EXPECT_EQ(played[16], (NoteStrike{16 * 300, 0, 56}));
    EXPECT_EQ(played[22].note, 45);
    EXPECT_EQ(sent()[1], (RecordedMessage{0, 0xC0, kKotoProgram, 0}));
}

TEST_F(SoundWindowsTest, TheTuningPlaysEachStringEightTimesThenTwoQuickerRounds) {
    record();
    play("Acco");
    std::vector<NoteStrike> played = strikes();
    // 48 slow notes and two rounds of 24. Each string sounds eight times, one second apart, so the
    // second string starts at 8000 ms and the quicker rounds at 48000.
    ASSERT_EQ(played.size(), 6u * 8 + 6 * 4 + 6 * 4);
    EXPECT_EQ(played[0], (NoteStrike{0, 0, 40}));
    EXPECT_EQ(played[8], (NoteStrike{8000, 0, 45}));
    EXPECT_EQ(played[47], (NoteStrike{47000, 0, 64}));
    EXPECT_EQ(played[48], (NoteStrike{48000, 0, 40}));
    // The first quick round takes 24 times 300 ms, and another 300 ms pass before the second: it
    // begins at 55500.
    EXPECT_EQ(played[72].timeMs, 48000 + 24 * 300 + 300);
    EXPECT_EQ(sent().back().timeMs, played[95].timeMs + 100 + 200 + 100);
}

TEST_F(SoundWindowsTest, PlayCommandsNeedAnObjectAndTheSoundSwitchedOn) {
    struct Case {
        const char* command;
        const char* formula;
        bool soundOn;
    };
    // The commands for scale and chord are tried without an object and with the sound off. Acco
    // plays the tuning and needs no object, so it stands here only with the sound off.
    for (Case c : {Case{"SuonaScalaMidi", "", true}, Case{"SuonaAccordoMidi", "", true},
                   Case{"SuonaScala", "", true}, Case{"SuonaScalaMidi", "0221222", false},
                   Case{"SuonaAccordoMidi", "0221222", false}, Case{"SuonaScala", "043", false},
                   Case{"Acco", "", false}}) {
        sound()->SuonoAttivo->setChecked(c.soundOn);
        // Comes after the switch, so that whatever switching sends is cleared before the command
        // is played.
        setObject(c.formula, 0);
        play(c.command);
        EXPECT_TRUE(midi->messages().empty()) << c.command << " " << c.formula;
        EXPECT_TRUE(speaker.started.empty()) << c.command << " " << c.formula;
    }
}

TEST_F(SoundWindowsTest, TheMenuItemAndTheCheckBoxAreOneSwitch) {
    QAction* menuItem = mainWindow->item("SuonoAttivo");
    menuItem->trigger();
    // The menu item was triggered, and the check box and the state follow; below it is the check
    // box that is set and the menu item that follows.
    EXPECT_FALSE(sound()->SuonoAttivo->isChecked());
    EXPECT_FALSE(workbench->state().sound.soundActive);
    sound()->SuonoAttivo->setChecked(true);
    EXPECT_TRUE(menuItem->isChecked());
    setObject("043", 0);
    play("SuonaAccordoMidi");
    EXPECT_FALSE(midi->messages().empty());
}

TEST_F(SoundWindowsTest, TheTranspositionBoxMovesMidiAndSpeakerNotes) {
    struct Case {
        const char* typed;
        int semitones;
    };
    // Text that is no number counts as 0 and a leading blank is accepted. The value reaches both
    // outputs as soon as the text changes, without any confirmation.
    for (Case c : {Case{"-3", -3}, Case{"abc", 0}, Case{" 7", 7}, Case{"", 0}}) {
        sound()->Text3->setText(c.typed);
        EXPECT_EQ(workbench->midiOutput().transposition, c.semitones) << c.typed;
        EXPECT_EQ(workbench->state().sound.speaker.transposition, c.semitones) << c.typed;
    }
    sound()->Text3->setText("2");
    setObject("043", 0);
    play("SuonaAccordoMidi");
    // The lowest note of the chord on C is 36 without transposition, so 2 makes it 38. In the same
    // way the speaker's first tone goes from 13 to 15.
    EXPECT_EQ(strikes()[0].note, 38);
    play("SuonaScala");
    ASSERT_FALSE(speaker.started.empty());
    EXPECT_EQ(speaker.started[0].tone.value, 15);
}

TEST_F(SoundWindowsTest, TheTranspositionMenuSetsBothTranspositions) {
    prompts.type("5");
    mainWindow->item("Trasposizione")->trigger();
    EXPECT_EQ(workbench->midiOutput().transposition, 5);
    EXPECT_EQ(workbench->state().sound.speaker.transposition, 5);
    // Qt shows the text after a tab in the column for shortcuts, at the right of the menu.
    EXPECT_EQ(mainWindow->item("Trasposizione")->text(), "Trasposizione\t5");
    prompts.type("x");
    mainWindow->item("Trasposizione")->trigger();
    // The second question offers the value in force, 5. Here an answer that is no number sets the
    // transposition to 0, while the question for the speed keeps the old value.
    EXPECT_EQ(prompts.asked()[1].defaultValue, "5");
    EXPECT_EQ(workbench->midiOutput().transposition, 0);
}

TEST_F(SoundWindowsTest, TheSpeakerPlaysTheScaleOneNoteAfterTheOtherAtTheChosenSpeed) {
    setObject("0221222", 0);
    play("SuonaScala");
    std::vector<Started> played = tones();
    // 37 tones in all. The first seven are the scale once up, and the eighth is its tonic an
    // octave higher: 13 + 12 = 25, held as a quarter.
    ASSERT_EQ(played.size(), 7u + 1 + 15 + 14);
    EXPECT_EQ(played[0], (Started{0, {13, 8, 1, 240, 10, SpeakerMode::kStaccato}}));
    EXPECT_EQ(played[1].tone.value, 15);
    EXPECT_EQ(played[7].tone.value, 25);
    EXPECT_EQ(played[7].tone.length, 4);
    // A quarter at 240 lasts 60000 / 240 = 250 ms, an eighth 125 and with its dot 187.5. Starts
    // are recorded in whole milliseconds, hence the tolerance of 1.
    EXPECT_NEAR(double(played[1].startMs), 187.5, 1);  // a dotted eighth at 240
    EXPECT_TRUE(midi->messages().empty());

    prompts.type("120");
    mainWindow->item("Velocitscala")->trigger();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Velocita' di esecuzione?");
    EXPECT_EQ(prompts.asked()[0].title, "Suona note");
    EXPECT_EQ(prompts.asked()[0].defaultValue, "240");
    // Clears the tones of the first playing, so that element 0 below is the first one at the new
    // speed.
    record();
    play("SuonaScala");
    ASSERT_FALSE(speaker.started.empty());
    EXPECT_EQ(speaker.started[0].tone.tempo, 120);
}

TEST_F(SoundWindowsTest, ASpeedThatIsNoPositiveNumberKeepsTheSpeed) {
    // An empty answer, zero, a negative number and a word: after each of them the speed is still
    // the 240 of the start.
    for (const char* typed : {"", "0", "-5", "fast"}) {
        prompts.type(typed);
        mainWindow->item("Velocitscala")->trigger();
        EXPECT_EQ(workbench->state().sound.speaker.tempo, 240) << typed;
    }
}

// It loads with the main window, before the frame has its size.
TEST_F(SoundWindowsTest, RestoredItStandsInTheMiddleOfTheFrame) {
    auto* child = qobject_cast<QMdiSubWindow*>(sound()->parentWidget());
    QMdiArea* area = workbench->frameWindow()->mdiArea();
    child->showNormal();
    // A rectangle of the window's own size, centred on the visible area. The centres are compared
    // with a tolerance of 2, because halves are rounded when a size is odd.
    QRect wanted(QPoint(), child->size());
    wanted.moveCenter(area->viewport()->rect().center());
    EXPECT_LE((child->geometry().center() - wanted.center()).manhattanLength(), 2)
        << child->geometry().x() << "," << child->geometry().y();
}

TEST_F(SoundWindowsTest, LeavingTheWindowMinimisesIt) {
    auto* child = qobject_cast<QMdiSubWindow*>(sound()->parentWidget());
    QMdiArea* area = workbench->frameWindow()->mdiArea();
    child->showNormal();
    area->setActiveSubWindow(child);
    ASSERT_FALSE(child->isMinimized());
    // Activating the main window is what makes the sound window lose its place, and it minimises
    // itself in answer.
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(mainWindow->parentWidget()));
    EXPECT_TRUE(child->isMinimized());
}

TEST_F(SoundWindowsTest, ClosedByTheUserItLoadsAfreshAtTheNextUse) {
    sound()->Strumenti->setCurrentIndex(0);
    sound()->Text3->setText("4");
    workbench->state().sound.speaker.tempo = 100;
    // A QPointer turns null when its object is destroyed, so it can show that the first window is
    // really gone, not just hidden.
    QPointer<SoundSettingsWindow> first = sound();
    first->parentWidget()->close();
    // A deferred delete waits for the event loop, which does not run here; without this call the
    // closed window would still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(first.isNull());
    SoundSettingsWindow* again = sound();
    // The instrument, the speed and the speaker's transposition return to their starting values
    // with the new window.
    EXPECT_EQ(again->Strumenti->currentIndex(), kKotoProgram);
    EXPECT_EQ(workbench->state().sound.speaker.tempo, 240);
    EXPECT_EQ(workbench->state().sound.speaker.transposition, 0);
    EXPECT_EQ(workbench->midiOutput().transposition, 4);  // the MIDI transposition stays
}

TEST_F(SoundWindowsTest, TellsTheSoundfontOfTheBuiltInSynthesizerByItsFileName) {
    // isVisibleTo tells whether the label would show if its window did, which also works while the
    // window is minimised.
    EXPECT_FALSE(sound()->Soundfont->isVisibleTo(sound()));  // a backend without files
    midi->soundfont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
    // The soundfont was set after the first window had loaded, so that window is closed and
    // destroyed, and a new one loads with the name.
    sound()->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SoundSettingsWindow* again = sound();
    EXPECT_TRUE(again->Soundfont->isVisibleTo(again));
    // Just the last part of the path is shown, the folders before it are left out.
    EXPECT_EQ(again->Soundfont->text(), "Soundfont: MuseScore_General_Lite.sf3");
    EXPECT_LE(again->Soundfont->geometry().bottom(), again->height());
}

TEST_F(SoundWindowsTest, EscOrTheStopButtonEndsEveryPlaybackAtOnce) {
    QAbstractButton* stop = workbench->frameWindow()->stopButton();
    struct Case {
        const char* command;
        bool escape;  // else the frame's Stop button
    };
    for (Case c : {Case{"Acco", true}, Case{"SuonaAccordoMidi", false},
                   Case{"SuonaScalaMidi", true}, Case{"SuonaScala", false}}) {
        setObject("0221222", 0);
        bool shownWhilePlaying = false;
        // Scheduled before the command, because play returns only when the playback is over. The
        // callback runs in the middle of it, when the clock has moved on by 1000 ms.
        clock.callAfter(1000, [&] {
            shownWhilePlaying = !stop->isHidden();
            if (c.escape)
                QTest::keyClick(mainWindow, Qt::Key_Escape);
            else
                stop->click();
        });
        play(c.command);
        EXPECT_TRUE(shownWhilePlaying) << c.command;
        EXPECT_TRUE(stop->isHidden()) << c.command;
        // The stop comes at 1000 ms and playback may take up to 250 ms more to end. New MIDI notes
        // must not start after 1000; the speaker's tones have the same 250 ms of grace.
        EXPECT_LE(clock.nowMs() - startMs, 1250) << c.command << " ends at the stop";
        for (const NoteStrike& strike : strikes())
            EXPECT_LE(strike.timeMs, 1000) << c.command;
        // SuonaScala plays on the speaker and may leave no MIDI message, so the last one is looked
        // at only if there is one.
        if (!sent().empty()) {
            EXPECT_EQ(sent().back().data1, 123) << c.command << " ends with all notes off";
        }
        for (const Started& tone : tones())
            EXPECT_LE(tone.startMs, 1250) << c.command;
    }
    EXPECT_TRUE(prompts.asked().empty());
}

class SilentMachineTest : public SoundWindowsTest {
    // Both listed devices, the built-in synthesizer and number 0, refuse to open. They are still
    // in the list, which sets this case apart from a machine without devices.
    std::vector<int> failingDevices() const override { return {kBuiltInSynthesizerId, 0}; }
};

TEST_F(SilentMachineTest, APlayCommandSaysOnceThatThereIsNoSoundDevice) {
    setObject("043", 0);
    play("SuonaAccordoMidi");
    play("SuonaScalaMidi");
    play("Acco");
    // Three commands fail but the message comes once; the later ones stay silent. The Stop button
    // is hidden again although nothing was played.
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0], kMessageNoSoundDevice);
    EXPECT_NE(prompts.messages()[0].find("--render"), std::string::npos);
    EXPECT_TRUE(midi->messages().empty());
    EXPECT_TRUE(workbench->frameWindow()->stopButton()->isHidden());
}

class NoSoundDevicesTest : public SoundWindowsTest {
    // With an empty list there is nothing to choose, so the window loads with its controls
    // disabled and the sound switched off.
    std::vector<MidiDevice> midiDevices() const override { return {}; }
};

TEST_F(NoSoundDevicesTest, TheSoundControlsAreDisabledAndNothingIsSent) {
    SoundSettingsWindow* window = sound();
    EXPECT_EQ(window->MidiOutput->count(), 0);
    EXPECT_FALSE(window->MidiOutput->isEnabled());
    EXPECT_FALSE(window->Strumenti->isEnabled());
    EXPECT_FALSE(window->SuonoAttivo->isChecked());
    EXPECT_FALSE(mainWindow->item("SuonoAttivo")->isChecked());
    EXPECT_FALSE(mainWindow->item("SuonaScalaMidi")->isEnabled());
    EXPECT_FALSE(mainWindow->item("SuonaAccordoMidi")->isEnabled());
    // Switched on again, the tuning still needs a device; the speaker does not.
    mainWindow->item("SuonoAttivo")->trigger();
    setObject("043", 0);
    for (const char* command : {"Acco", "SuonaScalaMidi", "SuonaAccordoMidi"})
        play(command);
    // The MIDI commands stay without effect even though the object is set and the sound is on
    // again.
    EXPECT_TRUE(midi->messages().empty());
    play("SuonaScala");
    EXPECT_FALSE(speaker.started.empty());
}

}  // namespace
}  // namespace velmo::testing
