/*
 * Keeps repeats out by searching the whole list before each append.
 */
#include "midi/message_list.h"

#include <algorithm>

namespace velmo {

void MessageList::add(const std::string& text) {
    if (std::find(texts.begin(), texts.end(), text) == texts.end())
        texts.push_back(text);
}

}  // namespace velmo
