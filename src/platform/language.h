// Applies the active interface language to a window's controls while the
// window loads (see core/translation.h for the file's tables).
#pragma once

#include <QObject>
#include <vector>

#include "base/settings_file.h"

namespace velmo {

// Translates the controls, in the order that is their index in the window's
// section. Returns whether the section had to be rebuilt.
bool ApplyLanguage(SettingsFile& file, const QString& section,
                   const std::vector<QObject*>& controls);

}  // namespace velmo
