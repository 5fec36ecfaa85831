/*
 * Lays a song text out in quarter notes instead of playing it. ReadSongTimeline walks the tokens
 * and counts the notes, while TimelineBuilder keeps the current time and collects groups and bar
 * lines. The bars are worked out last, when the song's length is known.
 */
#include "midi/song_timeline.h"

#include <algorithm>
#include <string>

namespace velmo {

namespace {

constexpr std::string_view kRepeatPrevious = "p 000";
constexpr int kKindBarLine = 15;

bool IsNoteToken(std::string_view token) {
    return kSongNoteLetters.find(token[0]) != std::string_view::npos;
}

// `now_` is where the next group or rest starts. Call finish() once and last: it moves the
// timeline out.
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

    SongTimeline finish(std::string_view text) {
        timeline_.lengthQuarters = now_;
        timeline_.metre = SongMetre(text);
        timeline_.barStarts.push_back(0);
        // Without bar lines, 10 quarters in 4/4 give bars at 0, 4 and 8. The small tolerance keeps
        // rounding from adding an empty bar at the song's end.
        if (barLines_.empty()) {
            for (double at = timeline_.barQuarters(); at < now_ - 1e-9;
                 at += timeline_.barQuarters())
                timeline_.barStarts.push_back(at);
        }
        // Bar lines at the start, at the end or repeated at the same time open no bar: lines at 0,
        // 4, 4 and 8 in a song of 8 quarters leave bars at 0 and 4.
        for (double at : barLines_) {
            if (at > timeline_.barStarts.back() + 1e-9 && at < now_ - 1e-9)
                timeline_.barStarts.push_back(at);
        }
        return std::move(timeline_);
    }

private:
    SongTimeline timeline_;
    std::vector<double> barLines_;
    double now_ = 0;
};

}  // namespace

double SongTimeline::barEnd(int bar) const {
    // Bars count from 1, so index `bar` is already the next bar's start.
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
            // The repeat takes a new stretch of time but keeps the first-note index of the group
            // it repeats, and adds nothing to `notesRead`.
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
                // Notes are counted even when their group has no length and is dropped, so later
                // indexes still match the text.
                notesRead += IsNoteToken(tokenAt(k));
            }
            builder.group(previous, previousFirstNote);
        } else {
            notesRead += IsNoteToken(token);  // a continuation with no group before it
        }
    }
    return builder.finish(text);
}

}  // namespace velmo
