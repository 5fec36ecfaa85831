// What the platform gives every window: the settings file, the prompts, the
// clock and event pump, the tooltips, and the program's folder.
#pragma once

#include <filesystem>

#include "base/clock.h"
#include "base/settings_file.h"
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
};

}  // namespace velmo
