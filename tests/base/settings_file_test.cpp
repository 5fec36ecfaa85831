/*
 * Checks the settings store in three layers. ProfileDocument parses text, changes it in memory and
 * serializes it again; SettingsFile ties such content to a file on disk, with batching, problem
 * reports and refusal to overwrite; ReadIni and WriteIni work directly on a path. Many tests
 * compare exact bytes, so line ends, key order and kept comments are part of what they fix.
 */
#include "base/settings_file.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace velmo {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(ProfileDocument, MatchesSectionsAndKeysWithoutLetterCase) {
    // The spaces around the key and at the end of the line are dropped, while the space right
    // after "=" belongs to the value.
    auto document = ProfileDocument::parse("[Active Language]\r\n Language=2 \r\nx= lead\r\n");
    EXPECT_EQ(document.value("active language", "LANGUAGE"), "2");
    EXPECT_EQ(document.value("Active Language", "x"), " lead");
    // A missing key and a missing section both give no value, which differs from an empty one.
    EXPECT_FALSE(document.value("Active Language", "Other"));
    EXPECT_FALSE(document.value("Missing", "Language"));
}

TEST(ProfileDocument, KeepsCommentsAndOtherSectionsWhenWriting) {
    const std::string original = "; delivered file\r\n[A]\r\n; note\r\nx=1\r\n\r\n[B]\r\ny=2\r\n";
    auto document = ProfileDocument::parse(original);
    // The new key goes after the section's last key and before the blank line, so the gap ahead of
    // [B] survives. The header keeps its own spelling although "a" was asked for.
    document.setValue("a", "z", "3");
    // An existing key is replaced in its place and takes the caller's spelling: x=1 becomes X=9.
    document.setValue("A", "X", "9");
    EXPECT_EQ(document.serialize(),
              "; delivered file\r\n[A]\r\n; note\r\nX=9\r\nz=3\r\n\r\n[B]\r\ny=2\r\n");
}

TEST(ProfileDocument, DeletesKeysAndSections) {
    auto document = ProfileDocument::parse("[A]\nx=1\ny=2\n[B]\nz=3\n");
    document.deleteKey("A", "x");
    document.deleteSection("b");
    // The input had bare line feeds; the output uses carriage return and line feed.
    EXPECT_EQ(document.serialize(), "[A]\r\ny=2\r\n");
    // Setting a value in a deleted section has to create the section again.
    document.setValue("B", "z", "4");
    EXPECT_EQ(document.value("B", "z"), "4");
}

TEST(ProfileDocument, ReadsGarbageAsWhatItCan) {
    const char bytes[] = "\x00\xff\x01[[]=\n=value\n[Ok]\nkey=\xA7\xB0";
    // The length is passed because the bytes begin with a zero; the minus one drops the literal's
    // own terminator.
    std::string garbage(bytes, sizeof bytes - 1);
    // The last line has no line end, so this run extends the value of "key". That is why an x
    // follows its two bytes below.
    garbage += std::string(100000, 'x');
    auto document = ProfileDocument::parse(garbage);
    EXPECT_EQ(document.value("Ok", "key").value().substr(0, 3), "\xA7\xB0x");
}

TEST(SettingsFile, MissingFileReadsEmptyAndIsCreatedAtTheFirstWrite) {
    TempFolder folder;
    SettingsFile file(folder / "VelmoGtr.INI");
    EXPECT_EQ(file.read("Settings", "Toolbar"), "");
    // Reading alone must not create the file.
    EXPECT_FALSE(std::filesystem::exists(folder / "VelmoGtr.INI"));
    EXPECT_TRUE(file.write("Settings", "Toolbar", "Yes"));
    EXPECT_EQ(ReadBytes(folder / "VelmoGtr.INI"), "[Settings]\r\nToolbar=Yes\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "VelmoGtr.INI.tmp~"));
}

TEST(SettingsFile, CutsLongValuesTo127Characters) {
    TempFolder folder;
    WriteBytes(folder / "s.ini", "[S]\r\nk=" + std::string(500, 'a') + "\r\n");
    SettingsFile file(folder / "s.ini");
    EXPECT_EQ(file.read("S", "k"), std::string(127, 'a'));
}

TEST(SettingsFile, SeesChangesMadeFromOutsideAtTheNextRead) {
    TempFolder folder;
    WriteBytes(folder / "s.ini", "[S]\r\nk=1\r\n");
    SettingsFile file(folder / "s.ini");
    EXPECT_EQ(file.read("S", "k"), "1");
    // The new text is also one byte longer, so a check by size notices it even if both writes
    // carry the same time.
    WriteBytes(folder / "s.ini", "[S]\r\nk=22\r\n");
    EXPECT_EQ(file.read("S", "k"), "22");
}

TEST(SettingsFile, BatchWritesOnceAtTheEnd) {
    TempFolder folder;
    SettingsFile file(folder / "s.ini");
    {
        // The braces matter: the batch writes when it goes out of scope, so the file is absent
        // inside the block and present after it.
        SettingsFile::Batch batch(file);
        file.write("Temp", "1.Italiano", "a");
        file.write("S", "k", "v");
        // The section lived and died within the batch, so it leaves no trace on disk.
        file.deleteSection("Temp");
        EXPECT_FALSE(std::filesystem::exists(folder / "s.ini"));
    }
    EXPECT_EQ(ReadBytes(folder / "s.ini"), "[S]\r\nk=v\r\n");
}

TEST(SettingsFile, UnwritableFolderKeepsTheChangeInMemory) {
    TempFolder folder;
    WriteBytes(folder / "plain-file", "");  // a file where a folder should be: never writable
    SettingsFile file(folder / "plain-file" / "s.ini");
    EXPECT_FALSE(file.write("S", "k", "v"));
    EXPECT_TRUE(file.lastWriteFailed());
    // A false result means that the value was not saved, not that it was dropped: later reads
    // still return it.
    EXPECT_EQ(file.read("S", "k"), "v");
}

TEST(SettingsFile, AnUnreadableFileIsNeverWrittenOver) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "VelmoGtr.INI");  // unreadable even for root
    SettingsFile file(folder / "VelmoGtr.INI");
    std::vector<std::string> reported;
    // Set after the constructor, yet the problem must still reach it.
    file.reportProblemsTo([&](const std::string& problem) { reported.push_back(problem); });
    EXPECT_TRUE(file.unreadable());
    // Stands in for the contents that could not be read; reads are answered from this text.
    file.serveDefaults("[Settings]\r\nToolbar=Yes\r\n");
    EXPECT_EQ(file.read("Settings", "Toolbar"), "Yes");
    EXPECT_FALSE(file.write("Settings", "Toolbar", "No"));
    EXPECT_EQ(file.read("Settings", "Toolbar"), "No");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "VelmoGtr.INI"));
    // The unreadable file and the refused write together make one report, not two.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("VelmoGtr.INI"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(SettingsFile, AReadOnlyFileIsReadAndNeverReplaced) {
    TempFolder folder;
    const std::string delivered = "[Settings]\r\nToolbar=Yes\r\n";
    WriteBytes(folder / "s.ini", delivered);
    std::filesystem::permissions(
        folder / "s.ini", std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    // The folder itself is writable, so a replacement could succeed; the refusal has to come from
    // the file's own mode.
    SettingsFile file(folder / "s.ini");
    int reports = 0;
    file.reportProblemsTo([&](const std::string&) { ++reports; });
    EXPECT_EQ(file.read("Settings", "Toolbar"), "Yes");
    EXPECT_FALSE(file.write("Settings", "Toolbar", "No"));
    EXPECT_FALSE(file.write("Settings", "Other", "1"));
    // Two refused writes, one report: the user is not told again at each change.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(ReadBytes(folder / "s.ini"), delivered);
    EXPECT_EQ(std::filesystem::status(folder / "s.ini").permissions() &
                  std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
}

TEST(WriteIni, BothSpellingsOfTheNameDenoteOneFile) {
    TempFolder folder;
    WriteBytes(folder / "VelmoGtr.INI", "[Languages]\r\n1=Italiano\r\n");
    // The file exists under the other spelling, so this must add to it. On a file system that
    // tells case apart, a second file would otherwise appear.
    WriteIni("Languages", "2", "English", folder / "velmogtr.INI");
    EXPECT_EQ(ReadIni("languages", "2", folder / "VelmoGtr.INI"), "English");
    EXPECT_EQ(ReadIni("Languages", "1", folder / "velmogtr.INI"), "Italiano");
    EXPECT_FALSE(std::filesystem::exists(folder / "velmogtr.INI"));
    // A null key removes the whole section, and as it was the only one, the file is left empty.
    WriteIni("Languages", nullptr, "", folder / "VelmoGtr.INI");
    EXPECT_EQ(ReadBytes(folder / "VelmoGtr.INI"), "");
}

}  // namespace
}  // namespace velmo
