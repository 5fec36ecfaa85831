// A window's menus and menu items, made with their names and captions and
// kept in the window's translation order; items are found again by name.
#pragma once

#include <QAction>
#include <QMenu>
#include <map>
#include <vector>

namespace velmo {

class MenuTree {
public:
    // Every menu and item made is appended to `controls` (the translation order).
    MenuTree(QWidget* owner, std::vector<QObject*>& controls);

    // A menu without a parent stands on the window's menu bar.
    QMenu* addMenu(QMenu* parent, const QString& name, const QString& caption, bool visible = true);
    QAction* addItem(QMenu* parent, const QString& name, const QString& caption);
    // An item with a check mark, on or off.
    QAction* addCheck(QMenu* parent, const QString& name, const QString& caption, bool on = false);
    // An item standing on the menu bar itself: a command, not a menu.
    QAction* addBarItem(const QString& name, const QString& caption, bool visible = true);
    // An element of an item array: same name, its own index.
    QAction* addElement(QMenu* parent, const QString& name, int index, const QString& caption);
    // An element whose caption is data (a tuning entry): never translated.
    QAction* addDataElement(QMenu* parent, const QString& name, int index, const QString& caption);
    void addSeparator(QMenu* parent, bool visible = true);
    // How many elements the item array of that name has.
    int count(const QString& name) const { return int(items_.count(name)); }

    QMenu* menu(const QString& name) const;
    // The item of that name (the first element of an array).
    QAction* item(const QString& name) const;
    QAction* element(const QString& name, int index) const;
    const std::vector<QAction*>& barActions() const { return bar_; }

    // Rewrites an item's caption as its text before any TAB (the translated
    // one), TAB, the value.
    void setValueCaption(const QString& name, int value);
    void setValueCaption(const QString& name, const QString& value);
    void setValueCaption(const QString& name, const QString& text, int value);

private:
    QAction* remember(QAction* action, const QString& name);

    QWidget* owner_;
    std::vector<QObject*>& controls_;
    std::vector<QAction*> bar_;
    std::map<QString, QMenu*> menus_;
    std::multimap<QString, QAction*> items_;
};

}  // namespace velmo
