// The tablature window: one large fixed-pitch label showing a neck text.
#pragma once

#include <QLabel>

#include "platform/velmo_window.h"

namespace velmo {

class Form2 : public VelmoWindow {
    Q_OBJECT
public:
    explicit Form2(PlatformServices& services);

    std::vector<QObject*> controls() const override { return {Label1}; }
    bool load();

    // Shows `text` (lines ending CR LF) under `title`.
    void showText(const std::string& title, const std::string& text);

    QLabel* Label1;
};

}  // namespace velmo
