// The multiple-document frame that holds every window of the program.
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <vector>

namespace velmo {

class Workbench;

class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(Workbench& workbench);
    ~MDIForm1() override;

    std::vector<QObject*> controls() const;
    bool applyLanguage();

    QMdiArea* mdiArea() const { return area_; }
    // Puts a window into the frame as a child window.
    QMdiSubWindow* addChild(QWidget* window);
    // Fills a "Finestre" menu with the open windows; choosing one activates it.
    void fillWindowList(QMenu* menu);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showMenusOf(QMdiSubWindow* child);

    Workbench& workbench_;
    QMdiArea* area_;
    QMenu* file_;
    QAction* exit_;
    QMenu* finestre_;
};

}  // namespace velmo
