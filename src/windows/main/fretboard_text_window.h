// The tablature window: one large fixed-pitch label showing a neck text.
#pragma once

#include <QLabel>

#include "windows/shared/program_window.h"

namespace velmo {

class FretboardTextWindow : public ProgramWindow, public TablatureLink {
    Q_OBJECT
public:
    // The form name: the section of its texts in the settings file.
    static constexpr const char* kFormName = "Form2";
    explicit FretboardTextWindow(const WindowContext& context);

    std::vector<QObject*> controls() const override { return {Label1}; }
    bool load();

    // Shows `text` (lines ending CR LF) under `title`, the window in front.
    void showText(const std::string& title, const std::string& text) override;

    QLabel* Label1;
};

}  // namespace velmo
