#include "core/chord_symbol.h"

namespace velmo {

namespace {

// The mask being consumed by the namer, with the tests it is asked.
class MaskReader {
public:
    explicit MaskReader(IntervalMask mask) : mask_(mask) {}

    bool has(IntervalMask bits) const { return (mask_ & bits) == bits; }
    bool hasAnyOf(IntervalMask bits) const { return (mask_ & bits) != 0; }
    // Tests for all of `bits` and removes them when present.
    bool take(IntervalMask bits) {
        if (!has(bits))
            return false;
        mask_ &= ~bits;
        return true;
    }

private:
    IntervalMask mask_;
};

struct Body {
    IntervalMask bits;
    const char* suffix;
    bool seventh;
};

// Triads and seventh-chord bodies, tried in this order.
constexpr Body kBodies[] = {
    {masks::kMajorTriad, "", false},
    {masks::kMinorTriad, "m", false},
    {masks::kAugmentedTriad, "aug", false},
    {masks::kDiminishedSeventh, "\xB0", true},
    {masks::kHalfDiminishedSeventh, "\xF8", true},
    {masks::kDiminishedTriad, "m5b", false},
};

struct Extension {
    IntervalMask bits;
    const char* text;
};

// Extensions that consume a minor seventh together with their ninth.
constexpr Extension kCompoundExtensions[] = {
    {masks::kThirteenthSet, "13/"},
    {masks::kEleventhSet, "11/"},
    {1026, "9b/"},
    {1028, "9/"},
    {1032, "9#/"},
};

// The parts of a chord a symbol can settle, so that no default is added.
constexpr unsigned kFifthPart = 1;
constexpr unsigned kThirdPart = 2;
constexpr unsigned kSeventhPart = 4;
constexpr unsigned kAllParts = kFifthPart | kThirdPart | kSeventhPart;

constexpr char kDiminishedSeventhToken[] = {'\xB0', '7', '\0'};  // "\xB07" would be one escape

struct SymbolToken {
    std::string_view spelling;
    std::string_view otherSpelling;  // empty when there is one spelling only
    IntervalMask bits;
    bool impliesSeventh;  // adds the minor seventh while no seventh is settled
    unsigned settles;
};

// The tokens in the order they are looked for: a longer token before its
// substrings ("add9b" before "9b" before "9", "maj7" before "7").
constexpr SymbolToken kSymbolTokens[] = {
    {kDiminishedSeventhToken, "\xB0", masks::kDiminishedSeventh, false, kAllParts},
    {"\xF8", "", masks::kHalfDiminishedSeventh, false, kAllParts},
    {"aug", "", masks::kAugmentedTriad, false, kFifthPart | kThirdPart},
    {"maj7", "", 2048, false, kSeventhPart},
    {"7", "", 1024, false, kSeventhPart},
    {"add9b", "add2b", 2, false, 0},
    {"add9#", "add2#", 8, false, 0},
    {"add9", "add2", 4, false, 0},
    {"9b", "2b", 2, true, 0},
    {"9#", "2#", 8, true, 0},
    {"9", "2", 4, true, 0},
    {"min", "m", 8, false, kThirdPart},
    {"M", "", masks::kMajorTriad, false, kFifthPart | kThirdPart},
    {"4b", "", 16, false, 0},
    {"4#", "", 64, false, 0},
    {"4", "", 32, false, 0},
    {"11b", "", 16, true, 0},
    {"11#", "", 64, true, 0},
    {"11", "", 32, true, 0},
    {"5b", "", 64, false, kFifthPart},
    {"5#", "", 256, false, kFifthPart},
    {"6b", "", 256, false, 0},
    {"6#", "", 1024, false, 0},
    {"6", "", 512, false, 0},
    {"13b", "", 256, true, 0},
    {"13#", "", 1024, false, 0},
    {"13", "", 512, true, 0},
    // A second seventh symbol left in the text.
    {"maj7", "", 2048, false, 0},
    {"7", "", 1024, false, 0},
};

}  // namespace

std::string ChordSuffix(std::string_view formula) {
    if (formula.empty())
        return {};
    MaskReader mask(MaskFromIntervals(formula));
    std::string suffix;
    bool fifthSeen = false;
    bool seventhSeen = false;
    bool slashJoined = false;

    if (!mask.hasAnyOf(masks::kAnyThird))
        suffix = "sus";
    if (!mask.hasAnyOf(masks::kAnyFifth))
        suffix = "no5 " + suffix;

    for (const Body& body : kBodies) {
        if (mask.take(body.bits)) {
            suffix = body.suffix;
            fifthSeen = true;
            seventhSeen = seventhSeen || body.seventh;
        }
    }

    mask.take(masks::kRootMajorThird);
    if (mask.take(masks::kRootMinorThird))
        suffix = "m" + suffix;
    if (mask.take(128))
        fifthSeen = true;

    auto append = [&](const char* text) {
        suffix += text;
        slashJoined = true;
    };
    for (const Extension& extension : kCompoundExtensions) {
        if (mask.take(extension.bits))
            append(extension.text);
    }
    if (mask.take(64)) {
        append(fifthSeen ? "4#/" : "5b/");
        fifthSeen = true;
    }
    if (mask.take(256)) {
        append(fifthSeen ? "6b/" : "5#/");
        fifthSeen = true;
    }
    if (mask.take(1024)) {
        append("7/");
        seventhSeen = true;
    }
    if (mask.take(2048)) {
        append("maj7/");
        seventhSeen = true;
    }
    if (mask.take(2))
        append(seventhSeen ? "9b/" : "add9b/");
    if (mask.take(4))
        append(seventhSeen ? "9/" : "add9/");
    if (mask.take(8))
        append(seventhSeen ? "9#/" : "add9#/");
    if (mask.take(16))
        append("4b/");
    if (mask.take(32))
        append("4/");
    if (mask.take(512))
        append("6/");

    if (slashJoined)
        suffix.pop_back();
    return suffix;
}

int FindAndRemove(std::string& text, std::string_view token) {
    if (token.empty())
        return 0;
    std::size_t at = text.find(token);
    if (at == std::string::npos)
        return 0;
    text.erase(at, token.size());
    return int(at) + 1;
}

IntervalMask ParseChordSymbol(std::string& symbol) {
    IntervalMask mask = 1;
    unsigned open = kAllParts;
    for (const SymbolToken& token : kSymbolTokens) {
        // Both spellings are looked for (and removed), the first one first.
        bool found = FindAndRemove(symbol, token.spelling) > 0;
        if (!token.otherSpelling.empty() && FindAndRemove(symbol, token.otherSpelling) > 0) {
            found = true;
        }
        if (!found)
            continue;
        mask |= token.bits;
        if (token.impliesSeventh && (open & kSeventhPart))
            mask |= 1024;
        open &= ~token.settles;
    }
    // The default fifth and third, unless the symbol settled them or says
    // "no 5" or "sus"; those words are looked for only while the part is open.
    if ((open & kFifthPart) && FindAndRemove(symbol, "no 5") == 0)
        mask |= 128;
    if ((open & kThirdPart) && FindAndRemove(symbol, "sus") == 0)
        mask |= 16;
    return mask;
}

}  // namespace velmo
