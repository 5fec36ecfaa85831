/*
 * Checks the two text exports byte for byte, first as strings from AdsText and ChordPlayText, then
 * as files that ExportAds and ExportChordPlay write into a temporary folder. The export calls
 * return an empty string on success and otherwise a message that names the file. Lines end in CR
 * LF.
 */
#include "core/catalogue_export.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace velmo {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(AdsText, CountsThenEntriesThenTuningsUpToTheCount) {
    std::vector<std::string> scales(40, "Ionico         0221222");
    std::vector<std::string> chords(25, "Maggiore       043");
    std::vector<std::string> tunings{"Standard\t0E 0A 1D 1G 1B 2E", "a\t0E", "b\t0A"};
    std::string text = AdsText(scales, chords, tunings, 3);
    // The first two numbers are the last index, not the size: 40 scales give 39, 25 chords give 24
    // and an empty list gives -1. The third is the count passed in.
    EXPECT_EQ(text.rfind(" 39 \r\n 24 \r\n 3 \r\nIonico         0221222\r\n", 0), 0u);
    EXPECT_NE(text.find("0221222\r\nMaggiore       043\r\n"), std::string::npos);
    // Tunings run from index 0 up to and including the count, with a blank line where none exists.
    // Count 3 with three tunings therefore ends in an empty line.
    EXPECT_TRUE(text.ends_with("043\r\nStandard\t0E 0A 1D 1G 1B 2E\r\na\t0E\r\nb\t0A\r\n\r\n"));
    EXPECT_EQ(AdsText({}, {}, {}, 0), "-1 \r\n-1 \r\n 0 \r\n\r\n");
}

TEST(ChordPlayNotes, WalksTheFormulaAnOctaveHigherOnEachPass) {
    EXPECT_EQ(ChordPlayNotes("043"), " 0 4 7 12 16 19");
    EXPECT_EQ(ChordPlayNotes("04"), " 0 4 12 16 0 4");  // the third pass lands on 24
    EXPECT_EQ(ChordPlayNotes("0433"), " 0 4 7 10 12 16");
    EXPECT_EQ(ChordPlayNotes(""), " 0 12 0 12 0 12");
}

TEST(ChordPlayText, OneLinePerChordOfAtLeastTwoCharacters) {
    EXPECT_EQ(ChordPlayText({"Maggiore       043   ", "x", "", "Sette          0433"}),
              "CMaggiore        0 4 7 12 16 19      \"Da Velmo-Guitar II\"\r\n"
              "CSette           0 4 7 10 12 16      \"Da Velmo-Guitar II\"\r\n");
}

bool IsReadOnly(const fs::path& file) {
    // A missing file has unknown permissions, which include this bit, so it does not count as
    // read-only.
    return (fs::status(file).permissions() & fs::perms::owner_write) == fs::perms::none;
}

TEST(ExportAds, CreatesTheFileAndLeavesItReadOnly) {
    TempFolder folder;
    EXPECT_EQ(ExportAds(folder.path(), {"s"}, {"c"}, {"t"}, 1), "");
    EXPECT_EQ(ReadBytes(folder / "guitar.ads"), " 0 \r\n 0 \r\n 1 \r\ns\r\nc\r\nt\r\n\r\n");
    EXPECT_TRUE(IsReadOnly(folder / "guitar.ads"));
    // A second export replaces the read-only file.
    EXPECT_EQ(ExportAds(folder.path(), {"s", "s2"}, {"c"}, {"t"}, 0), "");
    // Count 0 still writes the tuning at index 0.
    EXPECT_EQ(ReadBytes(folder / "guitar.ads"), " 1 \r\n 0 \r\n 0 \r\ns\r\ns2\r\nc\r\nt\r\n");
    EXPECT_TRUE(IsReadOnly(folder / "guitar.ads"));
}

TEST(ExportAds, ReplacesAFileWhoseNameDiffersInLetterCase) {
    TempFolder folder;
    WriteBytes(folder / "GUITAR.ADS", "old");
    EXPECT_EQ(ExportAds(folder.path(), {}, {}, {}, 0), "");
    EXPECT_EQ(ReadBytes(folder / "GUITAR.ADS"), "-1 \r\n-1 \r\n 0 \r\n\r\n");
    // The old file keeps its spelling. This check needs a file system that tells letter case
    // apart, or the lookup would find GUITAR.ADS.
    EXPECT_FALSE(fs::exists(folder / "guitar.ads"));
}

TEST(Exports, ReportAFolderThatCannotBeWritten) {
    TempFolder folder;
    WriteBytes(folder / "plain-file", "x");
    // A regular file in the folder's place makes writing fail whatever the user's permissions.
    fs::path notAFolder = folder / "plain-file";
    std::string message = ExportAds(notAFolder, {"s"}, {"c"}, {"t"}, 0);
    EXPECT_NE(message.find("guitar.ads"), std::string::npos) << message;
    message = ExportChordPlay(notAFolder, {"Maggiore       043"});
    EXPECT_NE(message.find("ChrdPlay.dat"), std::string::npos) << message;
    EXPECT_EQ(ReadBytes(notAFolder), "x");
}

TEST(ExportChordPlay, WritesTheChordFile) {
    TempFolder folder;
    EXPECT_EQ(ExportChordPlay(folder.path(), {"Maggiore       043"}), "");
    EXPECT_EQ(ReadBytes(folder / "ChrdPlay.dat"),
              "CMaggiore        0 4 7 12 16 19      \"Da Velmo-Guitar II\"\r\n");
}

}  // namespace
}  // namespace velmo
