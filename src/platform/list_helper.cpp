/*
 * Turns a mouse height into a list row and selects it, taking the first row's height for all rows.
 */
#include "platform/list_helper.h"

namespace velmo {

void SelectItemAt(QListWidget* list, int y) {
    if (list->count() == 0)
        return;
    // At least 1, as it divides below.
    int itemHeight = std::max(1, list->sizeHintForRow(0));
    int rows = std::max(1, list->viewport()->height() / itemHeight);
    QListWidgetItem* first = list->itemAt(QPoint(1, 1));
    int top = first ? list->row(first) : 0;
    // With row 3 on top and rows 20 pixels high, y = 45 gives 3 + 2 = 5.
    int index = top + y / itemHeight;
    for (int i = top; i <= top + rows && i < list->count(); ++i)
        list->item(i)->setSelected(false);
    if (index < 0 || index >= list->count())
        return;
    list->setCurrentRow(index);
    list->item(index)->setSelected(true);
}

}  // namespace velmo
