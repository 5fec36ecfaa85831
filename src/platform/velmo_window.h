// The base of every window of the system: it translates itself while it
// loads, routes the mouse moves of its tagged controls to the tooltips, and
// paints its bevel frames.
#pragma once

#include <QMenu>
#include <QWidget>
#include <vector>

#include "platform/bevel.h"
#include "platform/services.h"

namespace velmo {

class VelmoWindow : public QWidget {
    Q_OBJECT
public:
    // `name` is the window's name, also the section of its translations.
    VelmoWindow(const QString& name, PlatformServices& services, QWidget* parent = nullptr);

    // The window's translatable controls in their fixed order: the position
    // in this list is the control's index in the settings file.
    virtual std::vector<QObject*> controls() const = 0;
    // The menu bar the frame shows while this window is active (none: the frame's own).
    virtual std::vector<QAction*> menuBarActions() const { return {}; }

    // Translates the window and attaches the tooltips; returns whether the
    // window's section of the settings file had to be rebuilt.
    bool applyLanguage();

    const std::vector<BevelRect>& bevels() const { return bevels_; }

protected:
    PlatformServices& services() const { return services_; }
    // Bevels around a control, from its geometry in pixels.
    void addSunkenBevel(QWidget* control);
    void addRaisedBevel(QWidget* control);
    void addWindowBevel();
    void clearBevels() { bevels_.clear(); }

    void paintEvent(QPaintEvent* event) override;

private:
    PlatformServices& services_;
    std::vector<BevelRect> bevels_;
};

// Centres `window` over `frame` (left = frame left + (frame width - width) / 2).
void CentreOver(QWidget* window, const QWidget* frame);

}  // namespace velmo
