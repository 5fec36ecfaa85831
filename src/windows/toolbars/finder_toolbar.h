// The finder's floating toolbar: the searches, the tunings, the drawings,
// the song analysis, the chord windows and the MIDI import.
#pragma once

#include "windows/toolbars/floating_toolbar.h"

namespace velmo {

class FinderToolbar : public FloatingToolbar {
    Q_OBJECT
public:
    // The form name: the section of its texts in the settings file.
    static constexpr const char* kFormName = "AccoToolbar";
    FinderToolbar(const WindowContext& context, QWidget* served, std::function<void(int)> send);

protected:
    // Over the finder's left part, below the frame's top.
    QPoint firstPosition() const override;
};

}  // namespace velmo
