// The extent of a text on a page, as the painting fonts give it, or estimated
// from the text's length where no metrics are given (tests, benchmarks).
#pragma once

#include <string>

#include "core/picture_shape.h"

namespace velmo {

inline constexpr double kTwipsPerPoint = 20;

inline double PageTextWidth(const TextMetrics& metrics, const std::string& text, double size,
                            bool bold) {
    if (metrics.width)
        return metrics.width(text, size, bold);
    return double(text.size()) * size * kTwipsPerPoint / 2;
}

inline double PageTextHeight(const TextMetrics& metrics, const std::string& text, double size,
                             bool bold) {
    if (metrics.height)
        return metrics.height(text, size, bold);
    return size * kTwipsPerPoint * 1.15;
}

}  // namespace velmo
