// The multiple-document frame that holds every window of the program.
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QPushButton>
#include <optional>
#include <vector>

#include "windows/shared/window_context.h"

namespace velmo {

class FrameWindow : public QMainWindow, public FrameLink {
    Q_OBJECT
public:
    // The form name: the section of its texts in the settings file.
    static constexpr const char* kFormName = "MDIForm1";
    explicit FrameWindow(const WindowContext& context);
    ~FrameWindow() override;

    std::vector<QObject*> controls() const;
    bool applyLanguage();

    QMdiArea* mdiArea() const { return area_; }
    // Puts a window into the frame as a child window.
    QMdiSubWindow* addChild(QWidget* window);
    // What the other windows ask of the frame.
    void fillWindowList(QMenu* menu) override;
    void bringToFront(QWidget* window) override;
    void closeSoon() override;
    QAbstractButton* stopButton() override;
    // F1 opens the user guide.
    void openUserGuide();
    // Shows the frame where the user left it at the last run (maximised if
    // it was), when that place is on a screen; otherwise where it stands.
    void showWhereLeft();
    // Where the user left `window` (a child window) at the last run, made to
    // fit the frame's area; nothing when no place is remembered.
    std::optional<QRect> placeLeft(const QWidget* window) const;
    // Remembers the frame's place and those of its windows for the next run.
    void rememberPlaces();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showMenusOf(QMdiSubWindow* child);

    WindowContext context_;
    QMdiArea* area_;
    QMenu* file_;
    QAction* exit_;
    QMenu* finestre_;
    QPushButton* stop_;
};

}  // namespace velmo
