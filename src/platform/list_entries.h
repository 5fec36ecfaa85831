// A list box's items as the engines see them: Latin-1 texts in order.
#pragma once

#include <QListWidget>
#include <string>
#include <vector>

namespace velmo {

std::vector<std::string> ListEntries(const QListWidget* list);
// Replaces the items; `selected` (-1 for none) becomes the current item.
void SetListEntries(QListWidget* list, const std::vector<std::string>& entries, int selected);

}  // namespace velmo
