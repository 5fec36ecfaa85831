// Window layouts are given in twips: 15 twips are one pixel at 96 dots per inch.
#pragma once

#include <QRect>

namespace velmo {

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    return twips / kTwipsPerPixel;
}
constexpr int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

inline QRect TwipsToPixels(const QRect& twips) {
    return {TwipsToPixels(twips.x()), TwipsToPixels(twips.y()), TwipsToPixels(twips.width()),
            TwipsToPixels(twips.height())};
}

}  // namespace velmo
