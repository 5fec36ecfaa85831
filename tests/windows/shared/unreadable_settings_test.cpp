// A settings file that exists but cannot be read (here a folder in its place,
// unreadable even for root) is never written over: the program says so once,
// runs on the delivered settings and saves nothing there.
#include <gtest/gtest.h>

#include "base/program_path.h"
#include "workbench_fixture.h"

namespace velmo::testing {
namespace {

namespace fs = std::filesystem;

class UnreadableSettingsTest : public WorkbenchTest {
protected:
    void SetUp() override {
        TestApplication();
        fs::create_directory(folder / "VelmoGtr.INI");
        WriteBytes(folder / "VelmoGtr.INI" / "kept", "the user's own");
        // As the program starts: the delivered settings serve the reads.
        settings = std::make_unique<SettingsFile>(folder / "VelmoGtr.INI");
        PrepareSettingsFile(*settings, DeliveredSettings().parent_path());
        midi = std::make_unique<RecordingBackend>(clock, midiDevices());
        workbench = std::make_unique<Workbench>(
            PlatformServices{*settings, prompts, clock, tooltips, modal, folder.path(), programs},
            SoundDevices{*midi, speaker});
        workbench->start();
        mainWindow = workbench->mainWindowWidget();
    }

    // The program folder's names, the logs aside.
    std::vector<std::string> folderNames() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
            std::string name = entry.path().filename().string();
            if (name != "guitar.dat" && name != "guitar.tab")
                names.push_back(name);
        }
        return names;
    }
};

TEST_F(UnreadableSettingsTest, IsUntouchedAfterAStartAndAChangeWithTheMessageShown) {
    EXPECT_GT(mainWindow->List4[0]->count(), 0) << "the delivered catalogue is shown";
    // A change: the finder window and a dialog load, each passing its texts
    // through the settings file.
    workbench->loadFinder();
    workbench->runHarmonizationDialog({});
    EXPECT_TRUE(settings->lastWriteFailed()) << "the change was not saved";

    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_NE(prompts.messages()[0].find((folder / "VelmoGtr.INI").string()), std::string::npos);
    EXPECT_NE(prompts.messages()[0].find("Impossibile leggere il file"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(folder / "VelmoGtr.INI"));
    EXPECT_EQ(ReadBytes(folder / "VelmoGtr.INI" / "kept"), "the user's own");
    EXPECT_EQ(
        std::distance(fs::directory_iterator(folder / "VelmoGtr.INI"), fs::directory_iterator()),
        1);
    EXPECT_EQ(folderNames(), std::vector<std::string>{"VelmoGtr.INI"});
}

}  // namespace
}  // namespace velmo::testing
