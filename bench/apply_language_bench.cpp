// The translation of the main window when its section of the settings file
// no longer matches its controls: the worst case, which rebuilds the section.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>

#include "app/workbench.h"
#include "base/settings_file.h"
#include "midi/recording_output.h"
#include "midi/speaker_voice.h"
#include "platform/tooltip_window.h"
#include "support/recording_programs.h"
#include "support/scripted_modal_runner.h"
#include "support/scripted_prompts.h"
#include "windows/main/main_window.h"

namespace {

using namespace velmo;

struct SilentSpeaker : SpeakerSink {
    // Both overrides are empty, so tones sent to the speaker cost nothing and the benchmark runs
    // without sound.
    void play(std::int64_t, const SpeakerTone&) override {}
    void stop(std::int64_t) override {}
};

struct Program {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "velmo-bench-apply-language";
    std::unique_ptr<SettingsFile> settings;
    ScriptedPrompts prompts;
    // Must stay above `midi`: members are initialized in declaration order, and `midi` is
    // constructed from this clock.
    ManualClock clock;
    TooltipService tooltips;
    ScriptedModalRunner modal;
    RecordingPrograms programs;
    RecordingBackend midi{clock, {}};
    SilentSpeaker speaker;
    // Declared last so that it is destroyed first, while the settings, prompts and sound devices
    // it was built from still exist.
    std::unique_ptr<Workbench> workbench;

    Program() {
        // A folder left by an earlier run has to go first, because copy_file without options
        // throws when its target already exists.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(std::filesystem::path(VELMO_SOURCE_DIR) / "data/VelmoGtr.INI",
                                   folder / "VelmoGtr.INI");
        settings = std::make_unique<SettingsFile>(folder / "VelmoGtr.INI");
        workbench = std::make_unique<Workbench>(
            PlatformServices{*settings, prompts, clock, tooltips, modal, folder, programs},
            SoundDevices{midi, speaker});
        workbench->start();
    }
};

void BM_ApplyLanguageRebuildingTheMainWindowSection(benchmark::State& state) {
    // Built on the first call only. The library may call this function several times with
    // different iteration counts, and all calls share this workbench and its settings.
    static Program program;
    MainWindow* mainWindow = program.workbench->mainWindowWidget();
    SettingsFile& settings = *program.settings;
    const std::string section = settings.document().serialize();
    for (auto _ : state) {
        state.PauseTiming();
        // Shift every entry by one index, as after a control was inserted first.
        std::vector<std::pair<std::string, std::string>> entries;
        for (const std::string& key : settings.document().keys("Form1")) {
            entries.emplace_back(key, settings.read("Form1", key));
        }
        {
            // The inner block ends the batch before timing resumes, so whatever its destructor
            // does is not measured. The entries were copied beforehand because the section is
            // deleted here.
            SettingsFile::Batch batch(settings);
            settings.deleteSection("Form1");
            for (auto& [key, value] : entries) {
                // For example "7.Caption" becomes "8.Caption": stoi stops at the dot, and substr
                // keeps the dot and the rest. A key without a leading number or without a dot
                // would throw.
                std::size_t dot = key.find('.');
                settings.write("Form1", std::to_string(std::stoi(key) + 1) + key.substr(dot),
                               value);
            }
        }
        state.ResumeTiming();
        bool rebuilt = mainWindow->applyLanguage();
        benchmark::DoNotOptimize(rebuilt);
    }
}
BENCHMARK(BM_ApplyLanguageRebuildingTheMainWindowSection)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never deleted, so it still exists when the static Program is destroyed after main returns.
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
