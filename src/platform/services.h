// What the platform gives every window: the settings file, the prompts, the
// clock and event pump, the tooltips, the program's folder and the starting
// of other programs.
#pragma once

#include <filesystem>

#include "base/clock.h"
#include "base/settings_file.h"
#include "platform/external_programs.h"
#include "platform/modal_runner.h"
#include "platform/prompts.h"
#include "platform/tooltip_window.h"

namespace velmo {

struct PlatformServices {
    SettingsFile& settings;  // VelmoGtr.INI in the program folder
    Prompts& prompts;
    Clock& clock;
    TooltipService& tooltips;
    ModalRunner& modal;  // runs the modal dialogs
    std::filesystem::path programFolder;
    ExternalPrograms& programs;
};

}  // namespace velmo
