/*
 * Serves the limit items from one table that ties each to its check mark, its value and its
 * question. A click changes the mark at once and may yield a prompt; the caller passes the answer
 * back in a second step. That step leaves the mark alone, so a cancelled question still leaves the
 * item checked.
 */
#include "finder/chords/limit_prompts.h"

#include <algorithm>
#include <cctype>

#include "base/text.h"

namespace velmo {
namespace {

// What each item checks, what it asks and where the answer goes.
struct LimitItemInfo {
    bool SearchSettings::*mark;  // null for TastiEstrazione, which has no check mark
    int SearchSettings::*limit;  // null for the string filter
    const char* prompt;
    const char* title;
};

const LimitItemInfo& InfoOf(LimitItem item) {
    using S = SearchSettings;
    // The rows must stand in the order of LimitItem, because the item's value is the index.
    static const LimitItemInfo table[] = {
        {&S::ControllaDita, &S::MaxFingers,
         "Inserisci il numero massimo di dita da usare per ciascun accordo", "Inserisci"},
        {&S::NumMinCorde, &S::MinPressedStrings,
         "Inserisci il numero minimo di corde da premere per ciascun accordo", "Inserisci"},
        {&S::NumMaxCordeDaPremere, &S::MaxPressedStrings,
         "Inserisci il numero massimo di corde da premere per ciascun accordo", "Inserisci"},
        {&S::NumMacCorPremCons, &S::MinConsecutiveStrings,
         "Inserisci il numero massimo di corde che suonano consecutivamente", "Inserisci"},
        {&S::FiltraCorde, nullptr, "definisci il filtro (1 suona, 0 muta)", ""},
        {nullptr, &S::ExtraSpan, "numero tasti", ""},
    };
    return table[int(item)];
}

// Nine characters at most, sign included, keep the number within a 32-bit int: 999999999 fits.
// "+12" passes, while "-" alone fails for want of a digit.
bool IsWholeNumber(const std::string& text) {
    std::string t = Trim(text);
    std::size_t start = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    return t.size() > start && t.size() <= 9 &&
           std::all_of(t.begin() + start, t.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

std::optional<InputPrompt> ClickLimitItem(SearchSettings& settings, LimitItem item) {
    const LimitItemInfo& info = InfoOf(item);
    if (info.mark) {
        bool& mark = settings.*info.mark;
        mark = !mark;
        if (!mark)
            return std::nullopt;
    }
    std::string current = info.limit ? std::to_string(settings.*info.limit) : settings.StringFilter;
    return InputPrompt{info.prompt, info.title, current};
}

void ApplyLimitAnswer(SearchSettings& settings, LimitItem item,
                      const std::optional<std::string>& answer) {
    if (!answer)
        return;
    const LimitItemInfo& info = InfoOf(item);
    if (!info.limit) {
        settings.StringFilter = *answer;
    } else if (item != LimitItem::ControllaDita || IsWholeNumber(*answer)) {
        // Only ControllaDita has its text checked first; for the other limits SettingValue
        // receives whatever was typed.
        settings.*info.limit = SettingValue(*answer);
    }
}

}  // namespace velmo
