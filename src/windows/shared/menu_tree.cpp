/*
 * Creates menus and actions, and files each under its name for later lookup. Menus go into a map
 * and items into a multimap, so an array's elements can share one name and differ by index.
 * Translatable entries also join the window's control list, in the order they are made. Top-level
 * entries are gathered in bar_, which the window reads through barActions().
 */
#include "windows/shared/menu_tree.h"

#include "platform/control_properties.h"

namespace velmo {

// The control list is held by reference and must outlive the tree; DiagramWindow declares its list
// ahead of its MenuTree.
MenuTree::MenuTree(QWidget* owner, std::vector<QObject*>& controls)
    : owner_(owner), controls_(controls) {}

QMenu* MenuTree::addMenu(QMenu* parent, const QString& name, const QString& caption, bool visible) {
    auto* menu = new QMenu(caption, owner_);
    menu->setObjectName(name);
    SetHelpContext(menu, 1);
    // Visibility is set on the menu's action, the entry the user sees; showing the QMenu itself
    // would pop it up.
    menu->menuAction()->setVisible(visible);
    if (parent) {
        parent->addMenu(menu);
    } else {
        bar_.push_back(menu->menuAction());
    }
    // A second menu of the same name replaces the first in this lookup, whereas items_ keeps both.
    menus_[name] = menu;
    controls_.push_back(menu);
    return menu;
}

// The shared last step for translatable items: name, help-context mark, lookup and control list.
QAction* MenuTree::remember(QAction* action, const QString& name) {
    action->setObjectName(name);
    SetHelpContext(action, 1);
    items_.emplace(name, action);
    controls_.push_back(action);
    return action;
}

QAction* MenuTree::addItem(QMenu* parent, const QString& name, const QString& caption) {
    return remember(parent->addAction(caption), name);
}

QAction* MenuTree::addCheck(QMenu* parent, const QString& name, const QString& caption, bool on) {
    QAction* action = addItem(parent, name, caption);
    action->setCheckable(true);
    action->setChecked(on);
    return action;
}

QAction* MenuTree::addElement(QMenu* parent, const QString& name, int index,
                              const QString& caption) {
    QAction* action = addItem(parent, name, caption);
    SetControlIndex(action, index);
    return action;
}

QAction* MenuTree::addBarItem(const QString& name, const QString& caption, bool visible) {
    auto* action = new QAction(caption, owner_);
    action->setVisible(visible);
    bar_.push_back(action);
    return remember(action, name);
}

// Does not go through remember(), which would add the help-context mark and list the action for
// translation. It is still in items_, so count() and element() find it.
QAction* MenuTree::addDataElement(QMenu* parent, const QString& name, int index,
                                  const QString& caption) {
    QAction* action = parent->addAction(caption);
    action->setObjectName(name);
    SetControlIndex(action, index);
    items_.emplace(name, action);
    return action;
}

void MenuTree::addSeparator(QMenu* parent, bool visible) {
    parent->addSeparator()->setVisible(visible);
}

QMenu* MenuTree::menu(const QString& name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

QAction* MenuTree::item(const QString& name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

// Looks at the entries of that name alone and compares their stored index, not their position.
// Null when no element has it.
QAction* MenuTree::element(const QString& name, int index) const {
    auto [first, last] = items_.equal_range(name);
    for (auto it = first; it != last; ++it) {
        if (ControlIndex(it->second) == index)
            return it->second;
    }
    return nullptr;
}

void MenuTree::setValueCaption(const QString& name, int value) {
    setValueCaption(name, QString::number(value));
}

// Cutting at the first TAB keeps old values from piling up: "Tempo\t90" with value "120" becomes
// "Tempo\t120". The item must exist, as the lookup's result is used unchecked.
void MenuTree::setValueCaption(const QString& name, const QString& value) {
    QAction* action = item(name);
    action->setText(action->text().section('\t', 0, 0) + "\t" + value);
}

// Replaces the text as well as the value, so nothing of the former caption remains.
void MenuTree::setValueCaption(const QString& name, const QString& text, int value) {
    item(name)->setText(text + "\t" + QString::number(value));
}

}  // namespace velmo
