/*
 * Lays a way out as tablature text. BlockLines gathers one part of the block, a header and one
 * line per string, and a column is added to all of them together, so an offset in the header also
 * holds on the string lines. AppendWayBlock feeds it the notes and the bar lines due after them,
 * moves the part to the text when it is full, and moves the remainder at the end.
 */
#include "finder/songs/way_writer.h"

#include <algorithm>
#include <cstddef>

#include "base/text.h"

namespace velmo {

namespace {

constexpr std::size_t kBlockWidth = 75;  // the header is wrapped past this
constexpr std::size_t kRuleLength = 38;

// A number right-aligned in three characters (a wider number shown whole).
std::string ThreeWide(int number) {
    std::string text = std::to_string(number);
    return text.size() >= 3 ? text : std::string(3 - text.size(), ' ') + text;
}

std::string FretCell(int fret) {
    // Fret 7 gives "--7" and fret 12 gives "-12", both three characters wide.
    return (fret >= 0 && fret <= 9 ? "--" : "-") + std::to_string(fret);
}

void ReplaceLastColumn(std::string& line, const std::string& cell) {
    // The line has to hold at least one column already, which addNote makes sure of by testing the
    // header.
    line.replace(line.size() - 3, 3, cell);
}

class BlockLines {
public:
    explicit BlockLines(int lastString) : strings_(std::size_t(lastString) + 1) {}

    void addNote(const PlacedNote& note) {
        // A joined note that comes first in a new part has no column to share there, so it opens
        // one.
        bool ownColumn = !note.joined || header_.empty();
        pendingColumns_.push_back(ownColumn ? header_.size() : header_.size() - 3);
        if (ownColumn) {
            header_ += note.windowLow != 0 ? ThreeWide(note.windowLow) : "   ";
            for (std::size_t t = 0; t < strings_.size(); ++t)
                strings_[t] += int(t) == note.string ? FretCell(note.fret) : "---";
        } else {
            // Notes that sound together share one column.
            if (note.windowLow != 0)
                ReplaceLastColumn(header_, ThreeWide(note.windowLow));
            ReplaceLastColumn(strings_[note.string], FretCell(note.fret));
        }
    }

    void addBar(const std::string& number) {
        header_ += number;
        for (std::string& line : strings_)
            line += "-|-";
    }

    // Twenty-five columns make 75 characters and still fit; the twenty-sixth makes 78. The test
    // comes after a note's bar lines, so these stay on the same part as the note.
    bool full() const { return header_.size() > kBlockWidth; }

    void moveTo(std::string& text, std::vector<WayColumn>* columns) {
        // Line ends are counted before the header is added, so the count is the header's own line
        // index. Later it would be too high.
        if (columns) {
            int line = int(std::count(text.begin(), text.end(), '\n'));
            for (std::size_t column : pendingColumns_)
                columns->push_back({line, column, int(strings_.size()) + 1});
        }
        pendingColumns_.clear();
        text += header_ + kLineEnd;
        header_.clear();
        for (std::string& line : strings_) {
            text += line + kLineEnd;
            line.clear();
        }
    }

private:
    std::string header_;
    std::vector<std::string> strings_;
    std::vector<std::size_t> pendingColumns_;  // of the notes not yet moved to the text
};

}  // namespace

void AppendWayBlock(std::string& text, const Way& way, const Song& song, int lastString,
                    std::vector<WayColumn>* columns) {
    text += std::string(kRuleLength, kDegreeSign) + kLineEnd;
    text += DecimalText(way.average) + kLineEnd;
    BlockLines lines(lastString);
    const std::vector<int>& bars = song.BarEnds;
    // Bar ends up to and including the first note are passed over.
    auto bar = std::find_if(bars.begin(), bars.end(), [&](int end) { return end > way.firstNote; });
    for (std::size_t n = 0; n < way.notes.size(); ++n) {
        int k = way.firstNote + int(n);
        lines.addNote(way.notes[n]);
        if (bar != bars.end() && *bar == k && k > 0) {
            // The number is that of the note just written, counted from 1: k = 7 shows 8.
            lines.addBar(ThreeWide(k + 1));
            ++bar;
            // Further ends at the same note still get a bar each, with a blank header.
            for (; bar != bars.end() && *bar <= k; ++bar)
                lines.addBar("   ");
        }
        if (lines.full())
            lines.moveTo(text, columns);
    }
    lines.moveTo(text, columns);
}

}  // namespace velmo
