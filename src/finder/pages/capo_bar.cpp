/*
 * Turns a capo into two shapes of one colour: the filled bar, and the fret number placed to its
 * left. The number is measured first, since its place depends on its own width and height.
 */
#include "finder/pages/capo_bar.h"

#include <string>

#include "finder/pages/page_text.h"

namespace velmo {

std::vector<PictureShape> CapoBar(const BarArea& bar, int capoFret, double fontSize, int colour,
                                  const TextMetrics& metrics) {
    std::string number = std::to_string(capoFret);
    double width = PageTextWidth(metrics, number, fontSize, true);
    double height = PageTextHeight(metrics, number, fontSize, true);
    // The number is centred on its anchor, a little left of the bar.
    double numberX = bar.left - width / 2 - 100;
    // The text's y is its top edge: a bar from 100 to 160 and a height of 40 give 110, so the
    // number fills 110 to 150.
    double numberY = (bar.top + bar.bottom - height) / 2;
    return {
        {PictureShape::Kind::FilledBox,
         bar.left,
         bar.top,
         bar.right,
         bar.bottom,
         colour,
         {},
         0,
         false,
         false},
        {PictureShape::Kind::Text, numberX, numberY, 0, 0, colour, number, fontSize, true, true}};
}

}  // namespace velmo
