/*
 * Translates a message by matching it against text patterns and refilling the matched pair's text
 * in the wanted language. Parse cuts the table's texts into literals and slots, once, at first
 * use. Translated tries the pairs in order, Match takes the slots out of the message and Filled
 * writes them into the target text. Message and reason slots go back through Translated, so these
 * functions recurse into one another.
 */
#include "cli/messages/message_language.h"

#include <map>
#include <vector>

#include "base/settings_file.h"
#include "base/text.h"
#include "cli/messages/message_texts.h"

namespace velmo::cli {

namespace {

enum class SlotKind { Kept, Message, Reason };

// A piece of a message text: a literal, or a slot (number > 0).
struct Piece {
    std::string literal;
    int number = 0;
    SlotKind kind = SlotKind::Kept;
};

using Pattern = std::vector<Piece>;

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}
using Captures = std::map<int, std::string>;

// Cuts "in {1}: {t2}" into four pieces: the literal "in ", kept slot 1, the literal ": " and
// reason slot 2. A brace that opens no valid slot is copied as one character, so a slot starting
// just after it is still found.
Pattern Parse(std::string_view text) {
    Pattern pattern;
    std::string literal;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t close = text[at] == '{' ? text.find('}', at) : std::string_view::npos;
        std::string_view inside =
            close == std::string_view::npos ? "" : text.substr(at + 1, close - at - 1);
        SlotKind kind = SlotKind::Kept;
        if (!inside.empty() && (inside[0] == 'm' || inside[0] == 't')) {
            kind = inside[0] == 'm' ? SlotKind::Message : SlotKind::Reason;
            inside.remove_prefix(1);
        }
        if (!AllDigits(inside)) {
            literal += text[at++];
            continue;
        }
        if (!literal.empty())
            pattern.push_back({std::move(literal), 0, SlotKind::Kept});
        literal.clear();
        pattern.push_back({"", std::stoi(std::string(inside)), kind});
        at = close + 1;
    }
    if (!literal.empty())
        pattern.push_back({std::move(literal), 0, SlotKind::Kept});
    return pattern;
}

struct ParsedPair {
    Pattern italian;
    Pattern english;
    const Pattern& in(MessageLanguage language) const {
        return language == MessageLanguage::Italian ? italian : english;
    }
};

const std::vector<ParsedPair>& Pairs() {
    static const std::vector<ParsedPair> pairs = [] {
        std::vector<ParsedPair> parsed;
        for (const MessagePair& pair : MessagePairs())
            parsed.push_back(
                {Parse(Latin1ToUtf8(pair.italian)), Parse(Latin1ToUtf8(pair.english))});
        return parsed;
    }();
    return pairs;
}

bool Known(std::string_view message);

// Whether `text` from `at` on matches the pieces from `piece` on; fills the
// slots. A slot ends at the first place where the rest matches.
bool Match(const Pattern& pattern, std::size_t piece, std::string_view text, std::size_t at,
           Captures& captures) {
    if (piece == pattern.size())
        return at == text.size();
    const Piece& current = pattern[piece];
    if (current.number == 0) {
        return text.substr(at, current.literal.size()) == current.literal &&
               Match(pattern, piece + 1, text, at + current.literal.size(), captures);
    }
    // Tries the slot from `at` up to `end`, and captures it only once the rest has matched. Known
    // runs the whole table on a message slot, and that recursion ends only if the slot is shorter
    // than the message: a table text needs literal characters beside such a slot.
    auto fits = [&](std::size_t end) {
        std::string_view slot = text.substr(at, end - at);
        if (current.kind == SlotKind::Message && !Known(slot))
            return false;
        if (!Match(pattern, piece + 1, text, end, captures))
            return false;
        captures[current.number] = std::string(slot);
        return true;
    };
    // No literal follows to mark an end, so the last slot takes all that remains, even empty text.
    if (piece + 1 == pattern.size())
        return fits(text.size());
    const std::string& next = pattern[piece + 1].literal;
    // With "{1} (x)" and the message "a (x) (x)", the first end, 1, leaves a second " (x)" unread
    // and fails; the next, 5, gives the slot "a (x)".
    for (std::size_t end = text.find(next, at); end != std::string_view::npos;
         end = text.find(next, end + 1)) {
        if (fits(end))
            return true;
    }
    return false;
}

// Slots are looked up by number, not by position, so the two languages may order them differently.
// The kind is read from the target text, and a reason the table does not know is written
// unchanged.
std::string Filled(const Pattern& pattern, const Captures& captures, MessageLanguage language) {
    std::string text;
    for (const Piece& piece : pattern) {
        if (piece.number == 0) {
            text += piece.literal;
            continue;
        }
        auto found = captures.find(piece.number);
        std::string slot = found == captures.end() ? "" : found->second;
        text += piece.kind == SlotKind::Kept ? slot : Translated(slot, language).value_or(slot);
    }
    return text;
}

bool Known(std::string_view message) {
    return Translated(message, MessageLanguage::Italian).has_value();
}

}  // namespace

std::optional<std::string> Translated(std::string_view message, MessageLanguage language) {
    for (const ParsedPair& pair : Pairs()) {
        for (MessageLanguage from : {MessageLanguage::Italian, MessageLanguage::English}) {
            Captures captures;
            if (Match(pair.in(from), 0, message, 0, captures))
                return Filled(pair.in(language), captures, language);
        }
    }
    return std::nullopt;
}

MessageLanguage LanguageOfSettings(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return MessageLanguage::Italian;
    // The number is itself a key: with Language 2, entry "2" of [Languages] is read, and it must
    // be exactly "English" to pick English.
    long active = NumericValue(ReadIni("Active Language", "Language", file));
    if (active < 1 || active > 3)
        return MessageLanguage::Italian;
    return ReadIni("Languages", std::to_string(active), file) == "English"
               ? MessageLanguage::English
               : MessageLanguage::Italian;
}

}  // namespace velmo::cli
