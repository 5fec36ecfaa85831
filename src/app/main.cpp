#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "app/workbench.h"
#include "base/program_path.h"
#include "base/settings_file.h"
#include "midi/backend/soundfont.h"
#include "midi/backend/system_sound.h"
#include "platform/dialog_prompts.h"
#include "platform/qt_clock.h"
#include "platform/runtime_folder.h"
#include "platform/tooltip_window.h"
#include "windows/main/frame_window.h"

namespace {

// Whether Qt's own -platform option names where the program shows itself.
bool PlatformGiven(const QStringList& arguments) {
    return arguments.contains("-platform") || arguments.contains("--platform") ||
           std::any_of(arguments.begin(), arguments.end(),
                       [](const QString& word) { return word.startsWith("-platform="); });
}

// --help and --version answer without a display. Every other option is left
// to the application object, which takes Qt's own (-style, -platform,
// -stylesheet, ...): it is neither refused here nor read as single letters.
bool AnswerWithoutDisplay(int argc, char** argv, int& status) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("velmo-guitar");
    QCoreApplication::setApplicationVersion(VELMO_VERSION);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Velmo Guitar Software III: a music-theory workbench for guitarists.\n"
        "The engines also answer from a terminal: velmo-cli --help");
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();
    parser.parse(app.arguments());  // options it does not know are Qt's, not errors
    if (parser.isSet(help))
        parser.showHelp(0);
    if (parser.isSet(version))
        parser.showVersion();
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !PlatformGiven(app.arguments())) {
        std::fprintf(stderr,
                     "velmo-guitar needs a desktop session (no DISPLAY or WAYLAND_DISPLAY is "
                     "set).\nFrom a terminal, use the command-line tool: velmo-cli --help\n");
        status = 1;
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    int status = 0;
    if (AnswerWithoutDisplay(argc, argv, status))
        return status;

    velmo::EnsureRuntimeFolder();
    QApplication app(argc, argv);
    QApplication::setApplicationName("velmo-guitar");
    QApplication::setApplicationDisplayName("Velmo Guitar");
    QApplication::setDesktopFileName("io.github.velmo.Guitar");

    velmo::ProgramPathResult where = velmo::ResolveProgramPath(velmo::ExecutableFolder());
    velmo::DialogPrompts prompts;
    velmo::QtClock clock;
    velmo::TooltipService tooltips;
    velmo::EventLoopModalRunner modal;
    velmo::DesktopPrograms programs;
    velmo::SettingsFile& settings = velmo::SettingsFileFor(where.folder / velmo::kSettingsFileName);
    std::string settingsProblem =
        velmo::PrepareSettingsFile(settings, velmo::InstalledDataFolder(velmo::ExecutableFolder()));
    velmo::SystemSound sound(settings.read("Settings", velmo::kSoundfontKey));
    velmo::Workbench workbench({settings, prompts, clock, tooltips, modal, where.folder, programs},
                               {sound, sound.speakerSink()});
    auto warn = [&prompts](const std::string& problem) {
        if (!problem.empty())
            prompts.message(problem, velmo::MessageButtons::Ok, velmo::MessageIcon::Warning, "");
    };
    if (!where.outcome.ok())
        warn("Non riesco a preparare la cartella del programma: " + where.outcome.message);
    warn(settingsProblem);
    workbench.start();
    workbench.attachPrompts(prompts);
    // Files named on the command line or by the desktop entry (%F): Qt's
    // own options are gone from the arguments by now.
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i].startsWith('-'))
            continue;
        std::string file = QFile::encodeName(arguments[i]).toStdString();
        QTimer::singleShot(0, &app, [&workbench, file] { workbench.openFile(file); });
    }
    // The synthesizer loads its soundfont, on a thread of its own, when the
    // first sound is asked for.
    return app.exec();
}
