// The splash window shown while the program starts and while it closes.
#pragma once

#include <QWidget>

namespace velmo {

class StartUp : public QWidget {
    Q_OBJECT
public:
    StartUp();

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace velmo
