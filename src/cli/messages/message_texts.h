// Every message velmo-cli may write on standard error, in Italian and in
// English. A text holds slots for what varies: {1}, {2}, ... any text, kept as
// it is; {m1} a message that must itself be in the table (translated with the
// rest); {t1} a text translated when the table knows it and else kept (a
// reason from the system). A slot is never next to another one: the text
// between them tells where one ends.
#pragma once

#include <vector>

namespace velmo::cli {

struct MessagePair {
    const char* italian;  // Latin-1, as the engines write it
    const char* english;
};

// Tried in order: a more particular text comes before a general one.
const std::vector<MessagePair>& MessagePairs();

}  // namespace velmo::cli
