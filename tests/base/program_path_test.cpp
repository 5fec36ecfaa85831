#include "base/program_path.h"
#include "base/settings_file.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "temp_folder.h"

namespace velmo {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

std::size_t Entries(const fs::path& folder) {
    return std::size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// An installed program: bin/ without a settings file, share/velmo-guitar with
// the delivered one and its archives.
TEST(ResolveProgramPath, TheFirstStartFillsTheUserFolderWithWholeCopies) {
    TempFolder root;
    fs::create_directories(root / "bin");
    fs::path share = root / "share" / "velmo-guitar";
    fs::create_directories(share / "Archivi");
    const std::string settings = "[Scales]\r\n0=Ionico         0221222\r\n";
    WriteBytes(share / "VelmoGtr.INI", settings);
    WriteBytes(share / "Archivi" / "Accordi.ads", "C              [X 3 2 0 1 0]\r\n");
    const char* before = std::getenv("XDG_DATA_HOME");
    std::string kept = before ? before : "";
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);

    ProgramPathResult where = ResolveProgramPath(root / "bin");

    if (before)
        setenv("XDG_DATA_HOME", kept.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(where.outcome.message, "");
    EXPECT_EQ(where.folder, root / "data" / "velmo-guitar");
    EXPECT_EQ(ReadBytes(where.folder / "VelmoGtr.INI"), settings);
    EXPECT_EQ(ReadBytes(where.folder / "Archivi" / "Accordi.ads"),
              ReadBytes(share / "Archivi" / "Accordi.ads"));
    EXPECT_EQ(Entries(where.folder), 2u) << "no temporary file is left";
    EXPECT_EQ(Entries(where.folder / "Archivi"), 1u);
}

}  // namespace
}  // namespace velmo

namespace velmo {
namespace {

// What the program says of its settings file at the start: nothing when it
// holds the catalogue; a message when it is missing or empty; an unreadable
// one, or a text without the catalogue (another's), serves the delivered file
// instead and is reported by the file itself.
TEST(PrepareSettingsFile, MissingEmptyUnreadableAndForeignFiles) {
    TempFolder folder;
    fs::create_directories(folder / "share");
    WriteBytes(folder / "share" / "VelmoGtr.INI", "[Scales]\r\n0=Ionico         0221222\r\n");

    SettingsFile missing(folder / "VelmoGtr.INI");
    EXPECT_NE(PrepareSettingsFile(missing, folder / "nowhere").find("VelmoGtr.INI"),
              std::string::npos);
    WriteBytes(folder / "VelmoGtr.INI", "");
    SettingsFile empty(folder / "VelmoGtr.INI");
    EXPECT_NE(PrepareSettingsFile(empty, folder / "nowhere"), "");
    SettingsFile delivered(folder / "share" / "VelmoGtr.INI");
    EXPECT_EQ(PrepareSettingsFile(delivered, folder / "share"), "");

    fs::create_directories(folder / "unreadable" / "VelmoGtr.INI");
    SettingsFile unreadable(folder / "unreadable" / "VelmoGtr.INI");
    EXPECT_EQ(PrepareSettingsFile(unreadable, folder / "share"), "");
    EXPECT_EQ(unreadable.read("Scales", "0"), "Ionico         0221222");
    EXPECT_EQ(unreadable.problems().size(), 1u);

    // A text without the catalogue is another's: refused as it is.
    const std::string utf16("\xFF\xFE[\0S\0]\0", 8);
    fs::create_directories(folder / "other");
    WriteBytes(folder / "other" / "VelmoGtr.INI", utf16);
    SettingsFile other(folder / "other" / "VelmoGtr.INI");
    EXPECT_EQ(PrepareSettingsFile(other, folder / "share"), "");
    EXPECT_EQ(other.read("Scales", "0"), "Ionico         0221222");
    EXPECT_FALSE(other.write("Settings", "Toolbar", "Yes"));
    EXPECT_EQ(ReadBytes(folder / "other" / "VelmoGtr.INI"), utf16);
    ASSERT_EQ(other.problems().size(), 1u);
    EXPECT_NE(other.problems()[0].find("non contiene il catalogo"), std::string::npos);
}

}  // namespace
}  // namespace velmo
