/*
 * Turns a window's place into five comma-separated numbers in the settings and back. Reading is
 * strict: a text with a malformed, missing or extra number, or one out of range, gives nothing,
 * the same as a window not stored yet, so the caller has one case to handle.
 */
#include "base/window_place.h"

#include <charconv>
#include <vector>

namespace velmo {

namespace {

// Beyond any screen: a stored place past it is not a place the user left.
constexpr int kLargestCoordinate = 100000;

// The whole piece must be a number: an empty piece, a blank, a plus sign, trailing text or a value
// too large for int gives nothing.
std::optional<int> Number(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<WindowPlace> ParseWindowPlace(std::string_view text) {
    std::vector<int> numbers;
    for (std::size_t start = 0;;) {
        std::size_t comma = text.find(',', start);
        // With no comma left the count is still huge, and substr stops at the end of the text.
        std::optional<int> number = Number(text.substr(start, comma - start));
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if (numbers.size() != 5 || numbers[4] < 0 || numbers[4] > 1)
        return std::nullopt;
    WindowPlace place{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4] == 1};
    // x and y may be negative, while sizes start at 1: "-1200,40,800,600,0" passes, "0,0,0,600,0"
    // does not.
    auto within = [](int value, int low) { return value >= low && value <= kLargestCoordinate; };
    if (!within(place.x, -kLargestCoordinate) || !within(place.y, -kLargestCoordinate) ||
        !within(place.width, 1) || !within(place.height, 1))
        return std::nullopt;
    return place;
}

std::string WindowPlaceText(const WindowPlace& place) {
    return std::to_string(place.x) + "," + std::to_string(place.y) + "," +
           std::to_string(place.width) + "," + std::to_string(place.height) + "," +
           (place.maximised ? "1" : "0");
}

std::optional<WindowPlace> RememberedWindowPlace(SettingsFile& settings, std::string_view window) {
    return ParseWindowPlace(settings.read(kWindowPlacesSection, window));
}

void RememberWindowPlace(SettingsFile& settings, std::string_view window,
                         const WindowPlace& place) {
    settings.write(kWindowPlacesSection, window, WindowPlaceText(place));
}

}  // namespace velmo
