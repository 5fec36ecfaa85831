// The finder's settings and check marks by their names in the code, for the
// command-line tool's --set and the finder window's check-mark menu items.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "finder/chords/search_settings.h"

namespace velmo {

using SettingMember =
    std::variant<int SearchSettings::*, bool SearchSettings::*, std::string SearchSettings::*>;

struct NamedSetting {
    std::string_view name;  // Latin-1: "InTutteLeTonalit\xE0"
    SettingMember member;
};

const std::vector<NamedSetting>& NamedSearchSettings();

// The setting of that name (InTutteLeTonalità also spelled without its accent),
// or nullptr.
const NamedSetting* FindSearchSetting(std::string_view name);

}  // namespace velmo
