// Esc as a Stop key for a window's long work. While an EscapeStops lives, Esc
// pressed in `window` or in any of its controls runs `stop` instead of
// reaching the control; Esc elsewhere (a dialog the work opened, another
// window) keeps its own meaning. The work counts as running meanwhile.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "windows/shared/running_work.h"

namespace velmo {

class EscapeStops : public QObject {
public:
    EscapeStops(QWidget* window, std::function<void()> stop);
    ~EscapeStops() override;
    EscapeStops(const EscapeStops&) = delete;
    EscapeStops& operator=(const EscapeStops&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    std::function<void()> stop_;
    RunningWork running_;
};

}  // namespace velmo
