/*
 * Handles the limit items of the search settings in two steps. A click flips the item's check
 * mark, if it has one, and may return a question that carries the current value; the answer is
 * then applied to the setting behind that item. Two lookup functions map an item to its mark and
 * to its number, and return null where the item has none.
 */
#include "finder/limit_prompts.h"

#include <algorithm>
#include <cctype>

#include "core/text.h"

namespace velmo {
namespace {

constexpr const char* kInserisci = "Inserisci";

// Null means the item has no mark to flip, which is the case for TastiEstrazione; ClickLimitItem
// then goes straight to the question.
bool* CheckMarkOf(SearchSettings& settings, LimitItem item) {
    switch (item) {
        case LimitItem::ControllaDita:
            return &settings.ControllaDita;
        case LimitItem::NumMinCorde:
            return &settings.NumMinCorde;
        case LimitItem::NumMaxCordeDaPremere:
            return &settings.NumMaxCordeDaPremere;
        case LimitItem::NumMacCorPremCons:
            return &settings.NumMacCorPremCons;
        case LimitItem::FiltraCorde:
            return &settings.FiltraCorde;
        case LimitItem::TastiEstrazione:
            return nullptr;
    }
    return nullptr;
}

// Null for FiltraCorde, whose setting is a string and not a number.
int* LimitOf(SearchSettings& settings, LimitItem item) {
    switch (item) {
        case LimitItem::ControllaDita:
            return &settings.MaxFingers;
        case LimitItem::NumMinCorde:
            return &settings.MinPressedStrings;
        case LimitItem::NumMaxCordeDaPremere:
            return &settings.MaxPressedStrings;
        case LimitItem::NumMacCorPremCons:
            return &settings.MinConsecutiveStrings;
        case LimitItem::TastiEstrazione:
            return &settings.ExtraSpan;
        case LimitItem::FiltraCorde:
            return nullptr;
    }
    return nullptr;
}

bool IsWholeNumber(const std::string& text) {
    std::string t = Trim(text);
    std::size_t start = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    // The length must exceed the sign, so blank text or a lone "-" fails. Nine characters at most,
    // sign included, keep the value at 999999999 or below, which fits a 32-bit int.
    return t.size() > start && t.size() <= 9 &&
           std::all_of(t.begin() + start, t.end(), [](unsigned char c) { return std::isdigit(c); });
}

InputPrompt QuestionFor(const SearchSettings& settings, LimitItem item) {
    auto asked = [&](const char* prompt, int value) {
        return InputPrompt{prompt, kInserisci, std::to_string(value)};
    };
    switch (item) {
        case LimitItem::ControllaDita:
            return asked("Inserisci il numero massimo di dita da usare per ciascun accordo",
                         settings.MaxFingers);
        case LimitItem::NumMinCorde:
            return asked("Inserisci il numero minimo di corde da premere per ciascun accordo",
                         settings.MinPressedStrings);
        case LimitItem::NumMaxCordeDaPremere:
            return asked("Inserisci il numero massimo di corde da premere per ciascun accordo",
                         settings.MaxPressedStrings);
        case LimitItem::NumMacCorPremCons:
            return asked("Inserisci il numero massimo di corde che suonano consecutivamente",
                         settings.MinConsecutiveStrings);
        case LimitItem::FiltraCorde:
            // The filter is shown as the text it is stored as, so it skips the number formatting
            // of the other items.
            return {"definisci il filtro (1 suona, 0 muta)", "", settings.StringFilter};
        case LimitItem::TastiEstrazione:
            return {"numero tasti", "", std::to_string(settings.ExtraSpan)};
    }
    return {};
}

}  // namespace

std::optional<InputPrompt> ClickLimitItem(SearchSettings& settings, LimitItem item) {
    if (bool* mark = CheckMarkOf(settings, item)) {
        *mark = !*mark;
        // Switching a limit off asks nothing and leaves its stored number alone, so the next click
        // that switches it on offers the same number again.
        if (!*mark)
            return std::nullopt;
    }
    return QuestionFor(settings, item);
}

void ApplyLimitAnswer(SearchSettings& settings, LimitItem item,
                      const std::optional<std::string>& answer) {
    // No answer leaves the setting as it was, but a mark that the click has already switched on
    // stays on.
    if (!answer)
        return;
    // The filter has to be split off before the last branch, which dereferences LimitOf without a
    // test and would meet null here.
    if (item == LimitItem::FiltraCorde) {
        settings.StringFilter = *answer;
    } else if (item == LimitItem::ControllaDita) {
        // Text that is not a whole number keeps the old finger limit.
        if (IsWholeNumber(*answer))
            settings.MaxFingers = SettingValue(*answer);
    } else {
        *LimitOf(settings, item) = SettingValue(*answer);
    }
}

}  // namespace velmo
