// The time from the program's start to its main window ready for input: the
// sound set up as the program does it, the workbench started, and control
// back in the event loop with the main window shown. Prints milliseconds.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <filesystem>

#include "app/workbench.h"
#include "base/program_path.h"
#include "base/settings_file.h"
#include "midi/backend/soundfont.h"
#include "midi/backend/system_sound.h"
#include "platform/qt_clock.h"
#include "platform/tooltip_window.h"
#include "support/recording_programs.h"
#include "support/scripted_prompts.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    QElapsedTimer timer;
    timer.start();
    QApplication app(argc, argv);
    // A program folder of its own, holding a copy of the delivered settings file.
    fs::path folder = fs::temp_directory_path() / ("velmo-startup-" + std::to_string(getpid()));
    fs::create_directories(folder);
    fs::copy_file(fs::path(VELMO_SOURCE_DIR) / "data" / velmo::kSettingsFileName,
                  folder / velmo::kSettingsFileName);
    {
        velmo::ScriptedPrompts prompts;
        velmo::QtClock clock;
        velmo::TooltipService tooltips;
        velmo::EventLoopModalRunner modal;
        velmo::RecordingPrograms programs;
        velmo::SettingsFile& settings = velmo::SettingsFileFor(folder / velmo::kSettingsFileName);
        velmo::SystemSound sound(settings.read("Settings", velmo::kSoundfontKey));
        velmo::Workbench workbench({settings, prompts, clock, tooltips, modal, folder, programs},
                                   {sound, sound.speakerSink()});
        workbench.start();
        std::printf("main window ready for input after %lld ms\n",
                    static_cast<long long>(timer.elapsed()));
        clock.callAfter(0, [&sound] { sound.prepare(); });
        QApplication::processEvents();
        std::printf("synthesizer ready after %lld ms\n", static_cast<long long>(timer.elapsed()));
    }
    fs::remove_all(folder);
    return 0;
}
