/*
 * Checks how the archive, a list of text entries kept one per line, goes to and from disk and how
 * the list commands change it. Entries pass between a FinderLists and files in a temporary folder,
 * and many checks compare the raw bytes. Saving also reads: it takes in what another holder wrote
 * since this list was last loaded or saved, so loading before editing affects what a later save
 * keeps. One test kills saving processes to see that the file is replaced as a whole.
 */
#include "finder/chords/chord_archive.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

#include "finder/chords/chord_picture.h"
#include "temp_folder.h"

namespace velmo::testing {
namespace {

namespace fs = std::filesystem;

const std::string kC = "C              [X 3 2 0 1 0]";
const std::string kF = "F              [1 3 3 2 1 1]";
// A scale position has no bracketed frets; the archive stores it as a line like any other.
const std::string kScale = "C major        081012:081012:091012:091012:101213:101213:";

TEST(ChordArchive, SavedAndLoadedLineByLine) {
    TempFolder folder;
    fs::path archive = DefaultArchivePath(folder.path());
    FinderLists lists;
    lists.archive = {kC, kF, kC, kScale, "not an entry"};
    ASSERT_TRUE(SaveArchive(archive, lists).ok()) << "the folder is made when missing";
    EXPECT_EQ(ReadBytes(archive),
              kC + "\r\n" + kF + "\r\n" + kC + "\r\n" + kScale + "\r\nnot an entry\r\n");
    // The temporary file beside the archive must be gone once a save has succeeded.
    EXPECT_FALSE(fs::exists(archive.string() + ".tmp~"));

    FinderLists loaded;
    // Set beforehand so the check below shows that loading resets it.
    loaded.archiveShown = true;
    ASSERT_TRUE(LoadArchive(archive, loaded).ok());
    EXPECT_EQ(loaded.archive, lists.archive) << "duplicates and unparsed lines kept";
    EXPECT_FALSE(loaded.archiveShown);

    // Bare line feeds and a last line without an ending are read too.
    WriteBytes(archive, kC + "\n" + kF);
    FinderLists unix;
    LoadArchive(archive, unix);
    EXPECT_EQ(unix.archive, (PositionList{kC, kF}));

    FinderLists none;
    // A missing file is no error: it loads as an empty archive. Callers that need the file to
    // exist must check the list as well.
    EXPECT_TRUE(LoadArchive(folder / "missing.ads", none).ok());
    EXPECT_TRUE(none.archive.empty());
}

// Two copies of the program hold one archive: each adds an entry and saves,
// the first again at the end. No entry either wrote is lost; a save adds
// what the other wrote since and keeps what its own list holds.
TEST(ChordArchive, TwoHoldersOfOneArchiveLoseNoEntry) {
    TempFolder folder;
    fs::path archive = DefaultArchivePath(folder.path());
    const std::string kG = "G              [3 2 0 0 0 3]";
    const std::string kD = "D              [X X 0 2 3 2]";
    FinderLists start;
    start.archive = {kC, kF};
    ASSERT_TRUE(SaveArchive(archive, start).ok());
    FinderLists first, second;
    LoadArchive(archive, first);
    LoadArchive(archive, second);
    first.archive.push_back(kG);
    ASSERT_TRUE(SaveArchive(archive, first).ok());
    second.archive.push_back(kD);
    // The file now holds kC, kF and kG, this list kF and kD. kG is new since the second holder
    // loaded, so the save adds it; kC was there at the load and has been taken out, so it does not
    // come back.
    second.archive.erase(second.archive.begin());  // kC taken out by the second
    ASSERT_TRUE(SaveArchive(archive, second).ok());
    EXPECT_EQ(second.archive, (PositionList{kF, kD, kG})) << "the first's entry joins the list";
    EXPECT_EQ(ReadBytes(archive), kF + "\r\n" + kD + "\r\n" + kG + "\r\n");
    // The first holder still lists kC, so its save writes it again. From the file it gains only
    // kD, placed after its own entries, and kG, held by both, is not doubled.
    ASSERT_TRUE(SaveArchive(archive, first).ok());
    EXPECT_EQ(first.archive, (PositionList{kC, kF, kG, kD}));
    EXPECT_EQ(ReadBytes(archive), kC + "\r\n" + kF + "\r\n" + kG + "\r\n" + kD + "\r\n");
}

TEST(ChordArchive, FilesThatCannotBeReadOrWrittenAreReported) {
    TempFolder folder;
    // A folder with the archive's name makes both reading and writing fail.
    fs::create_directories(folder / "taken.ads");
    FinderLists lists;
    lists.archive = {kC};
    Outcome written = SaveArchive(folder / "taken.ads", lists);
    EXPECT_FALSE(written.ok());
    EXPECT_NE(written.message.find("taken.ads"), std::string::npos);
    // A failed save must clean up its temporary file as well.
    EXPECT_FALSE(fs::exists(folder / "taken.ads.tmp~"));
    EXPECT_FALSE(LoadArchive(folder / "taken.ads", lists).ok());
    EXPECT_EQ(lists.archive, PositionList{kC});

    fs::path archive = folder / "Accordi.ads";
    // The name gets its extension and so meets the folder taken.ads. The last argument asks for
    // the list to be replaced, which may happen only after the new file has been read.
    Outcome switched = SwitchArchive(lists, archive, folder.path(), "taken", true);
    EXPECT_FALSE(switched.ok());
    EXPECT_EQ(lists.archive, PositionList{kC}) << "nothing emptied for a file that failed";
    EXPECT_EQ(archive, folder / "Accordi.ads");
}

// A 7.5 MB archive whose every entry is named by `name`.
FinderLists LargeArchive(char name) {
    FinderLists lists;
    std::string entry = std::string(1, name) + kC.substr(1);
    // Each entry takes 28 characters plus 2 for the line ending, so 7500000 / 30 gives 250000
    // entries.
    lists.archive.assign(7500000 / (entry.size() + 2), entry);
    return lists;
}

// Two programs saving the same 7.5 MB archive over and over, both killed at a
// random moment: the archive is always one whole version, the old one or one
// of the two new ones.
TEST(ChordArchive, SavesKilledAtRandomLeaveAWholeVersion) {
    TempFolder folder;
    fs::path archive = folder / "Accordi.ads";
    std::vector<std::string> versions;
    for (char name : {'A', 'B', 'C'}) {
        FinderLists version = LargeArchive(name);
        ASSERT_TRUE(SaveArchive(archive, version).ok());
        // Read back from disk, so the later comparison is byte for byte against what a completed
        // save left.
        versions.push_back(ReadBytes(archive));
    }
    // The moments of the kills come from a seed: VELMO_TEST_SEED replays a failure.
    const char* given = std::getenv("VELMO_TEST_SEED");
    unsigned seed = given ? unsigned(std::strtoul(given, nullptr, 10)) : std::random_device{}();
    std::cout << "seed " << seed << " (VELMO_TEST_SEED=" << seed << " replays it)\n";
    // A seed repeats the lengths of the waits, not how the system schedules the two savers.
    std::mt19937 random(seed);
    // The archive is not reset between rounds: each one starts from whatever the previous kills
    // left.
    for (int round = 0; round < 5; ++round) {
        std::vector<pid_t> savers;
        for (char name : {'A', 'B'}) {
            pid_t saver = fork();
            // The child must not leave this loop; otherwise it would go on running the tests as a
            // second copy of the parent. Only the kill below ends it.
            if (saver == 0) {
                FinderLists lists = LargeArchive(name);
                for (;;)
                    SaveArchive(archive, lists);
            }
            // A failed fork returns -1, which must stay out of the list: kill with -1 signals
            // every process the user may signal.
            if (saver > 0)
                savers.push_back(saver);
        }
        // An EXPECT, since an ASSERT would return here and leave a saver that did start running
        // for good.
        EXPECT_EQ(savers.size(), 2u);
        // Waits 0 to 299 ms. A short wait can end before a child has built its list, which is why
        // the old version is a valid result.
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 300));
        for (pid_t saver : savers) {
            // SIGKILL cannot be caught, so the saver gets no chance to tidy up. Waiting for both
            // to end means nobody is writing when the file is read.
            kill(saver, SIGKILL);
            waitpid(saver, nullptr, 0);
        }
        std::string left = ReadBytes(archive);
        EXPECT_NE(std::find(versions.begin(), versions.end(), left), versions.end())
            << "round " << round << " of seed " << seed << ": " << left.size() << " bytes";
    }
}

TEST(ChordArchive, SwitchingAppendsOrReplaces) {
    TempFolder folder;
    WriteBytes(folder / "other.ads", kF + "\r\n" + kF + "\r\n" + kC + "\r\n" + kF + "\r\n");
    fs::path archive = folder / "Accordi.ads";
    FinderLists lists;
    lists.archive = {kC};
    ASSERT_TRUE(SwitchArchive(lists, archive, folder.path(), "other", false).ok());
    // Equal neighbours in the file become one, repeats further apart stay: kF, kF, kC, kF is
    // appended to kC as kF, kC, kF.
    EXPECT_EQ(lists.archive, (PositionList{kC, kF, kC, kF}));
    EXPECT_EQ(archive, folder / "other.ads");
    EXPECT_TRUE(lists.archiveShown);

    ASSERT_TRUE(SwitchArchive(lists, archive, folder.path(), "OTHER.ADS", true).ok());
    EXPECT_EQ(lists.archive, (PositionList{kF, kC, kF})) << "names differing in case are one file";

    // A name that does not exist yet becomes the archive the next save creates.
    lists.archiveShown = false;
    // Switching to a missing file keeps the three entries and does not turn the archive view on.
    ASSERT_TRUE(SwitchArchive(lists, archive, folder.path(), "new", false).ok());
    EXPECT_EQ(archive, folder / "new.ads");
    EXPECT_EQ(lists.archive.size(), 3u);
    EXPECT_FALSE(lists.archiveShown);
}

TEST(ChordArchive, SaveListAsWritesTheCurrentList) {
    TempFolder folder;
    fs::create_directories(folder / "Archivi");
    FinderLists lists;
    // With archiveShown false the current list is temporaryArchive; once it is true, archive is
    // written instead.
    lists.temporaryArchive = {kC};
    lists.archive = {kF};
    ASSERT_TRUE(SaveListAs(lists, folder.path(), "found", false).ok());
    EXPECT_EQ(ReadBytes(folder / "Archivi" / "found.ads"), kC + "\r\n");
    // The last argument appends to the file, and an entry already there is written again.
    ASSERT_TRUE(SaveListAs(lists, folder.path(), "found", true).ok());
    EXPECT_EQ(ReadBytes(folder / "Archivi" / "found.ads"), kC + "\r\n" + kC + "\r\n");
    lists.archiveShown = true;
    ASSERT_TRUE(SaveListAs(lists, folder.path(), "list.txt", false).ok());
    EXPECT_EQ(ReadBytes(folder / "Archivi" / "list.txt"), kF + "\r\n");
    EXPECT_EQ(ArchiveFileName("x"), "x.ads");
    EXPECT_EQ(ArchiveFileName("x.old"), "x.old");
}

TEST(ChordArchive, ListCommands) {
    FinderLists lists;
    lists.temporaryArchive = {kC, kF, "c              [x 3 2 0 1 0]", kScale};
    lists.archive = {kF};
    // Index 1 is already in the archive and index 2 equals kC but for case, so only kC is added.
    CopySelectedToArchive(lists, {0, 1, 2});
    EXPECT_EQ(lists.archive, (PositionList{kF, kC})) << "never a duplicate, case ignored";
    CopyToArchive(lists, kScale);
    EXPECT_EQ(lists.archive.back(), kScale);

    EXPECT_FALSE(EditArchiveEntry(lists, 0, ""));
    EXPECT_TRUE(EditArchiveEntry(lists, 0, "F              [1 3 3 2 1 X]"));
    EXPECT_EQ(lists.archive[0], "F              [1 3 3 2 1 X]");
    EXPECT_FALSE(EditArchiveEntry(lists, 9, "x"));

    // The indexes refer to the list before any deletion, in any order. Removing 3, then 0, then 2
    // one after another would miss, as only two entries are left by the third step.
    DeleteEntries(lists.temporaryArchive, {3, 0, 2});
    EXPECT_EQ(lists.temporaryArchive, PositionList{kF});
}

TEST(ChordArchive, DeliveredArchiveHoldsChordPositions) {
    FinderLists lists;
    ASSERT_TRUE(LoadArchive(DefaultArchivePath(VELMO_SOURCE_DIR "/data"), lists).ok());
    // Loading a missing file succeeds with an empty list, so this check is what catches a wrong
    // path; it also keeps front() off an empty list.
    ASSERT_GE(lists.archive.size(), 100u);
    EXPECT_EQ(lists.archive.front(), kC);
    for (const std::string& entry : lists.archive) {
        EXPECT_TRUE(
            DrawEntry(entry, 2500, 2000, 3, Instrument{}, MarkerStyle::DisegnaGradi, {}, {}).drawn)
            << entry;
    }
}

}  // namespace
}  // namespace velmo::testing
