/*
 * Runs TranslateControls on a settings file and a list of controls, then checks the texts it
 * returns and the section it leaves behind. Entries are keyed by the control's index and a
 * language, and hold caption and tooltip joined by \xA7. The Italian entry identifies the control:
 * while it matches, the active language's entry is used as it stands; otherwise the section is
 * rebuilt, and translations found under another index move along.
 */
#include "base/translation.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace velmo {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

const char* const kLanguages =
    "[Languages]\r\n1=Italiano\r\n2=English\r\n3=Custom\r\n"
    "[Active Language]\r\nLanguage=2\r\n";

ControlText Control(const std::string& caption, const std::string& tag, int help = 0) {
    return {caption, tag, help};
}

TEST(TranslateControls, AppliesTheActiveLanguageWhenTheItalianEntryMatches) {
    TempFolder folder;
    // The literals are split after \xA7 because a hex escape takes in every hex digit that
    // follows, and the A of "Apre" is one.
    WriteBytes(folder / "s.ini", std::string(kLanguages) +
                                     "[Win]\r\n0.Italiano=Apri\xA7"
                                     "Apre un file\r\n"
                                     "0.English=Open\xA7Opens a file\r\n0.Custom=Apri\xA7"
                                     "Apre\r\n");
    SettingsFile file(folder / "s.ini");
    const std::string before = ReadBytes(folder / "s.ini");
    auto result = TranslateControls(file, "Win", {Control("Apri", "Apre un file")});
    EXPECT_EQ(result.texts[0], "Open\xA7Opens a file");
    EXPECT_FALSE(result.sectionRebuilt);
    EXPECT_EQ(ReadBytes(folder / "s.ini"), before);  // [Temp] came and went
    EXPECT_EQ(SplitTranslation("Open\xA7Opens a file")->second, "Opens a file");
    EXPECT_FALSE(SplitTranslation("no mark"));
}

TEST(TranslateControls, AnIdentityLongerThanAValueMatchesAsStored) {
    TempFolder folder;
    WriteBytes(folder / "s.ini", kLanguages);
    SettingsFile file(folder / "s.ini");
    const std::vector<ControlText> window{Control("Titolo", std::string(200, 't'))};
    // The first call rebuilds because the section does not exist yet. The tooltip of 200
    // characters is cut when stored, so the second call must compare against the cut form or it
    // would rebuild at each load.
    EXPECT_TRUE(TranslateControls(file, "Win", window).sectionRebuilt);
    EXPECT_EQ(file.read("Win", "0.Italiano").size(), kMaxValueLength);
    EXPECT_FALSE(TranslateControls(file, "Win", window).sectionRebuilt) << "not at every load";
}

TEST(TranslateControls, ControlsWithoutTooltipOrMarkTakeNoPart) {
    TempFolder folder;
    WriteBytes(folder / "s.ini", kLanguages);
    SettingsFile file(folder / "s.ini");
    // Both tags are "^", but only the control with a nonzero help number gets entries. It keeps
    // index 1, so the skipped control leaves a gap at 0.
    auto result = TranslateControls(file, "Win", {Control("-", "^"), Control("&File", "^", 1)});
    EXPECT_TRUE(result.sectionRebuilt);
    EXPECT_EQ(file.read("Win", "0.Italiano"), "");
    EXPECT_EQ(file.read("Win", "1.Italiano"), "&File\xA7^");
    EXPECT_EQ(file.read("Win", "1.English"), "&File\xA7^");
}

TEST(TranslateControls, AMovedControlIsFoundAndTheSectionRebuilt) {
    TempFolder folder;
    WriteBytes(folder / "s.ini", std::string(kLanguages) +
                                     "[Win]\r\n0.Italiano=A\xA7ta\r\n0.English=EA\xA7te\r\n"
                                     "1.Italiano=B\xA7tb\r\n1.English=EB\xA7tf\r\n");
    SettingsFile file(folder / "s.ini");
    // A new control is inserted before B.
    auto result = TranslateControls(file, "Win",
                                    {Control("A", "ta"), Control("N", "tn"), Control("B", "tb")});
    // Index 1 holds B in the file but N in the window, which forces the rebuild; B's translation
    // is found and moves from 1 to 2.
    EXPECT_TRUE(result.sectionRebuilt);
    EXPECT_EQ(result.texts[2], "EB\xA7tf");
    EXPECT_EQ(file.read("Win", "2.English"), "EB\xA7tf");
    EXPECT_EQ(file.read("Win", "2.Italiano"), "B\xA7tb");
    // A control without a translation gets its own text in the other languages too.
    EXPECT_EQ(file.read("Win", "1.English"), "N\xA7tn");
    EXPECT_EQ(file.read("Win", "1.Custom"), "N\xA7tn");
    EXPECT_FALSE(file.document().hasSection("Temp"));
    // The next load finds everything in place.
    EXPECT_FALSE(
        TranslateControls(file, "Win", {Control("A", "ta"), Control("N", "tn"), Control("B", "tb")})
            .sectionRebuilt);
}

TEST(TranslateControls, MissingFileKeepsTheDesignedTextsAndWritesNothing) {
    TempFolder folder;
    SettingsFile file(folder / "none.ini");
    auto result = TranslateControls(file, "Win", {Control("A", "ta")});
    // No text in the result means that the control keeps the one it has.
    EXPECT_FALSE(result.texts[0]);
    EXPECT_FALSE(std::filesystem::exists(folder / "none.ini"));
}

TEST(TranslateControls, ControlsAbove200AreNotCarriedOver) {
    TempFolder folder;
    WriteBytes(folder / "s.ini", kLanguages);
    SettingsFile file(folder / "s.ini");
    // The indices run from 0 to 201; 200 is the last one written.
    std::vector<ControlText> controls(202, Control("x", "t"));
    TranslateControls(file, "Win", controls);
    EXPECT_EQ(file.read("Win", "200.Italiano"), "x\xA7t");
    EXPECT_EQ(file.read("Win", "201.Italiano"), "");
}

}  // namespace
}  // namespace velmo
