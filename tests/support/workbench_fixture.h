// A whole program for window tests: a private program folder holding a copy
// of the delivered settings file, scripted prompts, a manual clock and a
// recording of the sound (the MIDI messages and the speaker's tones).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/workbench.h"
#include "base/settings_file.h"
#include "midi/recording_output.h"
#include "platform/tooltip_window.h"
#include "qt_app.h"
#include "recording_speaker.h"
#include "support/recording_programs.h"
#include "support/scripted_modal_runner.h"
#include "support/scripted_prompts.h"
#include "temp_folder.h"
#include "windows/main/frame_window.h"
#include "windows/main/main_window.h"

namespace velmo::testing {

inline std::filesystem::path DeliveredSettings() {
    return std::filesystem::path(VELMO_SOURCE_DIR) / "data" / "VelmoGtr.INI";
}

class WorkbenchTest : public ::testing::Test {
protected:
    // Runs before start(): a test may change the settings file first.
    virtual void prepareFolder() {
        std::filesystem::copy_file(DeliveredSettings(), folder / "VelmoGtr.INI");
    }

    // The MIDI devices of the machine: the built-in synthesizer and one port.
    virtual std::vector<MidiDevice> midiDevices() const {
        return {{kBuiltInSynthesizerId, kBuiltInSynthesizerName}, {0, "Porta MIDI 0"}};
    }
    // The devices listed that cannot be opened (a machine without audio).
    virtual std::vector<int> failingDevices() const { return {}; }

    void SetUp() override {
        TestApplication();
        prepareFolder();
        startIn(folder.path());
    }

    // Starts the program with its settings file in `programFolder`.
    void startIn(const std::filesystem::path& programFolder) {
        settings = std::make_unique<SettingsFile>(programFolder / "VelmoGtr.INI");
        midi = std::make_unique<RecordingBackend>(clock, midiDevices(), failingDevices());
        workbench = std::make_unique<Workbench>(
            PlatformServices{*settings, prompts, clock, tooltips, modal, programFolder, programs},
            SoundDevices{*midi, speaker});
        workbench->start();
        mainWindow = workbench->mainWindowWidget();
    }

    void TearDown() override { workbench.reset(); }

    TempFolder folder;
    ScriptedPrompts prompts;
    ManualClock clock;
    TooltipService tooltips;
    ScriptedModalRunner modal;
    RecordingPrograms programs;
    std::unique_ptr<RecordingBackend> midi;
    RecordingSink speaker;
    std::unique_ptr<SettingsFile> settings;
    std::unique_ptr<Workbench> workbench;
    MainWindow* mainWindow = nullptr;
};

}  // namespace velmo::testing
