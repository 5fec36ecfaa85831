// The finder's song commands and the song options dialog: songs loaded from
// the melody line, a file, the clipboard and a MIDI track, mapped onto the
// strings, played, edited and exported.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "../../midi/midi_bytes.h"
#include "finder_fixture.h"
#include "midi/track_import.h"
#include "platform/readable_text.h"
#include "windows/songs/midi_import_dialog.h"
#include "windows/songs/song_options_dialog.h"

namespace velmo::testing {
namespace {

// One byte, 0xB0, repeated 38 times, not a UTF-8 sequence. Texts are compared as single-byte
// strings here, so sizes and counts taken from this rule are plain byte counts.
const std::string kRule(38, '\xB0');
// The first block of the song e, f, g as Text1 shows it.
const std::string kFirstBlock = kRule + "\n0\n         \n--0--1--3\n---------\n---------\n" +
                                "---------\n---------\n---------\n";

// The helpers reach the song, the MIDI output and the label through the workbench and the finder
// at the moment of the call, so a test sees the state its last command left. Commands are
// triggered as menu items, and answers to prompts and dialogs are queued beforehand, because a
// trigger returns after the prompt or dialog is over.
class FinderSongsTest : public FinderTest {
protected:
    // A reference into the workbench's state, not a copy: it shows later loads, and it must not be
    // kept past the workbench's life.
    Song& song() { return workbench->state().song; }
    MidiOutput& output() { return workbench->midiOutput(); }
    std::string label1() { return FromQt(finder()->Label1->text()); }
    // The notes the MIDI output was asked to strike, in order.
    std::vector<int> notesStruck() {
        std::vector<int> notes;
        for (const RecordedMessage& message : midi->messages()) {
            // Status 0x90 is a note-on on the first MIDI channel, and a note-on with velocity 0
            // means note-off, so releases are left out. Clicks on channel 0x99 are left out too.
            // The list covers everything recorded since the last clear.
            if (message.status == 0x90 && message.data2 > 0)
                notes.push_back(message.data1);
        }
        return notes;
    }
    // Runs the song options dialog, handing it to `step`.
    void withOptions(const std::function<void(SongOptionsDialog&)>& step) {
        // Queued before the trigger, which blocks while the dialog is open. The step must
        // therefore close the dialog itself, with a button that ends it. The cast to a reference
        // throws if some other window opens.
        modal.then([step](QWidget& window) { step(dynamic_cast<SongOptionsDialog&>(window)); });
        finder()->item("AttivaInterfacciaMus")->trigger();
    }
    // Writes the bytes as given, so a test that cares about line ends must spell out its own \r\n.
    std::filesystem::path writeFile(const std::string& name, const std::string& bytes) {
        WriteBytes(folder / name, bytes);
        return folder / name;
    }
};

TEST_F(FinderSongsTest, TheMelodyLineMappedOntoTheStrings) {
    ChordFinderWindow* f = finder();
    // A note takes five characters: the letter, a blank or mark, the octave and two digits of
    // length. Here 04 is an eighth; a quarter is 02.
    workbench->state().melodyLine = "e 204f 204g 204";
    f->item("ElaboraOggettoAttuale")->trigger();
    // A note's number is the octave times 12 plus the semitone above c: e 204 gives 2 * 12 + 4 =
    // 28, f gives 29 and g 31.
    EXPECT_EQ(song().SongNotes, (std::vector<int>{28, 29, 31}));
    EXPECT_EQ(f->melody.NotesExamined, 3);
    f->item("Mus2Tab")->trigger();
    // Only the start of the text is compared, since the search may list more ways after the first
    // block. The open top string is 28, so 28, 29 and 31 fall on frets 0, 1 and 3.
    EXPECT_EQ(text1().substr(0, kFirstBlock.size()), kFirstBlock);
    // The last nine characters are checked and the figure before the dash is left open, because it
    // depends on how many ways the search finds.
    EXPECT_EQ(label1().substr(label1().size() - 9), "-00.00000");
    EXPECT_FALSE(f->Text1->isHidden());
    EXPECT_TRUE(f->List1->isHidden() && f->List2->isHidden());
    EXPECT_TRUE(f->Command2->isHidden()) << "Stop shows only while the search runs";
    // Its small text, no smaller than the desktop's.
    EXPECT_EQ(f->Text1->font().pointSizeF(), std::max(7.0, DesktopTextSize()));
    std::string file = ReadBytes(folder / "PosMus.txt");
    // The heading is 11 characters and four line ends of two bytes, 19 in all; then come the 38
    // bytes of the rule and its own line end. The file uses \r\n where the window's text uses \n.
    EXPECT_EQ(file.substr(0, 19 + 38 + 2), "Analisi di:\r\n\r\n\r\n\r\n" + kRule + "\r\n");
    EXPECT_TRUE(prompts.messages().empty());

    // The best way: one block, the same text.
    f->item("TrasformaMusInTabOttimale")->trigger();
    // Compared whole, unlike the search above: a second block would fail here. The label's first
    // figure is 1 to match.
    EXPECT_EQ(text1(), kFirstBlock + "\n");
    EXPECT_EQ(label1(), "1-00.00000");
}

TEST_F(FinderSongsTest, ANoteOutOfReach) {
    // d 004 is 0 * 12 + 2 = 2. The 2 semitones asked for would bring it to 4, two octaves below
    // the open top string at 28.
    workbench->state().melodyLine = "e 204d 004";
    finder()->item("ElaboraOggettoAttuale")->trigger();
    finder()->item("Mus2Tab")->trigger();
    EXPECT_EQ(prompts.messages(), (std::vector<std::string>{"Devi trasporre di 2 semitoni"}));
    EXPECT_EQ(text1(), "");
    // With no way found, the figure before the dash is 0 and the text stays empty.
    EXPECT_EQ(label1(), "0-100.00000");
}

TEST_F(FinderSongsTest, LoadingASongFile) {
    // The backslash entry is a bar line in the same five-character form as a note. It adds nothing
    // to SongNotes.
    std::filesystem::path file = writeFile("canzone.mus", "e 204f 204\\ 000g 204\r\n");
    prompts.pickFile(file.string());
    finder()->item("OpenMus")->trigger();
    // An assertion that stops the test, because the next lines index the first prompt.
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "*.mus");
    EXPECT_EQ(prompts.asked()[0].folder, "") << "the user's own folders, not the data folder";
    EXPECT_EQ(song().SongNotes, (std::vector<int>{28, 29, 31}));
    // A bar end is kept as the index of the last note before it, counted from 0: e is 0 and f is
    // 1, so the bar closes at 1, not at 2.
    EXPECT_EQ(song().BarEnds, (std::vector<int>{1}));
    EXPECT_EQ(workbench->state().melodyLine, "e 204f 204\\ 000g 204\r\n");
    finder()->item("Mus2Tab")->trigger();
    EXPECT_NE(text1().find("--0--1-|---3"), std::string::npos) << text1();

    // A file that cannot be read, a cancelled dialog: the song stays.
    prompts.pickFile((folder / "missing.mus").string());
    finder()->item("OpenMus")->trigger();
    EXPECT_EQ(prompts.messages().size(), 1u);
    prompts.pickFile("");
    finder()->item("OpenMus")->trigger();
    EXPECT_EQ(song().SongNotes, (std::vector<int>{28, 29, 31}));
}

TEST_F(FinderSongsTest, TheClipboard) {
    QGuiApplication::clipboard()->setText("nothing to play");
    // A song is loaded first so that the refused clipboard text has something it could wrongly
    // replace.
    workbench->state().melodyLine = "e 204";
    finder()->item("ElaboraOggettoAttuale")->trigger();
    finder()->item("ClipboardMus")->trigger();
    EXPECT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(song().SongNotes, (std::vector<int>{28}));
    QGuiApplication::clipboard()->setText("c 302ea302ga302");
    finder()->item("ClipboardMus")->trigger();
    // c 302 is 3 * 12 = 36. The two notes marked with the letter a in place of the blank are kept
    // with 100 added: e is 36 + 4 = 40, stored as 140, and g is 43, stored as 143.
    EXPECT_EQ(song().SongNotes, (std::vector<int>{36, 140, 143}));
    EXPECT_EQ(workbench->state().melodyLine, "c 302ea302ga302");
    EXPECT_EQ(finder()->melody.NotesExamined, 3);
}

TEST_F(FinderSongsTest, AMidiTrackImportedAndMapped) {
    // The first argument of each event is the time since the previous one. With 96 ticks to a
    // quarter, a release after 96 makes each note a quarter, written 02 in the song text.
    Bytes melody = Join({TrackName("Melodia"), On(0, 64), Off(96, 64), On(0, 65), Off(96, 65),
                         On(0, 67), Off(96, 67), EndOfTrack()});
    std::filesystem::path file = writeFile("brano.mid", [&] {
        Bytes bytes =
            MidiFile(1, 96, {Track(Join({TimeSignature(4, 2), EndOfTrack()})), Track(melody)});
        return std::string(bytes.begin(), bytes.end());
    }());
    prompts.pickFile(file.string());
    modal.then([](QWidget& window) {
        auto& import = dynamic_cast<MidiImportDialog&>(window);
        import.Command1->click();
        import.List1->setCurrentRow(1);
        import.Command3->click();
    });
    finder()->item("MidiMus")->trigger();
    EXPECT_EQ(workbench->state().midiImport.importedSong, "e 202f 202g 202");
    // MIDI note 64 becomes 28, so song numbers lie 36 below MIDI numbers.
    EXPECT_EQ(song().SongNotes, (std::vector<int>{28, 29, 31}));
    EXPECT_EQ(workbench->state().melodyLine, "e 202f 202g 202");
    finder()->item("Mus2Tab")->trigger();
    EXPECT_NE(text1().find("\n--0--1--3\n"), std::string::npos);

    // A cancelled import: a message, the song as it was.
    modal.then([](QWidget& window) { dynamic_cast<MidiImportDialog&>(window).Command2->click(); });
    finder()->item("MidiMus")->trigger();
    EXPECT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(song().SongNotes, (std::vector<int>{28, 29, 31}));
}

TEST_F(FinderSongsTest, TheActivationReadsTheMelodyLine) {
    ChordFinderWindow* f = finder();
    workbench->state().melodyLine = "c 104e 104g 104";
    // The activation handler is called directly, so the test does not depend on the desktop giving
    // the window focus.
    f->onActivated();
    EXPECT_EQ(song().SongNotes, (std::vector<int>{12, 16, 19}));
    workbench->state().melodyLine = "c";
    f->onActivated();
    EXPECT_EQ(song().SongNoteCount(), 3) << "one character leaves the song";
    std::string long_song;
    for (int i = 0; i < 200; ++i)
        long_song += "d 104";
    // 200 notes of five characters, 1000 in all. The song of three notes must survive this line,
    // as it survived the single character.
    workbench->state().melodyLine = long_song;
    f->onActivated();
    EXPECT_EQ(song().SongNoteCount(), 3) << "a long song loaded in the finder stays";
}

TEST_F(FinderSongsTest, TheOptionsDialogCancelled) {
    workbench->state().melodyLine = "e 204f 204g 204";
    finder()->item("ElaboraOggettoAttuale")->trigger();
    withOptions([](SongOptionsDialog& dialog) {
        EXPECT_EQ(dialog.Text[0]->text(), "0.4");
        EXPECT_EQ(dialog.Text[5]->text(), "5");
        // This field follows the number of notes loaded; it reads 4 once a song of four notes is
        // opened in TheDialogsButtonsSendTheirCommands.
        EXPECT_EQ(dialog.Text[9]->text(), "3");
        EXPECT_EQ(dialog.Text[11]->text(), "-12");
        EXPECT_EQ(dialog.Text[12]->text(), "111111");
        EXPECT_EQ(dialog.Text[13]->text(), "3");
        // An entry is the note's text and its index from 0.
        EXPECT_EQ(ListEntries(dialog.List1),
                  (std::vector<std::string>{"e 204 0", "f 204 1", "g 204 2"}));
        dialog.Text[0]->setText("9");
        dialog.Text[10]->setText("90");  // takes effect at once
        dialog.Command5->click();
    });
    // The 9 typed into the first field is dropped by Cancel, while the tempo typed beside it
    // stays: most of the dialog waits for a confirming button, but the tempo does not.
    EXPECT_DOUBLE_EQ(finder()->melody.MaxDifficulty, 0.4);
    EXPECT_EQ(output().songTempo, 90);
    // The menu item carries its current value after a tab. The accented letter comes back as the
    // single byte 0xE0, which is why it is escaped here and not in the item's name.
    EXPECT_EQ(FromQt(finder()->item("VelocitàMus")->text()), "Velocit\xE0Mus\t90");
    EXPECT_EQ(text1(), "") << "nothing mapped";
}

TEST_F(FinderSongsTest, TheOptionsDialogRunsTheMapping) {
    workbench->state().melodyLine = "e 204f 204g 204";
    finder()->item("ElaboraOggettoAttuale")->trigger();
    withOptions([this](SongOptionsDialog& dialog) {
        dialog.Text[0]->setText("2");
        dialog.Text[1]->setText("0.5");  // the three factors are reals
        dialog.Text[2]->setText("1.25");
        dialog.Text[3]->setText("0.75");
        dialog.Text[5]->setText("0");  // refused: the hand covers at least one fret
        dialog.Text[12]->setText("011");
        dialog.Check4->setChecked(true);
        dialog.Command2->click();
        // The refused click must leave exactly one message and no mapping; the second click, with
        // 6 in the field, closes the dialog and lets withOptions return.
        EXPECT_EQ(prompts.messages(),
                  std::vector<std::string>{"NumTastiPerPos.: un numero intero da 1 a 12."});
        EXPECT_FALSE(dialog.isHidden()) << "the dialog stays for the field to be mended";
        dialog.Text[5]->setText("6");
        dialog.Command2->click();
    });
    ChordFinderWindow* f = finder();
    EXPECT_DOUBLE_EQ(f->melody.MaxDifficulty, 2);
    EXPECT_DOUBLE_EQ(f->melody.HorizontalFactor, 0.5);
    EXPECT_DOUBLE_EQ(f->melody.VerticalFactor, 1.25);
    EXPECT_DOUBLE_EQ(f->melody.OneStringFactor, 0.75);
    EXPECT_EQ(f->melody.PositionFrets, 6);
    EXPECT_TRUE(f->melody.Aperte);
    EXPECT_TRUE(f->item("Aperte")->isChecked());
    // The three characters typed are filled up with 1 to 14, so strings left unmentioned may
    // sound. Position 0 is the top line of the tablature.
    EXPECT_EQ(f->settings.StringFilter, "01111111111111");
    // String 0 may not sound: the first way starts on string 1.
    EXPECT_NE(text1().find("\n---------\n--5--6--8\n"), std::string::npos) << text1();

    // Command8 gives the single best way, as TrasformaMusInTabOttimale does, with the factors and
    // filter set in the previous dialog still in force.
    withOptions([](SongOptionsDialog& dialog) { dialog.Command8->click(); });
    EXPECT_EQ(label1(), "1-00.00000");
    std::string best = text1();
    // A block opens with one rule of 38 such bytes, so 38 means one block and 76 would mean two.
    EXPECT_EQ(std::count(best.begin(), best.end(), '\xB0'), 38) << "one block";
}

TEST_F(FinderSongsTest, TheDialogsButtonsSendTheirCommands) {
    std::filesystem::path file = writeFile("canzone.mus", "c 104d 104e 104f 104");
    prompts.pickFile(file.string());
    withOptions([this](SongOptionsDialog& dialog) {
        dialog.Command1[1]->click();  // FileMus
        // The list and the count field must refresh while the dialog is still open, not at its
        // next opening.
        EXPECT_EQ(ListEntries(dialog.List1).size(), 4u);
        EXPECT_EQ(dialog.Text[9]->text(), "4");
        // Cleared so that any message found after the click comes from this playing.
        midi->clear();
        dialog.Command4->click();  // SuonaMus
        EXPECT_FALSE(midi->messages().empty());
        dialog.Command7->click();  // StopMus
        EXPECT_TRUE(output().songStop);
        dialog.Command5->click();
    });
    // Closing with Cancel does not undo the song loaded from inside the dialog.
    EXPECT_EQ(song().SongNoteCount(), 4);
    EXPECT_EQ(finder()->melody.NotesExamined, 4);
}

TEST_F(FinderSongsTest, PlayingTheSong) {
    workbench->state().melodyLine = "c 302e 304";
    // Play is triggered without ElaboraOggettoAttuale first, so it has to read the melody line
    // itself.
    finder()->item("SuonaMus")->trigger();
    // The song's transposition is -12 at window load.
    EXPECT_EQ(notesStruck(), (std::vector<int>{60, 64}));
    EXPECT_EQ(FromQt(finder()->item("TrasponiMusmnu")->text()), "Trasposizione\t-12");

    prompts.type("100");
    finder()->item("VelocitàMus")->trigger();
    EXPECT_EQ(prompts.asked().back().text, "Quarti per minuto file MUS");
    EXPECT_EQ(output().songTempo, 100);
    prompts.type("");
    finder()->item("TrasponiMusmnu")->trigger();
    EXPECT_EQ(prompts.asked().back().text, "Di quanti semitoni traspongo ?");
    EXPECT_EQ(output().songNoteOffset, -12) << "no answer keeps the value";
}

// Events run while a song plays: a melody given meanwhile (a catalogue
// click derives one) waits for the next Play, the song sounds as it was.
TEST_F(FinderSongsTest, AMelodyGivenWhileASongPlaysWaits) {
    workbench->state().melodyLine = "c 302e 304";
    // Set up before Play, because the trigger returns when the song is over. At 1 ms the first
    // note is still sounding, so the second has yet to be struck when the line changes.
    clock.callAfter(1, [this] { workbench->state().melodyLine = std::string(100, 'g') + " 302"; });
    finder()->item("SuonaMus")->trigger();
    EXPECT_EQ(notesStruck(), (std::vector<int>{60, 64}));
}

TEST_F(FinderSongsTest, TheSongEditor) {
    workbench->state().melodyLine = "e 204f 204";
    finder()->item("EditaMus")->trigger();
    // Made absolute because the path handed to the editor is compared in that form.
    std::filesystem::path file = std::filesystem::absolute(folder / "temp.mus");
    EXPECT_EQ(ReadBytes(file), "e 204f 204\r\n");
    ASSERT_EQ(programs.started.size(), 1u);
    EXPECT_EQ(programs.started[0], (RecordingPrograms::Started{"", {file}}))
        << "with no editor named, the desktop's application for the file";

    // The setting is changed with the finder open and must count at the next trigger. The blank in
    // the path checks that the program's name is passed whole, not split into arguments.
    settings->write("Settings", "SongEditor", "/opt/mus editor/mus");
    finder()->item("EditaMus")->trigger();
    EXPECT_EQ(programs.started.back(), (RecordingPrograms::Started{"/opt/mus editor/mus", {file}}));
    EXPECT_TRUE(prompts.messages().empty());

    // From here the recorder reports that a program could not be started, which must reach the
    // user as a message.
    programs.starts = false;
    finder()->item("EditaMus")->trigger();
    EXPECT_EQ(prompts.messages(),
              (std::vector<std::string>{"L'editor dei file mus non \xE8 stato trovato!"}));
}

TEST_F(FinderSongsTest, ASongLongerThanTheNotesReadSaysItWasCut) {
    std::string notes;
    // One note more than is read: 1001 go in, 1000 are kept, and the message about the cut appears
    // once.
    for (int i = 0; i < 1001; ++i)
        notes += i % 2 ? "e 204" : "f 204";
    prompts.pickFile(writeFile("lunga.mus", notes).string());
    finder()->item("OpenMus")->trigger();
    EXPECT_EQ(song().SongNoteCount(), 1000);
    EXPECT_EQ(prompts.messages(), std::vector<std::string>{kMessageSongCut});
    prompts.pickFile(writeFile("breve.mus", "e 204f 204").string());
    finder()->item("OpenMus")->trigger();
    EXPECT_EQ(prompts.messages().size(), 1u) << "a song read whole says nothing";
}

TEST_F(FinderSongsTest, MenuItemsAskForTheSettings) {
    prompts.type("0.25");
    finder()->item("DifficoltaMassimaMus")->trigger();
    EXPECT_EQ(prompts.asked().back().text, "Difficolt\xE0 massima");
    EXPECT_EQ(prompts.asked().back().defaultValue, "0.4");
    EXPECT_DOUBLE_EQ(finder()->melody.MaxDifficulty, 0.25);
    // 0 lies outside the range of 1 to 12 that the options dialog states for this value, so the 5
    // in force stays.
    prompts.type("0");
    finder()->item("TastiPerPosizioneMus")->trigger();
    EXPECT_EQ(finder()->melody.PositionFrets, 5);
    finder()->item("ComeArpeggio")->trigger();
    EXPECT_FALSE(finder()->item("ComeArpeggio")->isChecked()) << "set in the dialog only";
    // Saving is on at first, as the PosMus.txt written in the mapping test shows, so one trigger
    // turns it off.
    finder()->item("SalvaSuFileMus")->trigger();
    EXPECT_FALSE(finder()->melody.SalvaSuFileMus);
}

// With the delivered settings (the floating toolbars on) the user reaches
// the exports on the frame's menu bar while the finder is active.
TEST_F(FinderSongsTest, ExportsFromTheMenuBar) {
    ASSERT_TRUE(workbench->state().Toolbar);
    QMdiArea* area = workbench->frameWindow()->mdiArea();
    // The main window is made active first so that activating the finder is a real change, the
    // event that brings the finder's menus to the frame's bar.
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(mainWindow->parentWidget()));
    finder()->restore();
    area->setActiveSubWindow(finderChild());
    ASSERT_EQ(area->activeSubWindow(), finderChild());
    // Checks that the menu is on the frame's bar and that the command in it can be seen and used,
    // then triggers it. A plain trigger would also work on a hidden menu and prove nothing about
    // reaching it.
    auto click = [this](const char* menu, const char* command) {
        QAction* shown = finder()->menu(menu)->menuAction();
        QList<QAction*> bar = workbench->frameWindow()->menuBar()->actions();
        EXPECT_TRUE(bar.contains(shown)) << menu;
        EXPECT_TRUE(shown->isVisible() && shown->isEnabled()) << menu;
        QAction* item = finder()->item(command);
        EXPECT_TRUE(finder()->menu(menu)->actions().contains(item) && item->isVisible() &&
                    item->isEnabled())
            << command;
        item->trigger();
    };
    click("GestioneMus", "EsportaMusicXml");
    EXPECT_EQ(prompts.messages().size(), 1u) << "nothing mapped yet";
    workbench->state().melodyLine = "e 204f 204g 204";
    finder()->item("ElaboraOggettoAttuale")->trigger();
    click("GestioneMus", "Mus2Tab");
    prompts.pickFile((folder / "tab.musicxml").string());
    click("GestioneMus", "EsportaMusicXml");
    std::string xml = ReadBytes(folder / "tab.musicxml");
    // Fret 3 is the g, 31 - 28 on the top string, so the export holds the mapped positions and not
    // just the pitches.
    EXPECT_NE(xml.find("<fret>3</fret>"), std::string::npos);
    EXPECT_NE(xml.find("<beat-type>4</beat-type>"), std::string::npos);
    prompts.pickFile((folder / "song.mid").string());
    click("GestioneMus", "EsportaMidiMus");
    // The exported file is read back through the importer, so pitch, octave and length must all
    // survive for the text to match.
    ImportResult back = ImportTrack(folder / "song.mid", 2);
    EXPECT_EQ(back.songText, "e 204f 204g 204");
    // Still the one message from the export tried before mapping: neither successful export adds
    // another.
    EXPECT_EQ(prompts.messages().size(), 1u);
}

TEST_F(FinderSongsTest, ImportaMusInTheMainWindow) {
    std::filesystem::path file = writeFile("melodia.mus", "c 104ea104\\ 000g 104");
    // This command asks for the path as typed text, not through the file picker that OpenMus uses.
    prompts.type(file.string());
    mainWindow->item("ImportaMus")->trigger();
    EXPECT_EQ(prompts.asked().back().text, "Inserisci il path del programma da importare");
    EXPECT_EQ(song().SongNotes, (std::vector<int>{12, 16, 19}));
    prompts.type("");
    mainWindow->item("ImportaMus")->trigger();
    prompts.type((folder / "missing.mus").string());
    mainWindow->item("ImportaMus")->trigger();
    // One message for two failed tries: the empty answer is a silent cancel, and the missing file
    // is reported. Neither changes the song.
    EXPECT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(song().SongNotes, (std::vector<int>{12, 16, 19}));
}

}  // namespace
}  // namespace velmo::testing
