// The import window: a MIDI file chosen, its tracks listed, one imported as
// the song; Cancel and a missing selection leave the song as it was.
#include <gtest/gtest.h>

#include <QMdiSubWindow>

#include "../../midi/midi_bytes.h"
#include "midi/message_list.h"
#include "midi/track_import.h"
#include "platform/list_entries.h"
#include "platform/qt_text.h"
#include "windows/finder/chord_finder_window.h"
#include "windows/songs/midi_import_dialog.h"
#include "workbench_fixture.h"

namespace velmo::testing {
namespace {

// Builds small MIDI files in memory, writes them to the test folder and imports them through the
// import window as a user would. Two scripts are filled before a run: prompts holds the answers to
// the file dialogs, modal holds the clicks made while the window is open. Results are then read
// from the workbench's state, either the song or the imported song text, and from the messages the
// prompts recorded.
std::string AsText(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// The note starts at once and ends 96 ticks later, one quarter in files written with 96 ticks to
// the quarter. Quarters joined together follow without a gap.
Bytes Quarter(int note) {
    return Join({On(0, note), Off(96, note)});
}

class MidiImportDialogTest : public WorkbenchTest {
protected:
    // Two tracks: the conductor's 3/4 bar, then a melody of four quarters.
    std::filesystem::path writeSong(const std::string& name) {
        // Does nothing when the folder is already there, so a test may write several songs.
        std::filesystem::create_directories(folder / "songs");
        std::filesystem::path file = folder / "songs" / name;
        // A time signature stores its denominator as a power of two: (3, 2) is 3 over 2^2, that is
        // 3/4. The signature stands in the first track and the notes in the second, so the import
        // has to bring the two together.
        WriteBytes(file,
                   AsText(MidiFile(
                       1, 96,
                       {Track(Join({TrackName("Conductor"), TimeSignature(3, 2), EndOfTrack()})),
                        Track(Join({TrackName("Melodia"), Quarter(60), Quarter(62), Quarter(64),
                                    Quarter(65), EndOfTrack()}))})));
        return file;
    }
    // The callbacks reach the open window through this call too, so they count on getting the very
    // window that is being shown.
    MidiImportDialog& window() { return workbench->loadMidiImportDialog(); }
    MidiImport& import() { return workbench->state().midiImport; }
};

TEST_F(MidiImportDialogTest, AFileNamedOnTheCommandLineOpensWhereItBelongs) {
    // A MIDI file: the import window on its tracks; the track taken is the song.
    std::filesystem::path midiFile = writeSong("brano.MID");
    std::size_t listed = 0;
    modal.then([&](QWidget&) {
        listed = ListEntries(window().List1).size();
        // Rows count from zero: row 1 is the melody, whose four quarters are the four song notes
        // expected below.
        window().List1->setCurrentRow(1);
        window().Command3->click();
    });
    workbench->openFile(midiFile.string());
    EXPECT_EQ(listed, 2u);
    EXPECT_EQ(workbench->state().song.SongNotes.size(), 4u);
    // The finder, which now holds the song, stands in front.
    auto* finder = workbench->chordFinderWindow();
    EXPECT_TRUE(finder->isVisible());
    EXPECT_EQ(static_cast<QWidget*>(workbench->frameWindow()->mdiArea()->activeSubWindow()),
              finder->parentWidget());
    // The test for an empty list comes first and guards the access to element 0.
    EXPECT_TRUE(prompts.asked().empty() || prompts.asked()[0].kind != ScriptedPrompts::Asked::File)
        << "no file dialog: the file was named";

    // A song file: the finder's song.
    std::filesystem::path songFile = folder / "canzone.mus";
    WriteBytes(songFile, "e 204f 204g 204\r\n");
    workbench->openFile(songFile.string());
    // From e to f is one semitone and from f to g two, hence 28, 29 and 31.
    EXPECT_EQ(workbench->state().song.SongNotes, (std::vector<int>{28, 29, 31}));

    // Drops what the first two files may have left, so that the one message counted below belongs
    // to the text file.
    prompts.clear();
    workbench->openFile((folder / "note.txt").string());
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_NE(prompts.messages()[0].find("note.txt"), std::string::npos);
}

TEST_F(MidiImportDialogTest, OpenListsTheTracksAndImportTakesTheSelectedOne) {
    std::filesystem::path file = writeSong("brano.mid");
    prompts.pickFile(file.string());
    modal.then([&](QWidget&) {
        // Import is disabled while no track is listed and becomes available with the list, even
        // before a row is chosen.
        EXPECT_FALSE(window().Command3->isEnabled());
        window().Command1->click();
        ASSERT_EQ(ListEntries(window().List1).size(), 2u);
        EXPECT_TRUE(window().Command3->isEnabled());
        window().List1->setCurrentRow(1);
        EXPECT_EQ(FromQt(window().Label1->text()), ListEntries(window().List1)[1]);
        // The text shows the track's number counted from one and padded to two places, so row 1
        // reads " 2:Melodia", which is ten characters.
        EXPECT_EQ(FromQt(window().Label1->text()).substr(0, 10), " 2:Melodia");
        window().Command3->click();
        EXPECT_TRUE(window().isHidden());
    });
    EXPECT_TRUE(workbench->runImportMidi());
    EXPECT_EQ(import().importedSong, "c 202d 202e 202\\ 000f 202");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].kind, ScriptedPrompts::Asked::File);
    EXPECT_EQ(prompts.asked()[0].title, "*.mid");
    EXPECT_EQ(prompts.asked()[0].folder, "") << "the user's own folders, not the data folder";
    EXPECT_TRUE(modal.scriptUsedUp());
}

TEST_F(MidiImportDialogTest, TheNextOpenStartsInTheFolderOfTheLastFile) {
    std::filesystem::path file = writeSong("brano.mid");
    // Both runs end with Cancel. The folder is remembered from the file that was opened, so it
    // does not depend on an import having taken place.
    for (int time = 0; time < 2; ++time) {
        prompts.pickFile(file.string());
        modal.then([&](QWidget&) {
            window().Command1->click();
            window().Command2->click();
        });
        EXPECT_FALSE(workbench->runImportMidi());
    }
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[1].folder, (folder / "songs").string());
}

TEST_F(MidiImportDialogTest, CancelAndImportWithoutSelectionKeepTheLastSong) {
    import().importedSong = "g 302";
    // The file is listed before either attempt, so the old song is kept because of the missing
    // selection and the Cancel, not because there was nothing to import.
    prompts.pickFile(writeSong("brano.mid").string());
    modal.then([&](QWidget&) {
        window().Command1->click();
        window().Command3->click();  // no track selected: nothing happens
        EXPECT_FALSE(window().isHidden());
        // Selecting a track does not yet change the song: Cancel after it still leaves "g 302".
        window().List1->setCurrentRow(0);
        window().Command2->click();
        EXPECT_TRUE(window().isHidden());
    });
    EXPECT_FALSE(workbench->runImportMidi());
    EXPECT_TRUE(workbench->state().dialogCancelled);
    EXPECT_EQ(import().importedSong, "g 302");
}

TEST_F(MidiImportDialogTest, ANoChoiceInTheFileDialogLeavesTheListAsItWas) {
    // No file is queued with the prompts, and this makes the file dialog return without a choice.
    modal.then([&](QWidget&) {
        window().Command1->click();  // the file dialog is cancelled
        EXPECT_EQ(window().List1->count(), 0);
        EXPECT_FALSE(window().Command3->isEnabled());
    });
    workbench->runImportMidi();
    EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(MidiImportDialogTest, AFileThatCannotBeImportedSaysWhyAndKeepsTheLastSong) {
    import().importedSong = "g 302";
    std::filesystem::path file = folder / "zero.mid";
    // A header of format 0 with two tracks: no file of its format.
    WriteBytes(file, AsText(MidiFile(0, 96,
                                     {Track(Join({Quarter(60), EndOfTrack()})),
                                      Track(Join({Quarter(62), EndOfTrack()}))})));
    std::filesystem::path missing = folder / "missing.mid";
    // The answers are used in the order given: the first click on open gets the missing file, the
    // second the one with the wrong format. The two messages are expected in the same order.
    prompts.pickFile(missing.string());
    prompts.pickFile(file.string());
    modal.then([&](QWidget&) {
        window().Command1->click();
        EXPECT_EQ(window().List1->count(), 0);
        window().Command1->click();
        window().List1->setCurrentRow(0);
        window().Command3->click();
        // A failed import keeps the window open, so the user can choose another file; here it
        // takes Command2 to close it.
        EXPECT_FALSE(window().isHidden());
        window().Command2->click();
    });
    EXPECT_FALSE(workbench->runImportMidi());
    EXPECT_EQ(prompts.messages(),
              (std::vector<std::string>{kMessageCannotRead, kMessageNotFormatOne}));
    EXPECT_EQ(import().importedSong, "g 302");
}

}  // namespace
}  // namespace velmo::testing
