// A settings file the program cannot use (a folder in its place, unreadable
// even for root; a text saved as UTF-16 by another editor; bytes that are no
// text of the program's) is never written over: the program says once where
// it is and why it was not used, runs on the delivered settings and saves
// nothing there.
#include <gtest/gtest.h>

#include "base/program_path.h"
#include "workbench_fixture.h"

namespace velmo::testing {
namespace {

namespace fs = std::filesystem;

struct UnusableFile {
    const char* name;
    std::string bytes;  // the file's bytes; empty: a folder in its place
    const char* reason;
};

void PrintTo(const UnusableFile& file, std::ostream* out) {
    *out << file.name;
}

std::string Utf16Settings() {
    std::string text = "[Settings]\r\nToolbar=No\r\n[Scales]\r\n0=Ionico         0221222\r\n";
    std::string bytes = "\xFF\xFE";
    for (char c : text)
        bytes += std::string{c, '\0'};
    return bytes;
}

const UnusableFile kUnusableFiles[] = {
    {"AFolder", "", "Impossibile leggere il file"},
    {"Utf16", Utf16Settings(), "non contiene il catalogo"},
    {"Garbage", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\x01\x02", 18) + "=]][[x\n\xFF\xFE",
     "non contiene il catalogo"},
};

class UnusableSettingsTest : public WorkbenchTest,
                             public ::testing::WithParamInterface<UnusableFile> {
protected:
    void SetUp() override {
        TestApplication();
        if (GetParam().bytes.empty()) {
            fs::create_directory(folder / "VelmoGtr.INI");
            WriteBytes(folder / "VelmoGtr.INI" / "kept", "the user's own");
        } else {
            WriteBytes(folder / "VelmoGtr.INI", GetParam().bytes);
        }
        // As the program starts: the delivered settings serve the reads.
        settings = std::make_unique<SettingsFile>(folder / "VelmoGtr.INI");
        startMessage = PrepareSettingsFile(*settings, DeliveredSettings().parent_path());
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

    std::string startMessage;
};

TEST_P(UnusableSettingsTest, IsUntouchedAfterAStartAndAChangeWithTheMessageShown) {
    EXPECT_EQ(startMessage, "") << "the catalogue is there: the delivered one";
    EXPECT_GT(mainWindow->List4[0]->count(), 0) << "the delivered catalogue is shown";
    // A change: the finder window and a dialog load, each passing its texts
    // through the settings file.
    workbench->loadFinder();
    workbench->runHarmonizationDialog({});
    EXPECT_TRUE(settings->lastWriteFailed()) << "the change was not saved";

    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_NE(prompts.messages()[0].find((folder / "VelmoGtr.INI").string()), std::string::npos);
    EXPECT_NE(prompts.messages()[0].find(GetParam().reason), std::string::npos);
    EXPECT_NE(prompts.messages()[0].find("non salva nulla in quel file"), std::string::npos);
    if (GetParam().bytes.empty()) {
        EXPECT_TRUE(fs::is_directory(folder / "VelmoGtr.INI"));
        EXPECT_EQ(ReadBytes(folder / "VelmoGtr.INI" / "kept"), "the user's own");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder / "VelmoGtr.INI"),
                                fs::directory_iterator()),
                  1);
    } else {
        EXPECT_EQ(ReadBytes(folder / "VelmoGtr.INI"), GetParam().bytes);
    }
    EXPECT_EQ(folderNames(), std::vector<std::string>{"VelmoGtr.INI"});
}

INSTANTIATE_TEST_SUITE_P(Files, UnusableSettingsTest, ::testing::ValuesIn(kUnusableFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmo::testing
