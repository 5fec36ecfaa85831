/*
 * Checks that a window's place survives being written as text and read back while malformed text
 * is refused, and that the recent-file list keeps its order and its bound, also when a second
 * SettingsFile opens the same path.
 */
#include "base/window_place.h"

#include <gtest/gtest.h>

#include "base/recent_files.h"
#include "temp_folder.h"

namespace velmo {
namespace {

using testing::TempFolder;

TEST(WindowPlace, ReadsWhatItWroteAndNothingElse) {
    WindowPlace place{-8, 30, 1302, 620, true};
    EXPECT_EQ(ParseWindowPlace(WindowPlaceText(place)), place);
    EXPECT_EQ(ParseWindowPlace("10,20,300,400,0"), (WindowPlace{10, 20, 300, 400, false}));
    for (const char* text : {"", "10,20,300,400", "10,20,300,400,0,7", "10,20,0,400,0",
                             "10,20,300,-4,0", "10,20,300,400,2", "a,20,300,400,0",
                             "10,20,300,400,0 ", "10,,300,400,0", "10,20,999999,400,0"})
        EXPECT_FALSE(ParseWindowPlace(text)) << text;
}

TEST(RecentFiles, KeepsTheNewestFirstWithoutRepeatsAndOnlyWholePaths) {
    TempFolder folder;
    SettingsFile settings(folder / "VelmoGtr.INI");
    EXPECT_TRUE(RecentFiles(settings).empty());
    // Seven calls name six paths. The second /a.mid moves its entry to the front, giving a, c, b;
    // then /d, /e and /f push /b.mus off the end, since five are kept.
    for (const char* path : {"/a.mid", "/b.mus", "/c.mid", "/a.mid", "/d.mid", "/e.mid", "/f.mid"})
        RememberRecentFile(settings, path);
    EXPECT_EQ(RecentFiles(settings),
              (std::vector<std::string>{"/f.mid", "/e.mid", "/d.mid", "/a.mid", "/c.mid"}));
    // Longer than kMaxValueLength by the slash and the extension: such a path is left out whole,
    // never cut to fit, and like the empty one it must not disturb the list.
    RememberRecentFile(settings, "/" + std::string(kMaxValueLength, 'x') + ".mid");
    RememberRecentFile(settings, "");
    EXPECT_EQ(RecentFiles(settings).front(), "/f.mid");
    SettingsFile again(folder / "VelmoGtr.INI");
    EXPECT_EQ(RecentFiles(again).size(), kRecentFileCount);
}

}  // namespace
}  // namespace velmo
