// The delivered settings file must carry the translations of every window as
// the windows are now: a window whose section had to be rebuilt at its first
// load means the file drifted from the code.
#include <gtest/gtest.h>

#include "base/text.h"
#include "platform/qt_text.h"
#include "windows/main/fretboard_text_window.h"
#include "workbench_fixture.h"

namespace velmo::testing {
namespace {

// Takes one workbench through its windows and dialogs in turn, then asks it which translation
// sections it had to rebuild on the way. An empty answer ends the test as passed. Otherwise the
// rebuilt sections are read back from the settings, the whole settings file is copied to the build
// directory, and the failure prints both the texts and the command that takes them over.
class DeliveredSettingsTest : public WorkbenchTest {};

TEST_F(DeliveredSettingsTest, NoWindowRebuildsItsTranslations) {
    workbench->loadTablature();
    workbench->loadFinder();
    workbench->runChordOptionsDialog({}, "043", 5);
    workbench->runScaleOptionsDialog({});
    workbench->runTuningsDialog();
    workbench->runHarmonizationDialog({});
    workbench->runSubscaleDialog({});
    workbench->runResolutionDialog({}, 0, 0, 0);
    workbench->runConnectionDialog({});
    workbench->runProgressionDialog(0, kAllStringsSound, 5);
    workbench->runSongOptionsDialog({}, {});
    workbench->loadSoundSettings();
    workbench->loadMidiImportDialog();
    workbench->chooseFile({});
    workbench->loadFretboardChord();
    workbench->loadStaffChord();
    workbench->loadToolbar(ToolbarOf::MainWindow);
    workbench->loadToolbar(ToolbarOf::Finder);
    workbench->runGraphicsOptionsDialog({});
    workbench->runDiagramWindow();
    workbench->loadSongSheet();
    // Read back after the windows have run, in the form of the settings file itself: a bracketed
    // section name, then one key=value line for each key.
    std::string rebuilt;
    for (const QString& section : workbench->rebuiltSections()) {
        rebuilt += "[" + FromQt(section) + "]\n";
        for (const std::string& key : settings->document().keys(FromQt(section))) {
            rebuilt += key + "=" + settings->read(FromQt(section), key) + "\n";
        }
    }
    if (workbench->rebuiltSections().empty())
        return;
    // A space goes before each name, so that the names can follow the path as separate arguments
    // of the printed command.
    std::string names;
    for (const QString& section : workbench->rebuiltSections())
        names += " " + FromQt(section);
    std::filesystem::path written =
        std::filesystem::path(VELMO_BINARY_DIR) / "rebuilt-VelmoGtr.INI";
    // Without overwrite_existing the copy would throw as soon as an earlier failed run had left
    // its file there.
    std::filesystem::copy_file(folder / "VelmoGtr.INI", written,
                               std::filesystem::copy_options::overwrite_existing);
    // The settings texts are Latin-1, so they are converted before they join the UTF-8 message.
    ADD_FAILURE() << "the delivered settings file lacks these translations:\n"
                  << Latin1ToUtf8(rebuilt) << "update it with: scripts/dev/translate-sections.py "
                  << written.string() << names;
}

}  // namespace
}  // namespace velmo::testing
