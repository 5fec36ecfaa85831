/*
 * Keeps two separators in the menu for good and rebuilds the entries between them whenever the
 * menu is about to show. Old entries are recognised by their object name, so the menu's other
 * items stay untouched.
 */
#include "windows/shared/recent_files_menu.h"

#include <QMenu>

#include "platform/qt_text.h"
#include "windows/shared/window_directory.h"

namespace velmo {

namespace {

// "&1 /home/anna/brano.mid": a "&" of the path is shown, not taken as a key.
QString EntryCaption(std::size_t index, const std::string& path) {
    return "&" + QString::number(index + 1) + " " + ToQt(path).replace("&", "&&");
}

void FillRecentFiles(QMenu* menu, QAction* top, QAction* bottom, WindowDirectory& windows) {
    // actions() returns a copy of the list, so removing entries does not disturb the loop.
    // deleteLater() puts the deletion off until control is back in the event loop.
    for (QAction* action : menu->actions()) {
        if (action->objectName() == kRecentFileEntryName) {
            menu->removeAction(action);
            action->deleteLater();
        }
    }
    std::vector<std::string> files = windows.recentFiles();
    top->setVisible(!files.empty());
    bottom->setVisible(!files.empty());
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto* entry = new QAction(EntryCaption(i, files[i]), menu);
        entry->setObjectName(kRecentFileEntryName);
        // The path is copied into the handler because the local list is gone by the time of the
        // click. The directory is held by reference and must outlive the menu.
        QObject::connect(entry, &QAction::triggered, menu,
                         [&windows, file = files[i]] { windows.openFile(file); });
        // Inserting each entry just above the bottom separator keeps the list's order.
        menu->insertAction(bottom, entry);
    }
}

}  // namespace

void ListRecentFilesIn(QMenu* menu, QAction* before, WindowDirectory& windows) {
    // Both go in above the same item, so the second lands below the first: top, bottom, then that
    // item.
    QAction* top = menu->insertSeparator(before);
    QAction* bottom = menu->insertSeparator(before);
    top->setVisible(false);
    bottom->setVisible(false);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, top, bottom, &windows] {
        FillRecentFiles(menu, top, bottom, windows);
    });
}

}  // namespace velmo
