#include "midi/song_timeline.h"

#include <cmath>
#include <map>
#include <string>

namespace velmo {

namespace {

constexpr std::string_view kRepeatPrevious = "p 000";
constexpr int kKindBarLine = 15;
constexpr int kMostBeatsPerBar = 16;

bool IsNoteToken(std::string_view token) {
    return kSongNoteLetters.find(token[0]) != std::string_view::npos;
}

class TimelineBuilder {
public:
    void group(std::string_view tokens, int firstNote) {
        if (tokens.empty() || kSongAlphabet.find(tokens[0]) == std::string_view::npos)
            return;
        TokenGroup read = ReadTokenGroup(tokens);
        if (read.quarters <= 0)
            return;
        timeline_.groups.push_back(
            {now_, read.quarters, read.notes, read.notes.empty() ? -1 : firstNote});
        now_ += read.quarters;
    }
    void rest(std::string_view token) { now_ += std::max(0.0, ReadTokenGroup(token).quarters); }
    void barLine() { barLines_.push_back(now_); }

    SongTimeline finish() {
        timeline_.lengthQuarters = now_;
        timeline_.barStarts.push_back(0);
        if (barLines_.empty()) {
            for (double at = kDefaultBeatsPerBar; at < now_; at += kDefaultBeatsPerBar)
                timeline_.barStarts.push_back(at);
            return std::move(timeline_);
        }
        for (double at : barLines_) {
            if (at > timeline_.barStarts.back() && at < now_)
                timeline_.barStarts.push_back(at);
        }
        timeline_.beatsPerBar = CommonestBarLength();
        return std::move(timeline_);
    }

private:
    // Bars closed by a bar line; the last bar counts when a bar line ends the song.
    int CommonestBarLength() const {
        std::map<int, int> counts;
        const std::vector<double>& starts = timeline_.barStarts;
        bool lastClosed = barLines_.back() >= now_;
        for (std::size_t i = 0; i < starts.size(); ++i) {
            if (i + 1 == starts.size() && !lastClosed)
                break;
            double end = i + 1 < starts.size() ? starts[i + 1] : now_;
            ++counts[int(std::lround(end - starts[i]))];
        }
        int best = kDefaultBeatsPerBar, bestCount = 0;
        for (auto [length, count] : counts) {
            if (count > bestCount && length >= 1 && length <= kMostBeatsPerBar) {
                best = length;
                bestCount = count;
            }
        }
        return best;
    }

    SongTimeline timeline_;
    std::vector<double> barLines_;
    double now_ = 0;
};

}  // namespace

double SongTimeline::barEnd(int bar) const {
    return bar < barCount() ? barStarts[std::size_t(bar)] : lengthQuarters;
}

SongTimeline ReadSongTimeline(std::string_view text) {
    TimelineBuilder builder;
    std::size_t tokens = text.size() / kTokenLength;
    std::string previous;
    int previousFirstNote = -1;
    int notesRead = 0;
    auto tokenAt = [&](std::size_t k) { return text.substr(k * kTokenLength, kTokenLength); };
    for (std::size_t k = 0; k < tokens;) {
        int kind = TokenKind(text, k);
        std::string_view token = tokenAt(k++);
        if (kind == kKindRest) {
            if (token == kRepeatPrevious)
                builder.group(previous, previousFirstNote);
            else
                builder.rest(token);
        } else if (kind == kKindEndOfSong) {
            break;
        } else if (kind == kKindBarLine) {
            builder.barLine();
        } else if (kind < kKindEndOfSong) {
            previous = token;
            previousFirstNote = notesRead;
            notesRead += IsNoteToken(token);
            for (; k < tokens && TokenKind(text, k) >= kKindContinuation; ++k) {
                previous += tokenAt(k);
                notesRead += IsNoteToken(tokenAt(k));
            }
            builder.group(previous, previousFirstNote);
        } else {
            notesRead += IsNoteToken(token);  // a continuation with no group before it
        }
    }
    return builder.finish();
}

}  // namespace velmo
