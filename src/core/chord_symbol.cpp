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
    bool fifthOpen = true;
    bool thirdOpen = true;
    bool seventhOpen = true;

    auto found = [&](std::string_view token) { return FindAndRemove(symbol, token) > 0; };
    // Both tokens are looked for (and removed), the left one first.
    auto foundEither = [&](std::string_view left, std::string_view right) {
        bool leftFound = found(left);
        bool rightFound = found(right);
        return leftFound || rightFound;
    };
    // A ninth, eleventh or thirteenth implies the minor seventh unless a
    // seventh symbol has settled it.
    auto withImpliedSeventh = [&](IntervalMask bits) { return seventhOpen ? bits | 1024 : bits; };

    if (foundEither("\xB0"
                    "7",
                    "\xB0")) {
        mask |= masks::kDiminishedSeventh;
        fifthOpen = thirdOpen = seventhOpen = false;
    }
    if (found("\xF8")) {
        mask |= masks::kHalfDiminishedSeventh;
        fifthOpen = thirdOpen = seventhOpen = false;
    }
    if (found("aug")) {
        mask |= masks::kAugmentedTriad;
        fifthOpen = thirdOpen = false;
    }
    if (found("maj7")) {
        mask |= 2048;
        seventhOpen = false;
    }
    if (found("7")) {
        mask |= 1024;
        seventhOpen = false;
    }
    if (foundEither("add9b", "add2b"))
        mask |= 2;
    if (foundEither("add9#", "add2#"))
        mask |= 8;
    if (foundEither("add9", "add2"))
        mask |= 4;
    if (foundEither("9b", "2b"))
        mask |= withImpliedSeventh(2);
    if (foundEither("9#", "2#"))
        mask |= withImpliedSeventh(8);
    if (foundEither("9", "2"))
        mask |= withImpliedSeventh(4);
    if (foundEither("min", "m")) {
        mask |= 8;
        thirdOpen = false;
    }
    if (found("M")) {
        mask |= masks::kMajorTriad;
        fifthOpen = thirdOpen = false;
    }
    if (found("4b"))
        mask |= 16;
    if (found("4#"))
        mask |= 64;
    if (found("4"))
        mask |= 32;
    if (found("11b"))
        mask |= withImpliedSeventh(16);
    if (found("11#"))
        mask |= withImpliedSeventh(64);
    if (found("11"))
        mask |= withImpliedSeventh(32);
    if (found("5b")) {
        mask |= 64;
        fifthOpen = false;
    }
    if (found("5#")) {
        mask |= 256;
        fifthOpen = false;
    }
    if (found("6b"))
        mask |= 256;
    if (found("6#"))
        mask |= 1024;
    if (found("6"))
        mask |= 512;
    if (found("13b"))
        mask |= withImpliedSeventh(256);
    if (found("13#"))
        mask |= 1024;
    if (found("13"))
        mask |= withImpliedSeventh(512);
    // A second seventh symbol left in the text.
    if (found("maj7"))
        mask |= 2048;
    if (found("7"))
        mask |= 1024;
    if (fifthOpen && !found("no 5"))
        mask |= 128;
    if (thirdOpen && !found("sus"))
        mask |= 16;
    return mask;
}

}  // namespace velmo
