/*
 * Converts between positions and the text of list entries. FretList writes a position lowest
 * string first; ChordEntryFrets reads such a list back item by item through FretItem, and needs
 * the bare brackets that EntryRest leaves once trailing blanks and a capo note are cut off.
 */
#include "finder/chords/fingering.h"

#include "base/text.h"
#include "core/catalogue.h"

namespace velmo {

std::string FretList(const Fingering& position, int lastString) {
    std::string list;
    // At most two digits and a blank per string.
    list.reserve(std::size_t(3 * (lastString + 1)));
    for (int s = lastString; s >= 0; --s) {
        if (!list.empty())
            list += ' ';
        if (IsMuted(position[s]))
            list += 'X';
        else
            list += std::to_string(position[s]);
    }
    return list;
}

std::string EntryRest(std::string_view entry) {
    std::string rest = TrimRight(EntryFormula(entry));
    std::size_t close = rest.starts_with('[') ? rest.find(']') : std::string::npos;
    if (close != std::string::npos &&
        rest.compare(close + 1, kCapoNoteMark.size(), kCapoNoteMark) == 0)
        rest.resize(close + 1);
    return rest;
}

bool IsScaleEntry(std::string_view entry) {
    return EntryRest(entry).find(':') != std::string::npos;
}

std::optional<int> FretItem(std::string_view item, int muted) {
    if (item == "X" || item == "x")
        return muted;
    // Two digits at most keep the result within 0 to 99.
    if (item.empty() || item.size() > 2)
        return std::nullopt;
    int fret = 0;
    for (char c : item) {
        if (c < '0' || c > '9')
            return std::nullopt;
        fret = fret * 10 + (c - '0');
    }
    return fret;
}

std::optional<std::vector<int>> ChordEntryFrets(std::string_view rest, int stringCount) {
    if (rest.size() < 2 || rest.front() != '[' || rest.back() != ']')
        return std::nullopt;
    std::string_view items = rest.substr(1, rest.size() - 2);
    std::vector<int> frets(stringCount);
    int s = stringCount - 1;
    while (true) {
        std::size_t blank = items.find(' ');
        std::optional<int> fret = FretItem(items.substr(0, blank), -1);
        // Testing s before the write stops a list with too many items. A doubled blank gives an
        // empty item, which FretItem refuses.
        if (!fret || s < 0)
            return std::nullopt;
        frets[s--] = *fret;
        if (blank == std::string_view::npos)
            break;
        items.remove_prefix(blank + 1);
    }
    // With six strings s runs from 5 down to -1; five items leave it at 0, and the list is
    // refused.
    if (s != -1)
        return std::nullopt;
    return frets;
}

}  // namespace velmo
