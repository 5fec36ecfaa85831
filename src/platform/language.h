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

// Qt's own texts (the standard buttons of message boxes, the print and file
// dialogs) follow the interface language: English for language 2, Italian
// for the others (Italiano, the Custom language that starts from it, and the
// designed texts when no language is active).
void FollowLanguageInToolkit(int activeLanguage);

}  // namespace velmo
