// A chord diagram drawn as song sheets draw them: the strings upright (the
// lowest at the left), a thick nut when the position starts at the first
// fret (else the number of the first fret shown), a filled dot on each
// fretted string with the finger inside it, a barre as one bar across its
// strings, and "x" (muted) or a ring (open) above the strings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/instrument.h"
#include "core/picture_shape.h"

namespace velmo {

// The fret rows a chart shows: four at least, FretSpan + 1 when more, and
// as many as the position spans.
int ChartFretRows(const std::vector<int>& frets, int fretSpan);

// The entry (name in 15 characters, then its fret list) in the cell whose
// top-left corner is (x0, y0), cellW x cellH twips. An entry without a
// position of this instrument gives the empty grid under its name. The
// fingers are given (index 0 the highest string) or else found by
// FingerNumbers.
std::vector<PictureShape> ChartDiagram(const std::string& entry, double x0, double y0, double cellW,
                                       double cellH, int fretSpan, const Instrument& instrument,
                                       const TextMetrics& metrics,
                                       const std::optional<std::vector<int>>& fingers = {});

}  // namespace velmo
