/*
 * Checks how the finder keeps its two chord lists, the temporary archive of results in List1 and
 * the archive in List2, against files in the test's own folder. Entries pass from the first list
 * to the second by copying; the archive is read when the finder starts and written back when the
 * window is unloaded or another archive is chosen. The tests compare the lists in memory, the list
 * boxes and the bytes on disk. File choices and answers come from scripted prompts, which must be
 * queued before the menu item that asks for them.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "base/text.h"
#include "finder_fixture.h"

namespace velmo::testing {
namespace {

namespace fs = std::filesystem;

// An entry is a name padded to 15 columns, then the frets from the lowest string to the highest,
// with X for a string not played. Entries are compared as whole strings, so the blanks count.
const std::string kOpenC = "C              [X 3 2 0 1 0]";
const std::string kOpenA = "A              [X 0 2 2 2 0]";
const std::string kOpenG = "G              [3 2 0 0 0 3]";

// The last line gets its line end too, so the result can be compared with the bytes of a whole
// file.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + kLineEnd;
    return bytes;
}

// The program folder holds the delivered archive.
class FinderArchiveTest : public FinderTest {
protected:
    void prepareFolder() override {
        FinderTest::prepareFolder();
        // A copy, because the tests overwrite and remove the archive. Without options fs::copy
        // takes the files of the folder but not its subfolders.
        fs::copy(fs::path(VELMO_SOURCE_DIR) / "data" / "Archivi", folder / "Archivi");
    }
    fs::path archive() const { return folder / "Archivi" / "Accordi.ads"; }
    // Puts entries into the temporary archive as a search would.
    void found(std::initializer_list<std::string> entries) {
        // Vector and list box get the same entries in the same order, so a row number means the
        // same entry in both.
        finder()->lists.temporaryArchive = entries;
        SetListEntries(finder()->List1, entries, -1);
    }
    void select(QListWidget* list, std::initializer_list<int> rows) {
        // Cleared first, so that no row from an earlier call stays selected.
        list->clearSelection();
        for (int row : rows)
            list->item(row)->setSelected(true);
    }
};

TEST_F(FinderArchiveTest, TheDeliveredArchiveIsLoadedAndSavedBackWhole) {
    // Read before the finder starts, while the file is still as delivered.
    std::string delivered = ReadBytes(archive());
    ChordFinderWindow* f = finder();
    EXPECT_EQ(shown(f->List2).size(), 122u);
    EXPECT_EQ(f->lists.archive[0], kOpenC);
    EXPECT_EQ(f->NumElementiInLista->text(), "0");  // the temporary archive is current
    f->showArchive();
    EXPECT_EQ(f->NumElementiInLista->text(), "122");
    EXPECT_FALSE(f->item("MostraArchivio")->isEnabled());
    EXPECT_FALSE(f->item("CopiaTuttiNellArchivio")->isEnabled());
    EXPECT_TRUE(f->item("MostraArchivioTemporaneo")->isEnabled());
    // Another copy of the program saved the archive meanwhile: its entry is
    // kept beside this window's.
    WriteBytes(archive(), "changed on disk\r\n");
    // Unloading saves the archive: the window's 122 entries come first, then the line on disk that
    // it had not read.
    workbench->unloadSecondaryWindows();
    EXPECT_EQ(ReadBytes(archive()), delivered + "changed on disk\r\n");
}

TEST_F(FinderArchiveTest, CopyingIntoTheArchiveNeverDuplicatesAndEditsAndDeletesWork) {
    ChordFinderWindow* f = finder();
    found({kOpenC, kOpenA, "Zeta           [0 0 0 0 0 0]"});
    select(f->List1, {0, 2});
    f->item("CopiaTuttiNellArchivio")->trigger();
    EXPECT_EQ(f->lists.archive.size(), 123u);  // the open C was in the archive already
    EXPECT_EQ(f->lists.archive.back(), "Zeta           [0 0 0 0 0 0]");
    f->List1->setCurrentRow(1);
    emit f->List1->itemDoubleClicked(f->List1->item(1));
    emit f->List1->itemDoubleClicked(f->List1->item(1));
    EXPECT_EQ(f->lists.archive.size(), 123u);  // kOpenA is delivered too
    EXPECT_EQ(shown(f->List2), f->lists.archive);

    f->showArchive();
    // With 123 entries the last row is 122, the Zeta just copied.
    f->List2->setCurrentRow(122);
    prompts.type("Zeta           [0 0 0 0 0 1]");
    emit f->List2->itemDoubleClicked(f->List2->item(122));
    EXPECT_EQ(f->lists.archive[122], "Zeta           [0 0 0 0 0 1]");
    EXPECT_EQ(prompts.asked().back().text, "Modifica elemento selezionato");
    EXPECT_EQ(prompts.asked().back().defaultValue, "Zeta           [0 0 0 0 0 0]");
    EXPECT_EQ(FromQt(f->Label2->text()), "Zeta           [0 0 0 0 0 1]");  // drawn again
    prompts.type("");
    f->item("ModificaElemento")->trigger();  // an empty answer changes nothing
    EXPECT_EQ(f->lists.archive[122], "Zeta           [0 0 0 0 0 1]");

    // The rows mean places in the list before the deletion, so taking out row 0 must not shift the
    // other two. 123 - 3 leaves 120, and the open A, until now row 1, comes first.
    select(f->List2, {0, 2, 122});
    QTest::keyClick(f->List2, Qt::Key_Delete);
    EXPECT_EQ(f->lists.archive.size(), 120u);
    EXPECT_EQ(f->lists.archive[0], kOpenA);
    EXPECT_EQ(shown(f->List2), f->lists.archive);
    EXPECT_EQ(f->NumElementiInLista->text(), "120");
}

TEST_F(FinderArchiveTest, SwitchingArchivesAppendsOrEmptiesAsAnswered) {
    fs::path other = folder / "Archivi" / "Altri.ads";
    WriteBytes(other, Lines({kOpenG, kOpenG, kOpenC, kOpenG}));
    ChordFinderWindow* f = finder();
    f->lists.archive = {kOpenC};
    prompts.pickFile((folder / "Archivi" / "Altri").string());  // no extension: ".ads"
    prompts.answer(Answer::No);
    f->item("CambiaGruppo")->trigger();
    // No means append. The open C followed by the file's G, G, C, G becomes C, G, C, G: a repeat
    // directly after its equal is dropped, while the second C stays although the list already has
    // one.
    EXPECT_EQ(f->lists.archive, (PositionList{kOpenC, kOpenG, kOpenC, kOpenG}));
    // The delivered entries, read at start and since taken out of the list, are not merged back
    // from disk.
    EXPECT_EQ(ReadBytes(archive()), Lines({kOpenC}));  // the current archive was saved first
    EXPECT_EQ(workbench->state().chordArchivePath.string(), other.string());
    EXPECT_TRUE(f->lists.archiveShown);
    EXPECT_FALSE(f->List2->isHidden());
    EXPECT_EQ(prompts.asked()[0].title, "*.ads");
    EXPECT_EQ(prompts.messages(), (std::vector<std::string>{"Svuoto l'archivio attuale?"}));

    // Yes empties the list before reading, so just the open C saved above comes back. The four
    // entries of the other archive are saved on leaving it.
    prompts.pickFile(archive().string());
    prompts.answer(Answer::Yes);
    f->item("CambiaGruppo")->trigger();
    EXPECT_EQ(f->lists.archive, (PositionList{kOpenC}));
    EXPECT_EQ(ReadBytes(other), Lines({kOpenC, kOpenG, kOpenC, kOpenG}));

    prompts.pickFile(other.string());
    prompts.answer(Answer::Cancel);
    f->item("CambiaGruppo")->trigger();
    EXPECT_EQ(workbench->state().chordArchivePath.string(), archive().string());
    // An empty file name stands for a cancelled file dialog; no answer is queued because no
    // question follows.
    prompts.pickFile("");
    f->item("CambiaGruppo")->trigger();
    EXPECT_EQ(f->lists.archive, (PositionList{kOpenC}));
    EXPECT_TRUE(prompts.scriptUsedUp());
}

TEST_F(FinderArchiveTest, SaveListAsWritesTheCurrentListUnderArchivi) {
    ChordFinderWindow* f = finder();
    found({kOpenA, kOpenG});
    // The folder of the chosen path is dropped and the missing extension added, so the file lands
    // in Archivi as Trovati.ads.
    prompts.pickFile("/somewhere/else/Trovati");
    prompts.answer(Answer::No);
    f->item("SalvaAccordiTrovati")->trigger();
    fs::path saved = folder / "Archivi" / "Trovati.ads";
    EXPECT_EQ(ReadBytes(saved), Lines({kOpenA, kOpenG}));  // the results, not the archive
    prompts.pickFile("Trovati.ads");
    prompts.answer(Answer::Yes);
    f->item("SalvaAccordiTrovati")->trigger();
    // Yes appends without looking for duplicates: the same two entries now stand there twice.
    EXPECT_EQ(ReadBytes(saved), Lines({kOpenA, kOpenG, kOpenA, kOpenG}));
    prompts.pickFile("Trovati.txt");
    prompts.answer(Answer::No);
    f->item("SalvaAccordiTrovati")->trigger();
    EXPECT_TRUE(fs::exists(folder / "Archivi" / "Trovati.txt"));
    // asked() also counts file choices: 0 is the first file dialog and 1 the question after it.
    EXPECT_EQ(prompts.asked()[1].text, "Faccio l'append dei nuovi accordi?");
}

TEST_F(FinderArchiveTest, FilesThatCannotBeWrittenAreReportedAndNoEntryIsLost) {
    ChordFinderWindow* f = finder();
    found({kOpenA});
    // A directory of that name makes opening the file for writing fail.
    fs::create_directory(folder / "Archivi" / "Cartella.ads");
    prompts.pickFile("Cartella.ads");
    prompts.answer(Answer::No);
    f->item("SalvaAccordiTrovati")->trigger();
    // messages() holds questions as well, so the append question is 0 and the failure 1.
    ASSERT_EQ(prompts.messages().size(), 2u);
    EXPECT_TRUE(prompts.messages()[1].starts_with("Impossibile")) << prompts.messages()[1];
    EXPECT_EQ(f->lists.temporaryArchive, (PositionList{kOpenA}));

    fs::remove(archive());
    fs::create_directory(archive());  // the archive itself cannot be written
    // Drops the two earlier messages, so the count below starts again from zero.
    prompts.clear();
    prompts.pickFile("unused.ads");
    f->item("CambiaGruppo")->trigger();
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_TRUE(prompts.messages()[0].starts_with("Impossibile scrivere"));
    EXPECT_EQ(f->lists.archive.size(), 122u);
    EXPECT_FALSE(prompts.scriptUsedUp());  // the switch stopped before its questions
}

// The archive named at start cannot be read: a directory stands in its place.
class UnreadableArchiveTest : public FinderArchiveTest {
protected:
    void prepareFolder() override {
        FinderArchiveTest::prepareFolder();
        fs::remove(archive());
        fs::create_directory(archive());
        // The file inside shows later whether the directory was touched, and fs::remove fails on a
        // directory that is not empty.
        WriteBytes(archive() / "entry", "kept");
    }
};

TEST_F(UnreadableArchiveTest, IsReportedAndNeverReplaced) {
    ChordFinderWindow* f = finder();
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_TRUE(prompts.messages()[0].starts_with("Impossibile leggere")) << prompts.messages()[0];
    EXPECT_TRUE(f->lists.archive.empty());
    found({kOpenA});
    // Both ways from the results into the archive are tried before the window unloads, and neither
    // may lead to a write over the unreadable path.
    f->item("CopiaTuttiNellArchivio")->trigger();  // nothing selected
    f->List1->setCurrentRow(0);
    emit f->List1->itemDoubleClicked(f->List1->item(0));
    workbench->unloadSecondaryWindows();
    EXPECT_EQ(ReadBytes(archive() / "entry"), "kept");
    ASSERT_EQ(prompts.messages().size(), 2u);
    EXPECT_NE(prompts.messages()[1].find("SalvaComeArchivio"), std::string::npos);
}

TEST_F(FinderArchiveTest, RightButtonInTheArchiveSelectsTheEntryAndShowsTheActions) {
    ChordFinderWindow* f = finder();
    f->restore();
    f->showArchive();
    QRect third = f->List2->visualItemRect(f->List2->item(2));
    // A press without a release: the menu has to open on the press itself.
    QTest::mousePress(f->List2->viewport(), Qt::RightButton, {}, third.center());
    EXPECT_EQ(f->List2->currentRow(), 2);
    EXPECT_EQ(FromQt(f->Label2->text()), f->lists.archive[2]);
    EXPECT_TRUE(f->menu("AzioniSugliArchivi")->isVisible());
    // An open popup would otherwise stay on the screen after the test.
    f->menu("AzioniSugliArchivi")->hide();
}

}  // namespace
}  // namespace velmo::testing
