// Captions that fit their controls after a translation: a control whose
// caption is wider than the design gave it grows into the free room on its
// right, and a row of controls placed side by side (a dialog's buttons) is
// laid out again so that each is as wide as its caption needs, the row
// keeping its ends.
#pragma once

#include <QWidget>
#include <vector>

namespace velmo {

// `row` from left to right, as the design placed it. Nothing moves when every
// caption fits already, or when the row cannot hold them all.
void FitCaptionsInRow(const std::vector<QWidget*>& row);

// Every button, check box and label of `window` (placed by hand, not by a
// layout) grows to its caption's width as far as the next control on its
// right, or its container's edge, leaves room.
void FitCaptionsInRoom(QWidget* window);

}  // namespace velmo
