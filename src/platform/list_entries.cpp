/*
 * Copies a list widget's texts out as strings and refills the widget from strings, both in row
 * order.
 */
#include "platform/list_entries.h"

#include "platform/qt_text.h"

namespace velmo {

std::vector<std::string> ListEntries(const QListWidget* list) {
    std::vector<std::string> entries;
    entries.reserve(std::size_t(list->count()));
    for (int i = 0; i < list->count(); ++i)
        entries.push_back(FromQt(list->item(i)->text()));
    return entries;
}

void SetListEntries(QListWidget* list, const std::vector<std::string>& entries, int selected) {
    QSignalBlocker quiet(list);  // refilling is not a click
    list->clear();
    for (const std::string& entry : entries)
        list->addItem(ToQt(entry));
    // Signals return before the row is chosen, so listeners hear of the selection but not of the
    // refill. An index outside the list chooses nothing.
    quiet.unblock();
    if (selected >= 0 && selected < list->count())
        list->setCurrentRow(selected);
}

}  // namespace velmo
