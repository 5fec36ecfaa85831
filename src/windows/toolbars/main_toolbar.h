// The main window's floating toolbar: the catalogue lists, Analizza, the
// exports and the logs.
#pragma once

#include "windows/toolbars/floating_toolbar.h"

namespace velmo {

class MainToolbar : public FloatingToolbar {
    Q_OBJECT
public:
    // The form name: the section of its texts in the settings file.
    static constexpr const char* kFormName = "GuitToolbar";
    MainToolbar(const WindowContext& context, QWidget* served, std::function<void(int)> send);

protected:
    // Beside the main window's right edge where there is room, else on its
    // title bar at the right; under the frame's menu bar.
    QPoint firstPosition() const override;
};

}  // namespace velmo
