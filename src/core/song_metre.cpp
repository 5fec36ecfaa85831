#include "core/song_metre.h"

#include <cmath>
#include <map>
#include <vector>

#include "base/text.h"

namespace velmo {

namespace {

constexpr std::size_t kTokenLength = 5;
constexpr std::string_view kNoteLetters = "cCdDefFgGaAb";
constexpr std::string_view kRepeatPrevious = "p 000";
// Per quarter note: every duration code of the writers, dotted or not, is whole.
constexpr long kPerQuarter = 96;
constexpr int kMostBeats = 99;

long TokenLength(std::string_view token, bool dotted) {
    long code = NumericValue(token.substr(3, 2));
    if (code <= 0)
        return 0;
    return std::lround(2.0 / double(code) * (dotted ? 1.5 : 1.0) * double(kPerQuarter));
}

// The length of every bar closed by a bar line, in order.
std::vector<long> BarLengths(std::string_view text) {
    std::vector<long> bars;
    long bar = 0, open = 0, lastGroup = 0;
    bool dotted = false;
    auto closeGroup = [&] {
        bar += open;
        if (open > 0)
            lastGroup = open;
        open = 0;
    };
    for (std::size_t at = 0; at + kTokenLength <= text.size(); at += kTokenLength) {
        std::string_view token = text.substr(at, kTokenLength);
        char letter = token[0];
        bool joined = token[1] == 'a';
        if (letter == '*')
            break;
        if (joined) {
            if (open > 0 || kNoteLetters.find(letter) != std::string_view::npos)
                open = TokenLength(token, dotted);  // the group lasts as its last token
            continue;
        }
        closeGroup();
        if (letter == '\\') {
            if (bar > 0)
                bars.push_back(bar);
            bar = 0;
        } else if (token == kRepeatPrevious) {
            bar += lastGroup;
        } else if (letter == 'p') {
            bar += TokenLength(token, token[1] != ' ');
        } else if (kNoteLetters.find(letter) != std::string_view::npos) {
            dotted = token[1] != ' ';
            open = TokenLength(token, dotted);
        }
    }
    return bars;
}

// The length most bars share; on a tie the longer one (a short first bar is
// a pickup).
long CommonLength(const std::vector<long>& bars) {
    std::map<long, int> counts;
    for (long bar : bars)
        ++counts[bar];
    long common = 0;
    int most = 0;
    for (const auto& [length, count] : counts) {
        if (count >= most) {
            common = length;
            most = count;
        }
    }
    return common;
}

}  // namespace

Metre SongMetre(std::string_view songText) {
    long bar = CommonLength(BarLengths(songText));
    for (int beatType : {4, 8, 16}) {
        long beat = kPerQuarter * 4 / beatType;
        if (bar > 0 && bar % beat == 0 && bar / beat <= kMostBeats)
            return {int(bar / beat), beatType};
    }
    return {};
}

}  // namespace velmo
