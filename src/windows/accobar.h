// The finder's floating toolbar: the searches, the tunings, the drawings,
// the song analysis, the chord windows and the exercises.
#pragma once

#include "windows/floating_toolbar.h"

namespace velmo {

class AccoToolbar : public FloatingToolbar {
    Q_OBJECT
public:
    AccoToolbar(const WindowContext& context, QWidget* served, std::function<void(int)> send);

protected:
    // Over the finder's left part, below the frame's top.
    QPoint firstPosition() const override;
};

}  // namespace velmo
