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
    // Near the frame's top right corner, level with the main window.
    QPoint firstPosition() const override;
};

}  // namespace velmo
