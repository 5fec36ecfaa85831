// Where the user left a window: its place and size and whether it filled the
// screen, kept in the settings file under the window's form name so that the
// next run shows it there again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/settings_file.h"

namespace velmo {

inline constexpr const char* kWindowPlacesSection = "WindowPlaces";

struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool maximised = false;
    bool operator==(const WindowPlace&) const = default;
};

// "x,y,width,height,maximised" (the last 1 or 0); nothing for any other
// text, an empty or a larger than any screen size.
std::optional<WindowPlace> ParseWindowPlace(std::string_view text);
std::string WindowPlaceText(const WindowPlace& place);

std::optional<WindowPlace> RememberedWindowPlace(SettingsFile& settings, std::string_view window);
void RememberWindowPlace(SettingsFile& settings, std::string_view window, const WindowPlace& place);

}  // namespace velmo
