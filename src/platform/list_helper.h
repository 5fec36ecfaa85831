// Selecting, in a list, the item under the mouse pointer (before a pop-up menu).
#pragma once

#include <QListWidget>

namespace velmo {

// y is the vertical position in the list's viewport, in pixels. The rows from
// the first visible one on are deselected and the item under y becomes the
// current, selected item; a position below the last item selects nothing.
void SelectItemAt(QListWidget* list, int y);

}  // namespace velmo
