// The splash window shown while the program starts and while it closes.
#pragma once

#include <QWidget>

namespace velmo {

class Splash : public QWidget {
    Q_OBJECT
public:
    // The form name, its object name (the splash has no texts to translate).
    static constexpr const char* kFormName = "StartUp";
    Splash();

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmo
