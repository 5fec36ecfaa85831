// The main window's floating toolbar: the catalogue lists, Analizza, the
// exports and the logs.
#pragma once

#include "windows/floating_toolbar.h"

namespace velmo {

class GuitToolbar : public FloatingToolbar {
    Q_OBJECT
public:
    GuitToolbar(const WindowContext& context, QWidget* served, std::function<void(int)> send);

protected:
    // Near the frame's top right corner, level with the main window.
    QPoint firstPosition() const override;
};

}  // namespace velmo
