/*
 * Splits a song's chords into pages and turns one page into shapes for the caller's sink. LayOut
 * derives the grid from the page size alone, and both SongPageCount and DrawSongPage go through
 * it, so counting and drawing agree as long as they are given the same width and height. The sink
 * gets the head first, then one batch of shapes per chord.
 */
#include "finder/songsheets/song_sheet_page.h"

#include <algorithm>

#include "base/text.h"
#include "finder/pages/chart_diagram.h"
#include "finder/pages/page_text.h"

namespace velmo {
namespace {

constexpr double kMargin = 0.05;     // of the page's width
constexpr double kCellRatio = 1.35;  // a chart's cell is this much taller than wide
constexpr int kBlack = 0;

// Lengths are in twips, the two text sizes in points.
struct SongPageLayout {
    double margin = 0, band = 0;  // the margin and the title's band
    double cellW = 0, cellH = 0;
    int perPage = 0;
    double titleSize = 0, bylineSize = 0;
};

SongPageLayout LayOut(double width, double height) {
    SongPageLayout layout;
    layout.margin = width * kMargin;
    layout.titleSize = width / 900;
    layout.bylineSize = layout.titleSize * 0.55;
    layout.band = layout.margin + (layout.titleSize + layout.bylineSize) * kTwipsPerPoint * 1.6;
    layout.cellW = (width - 2 * layout.margin) / kSongPageColumns;
    layout.cellH = layout.cellW * kCellRatio;
    // At least one row, so perPage never falls below six and SongPageCount never divides by zero.
    // An A4 page of 11906 x 16838 twips gets cells of about 1786 x 2411, which makes 6 rows and 36
    // charts.
    int rows = std::max(1, int((height - layout.band - layout.margin) / layout.cellH));
    layout.perPage = rows * kSongPageColumns;
    return layout;
}

PictureShape Centred(double x, double y, std::string text, double size, bool bold) {
    return {PictureShape::Kind::Text, x, y, 0, 0, kBlack, std::move(text), size, bold, true};
}

}  // namespace

SongPageTitle SongTitleOf(const SongSheet& sheet, const std::string& fallback) {
    std::string byline = sheet.subtitle;
    if (!sheet.artist.empty())
        byline += (byline.empty() ? "" : " - ") + sheet.artist;
    return {sheet.title.empty() ? fallback : sheet.title, byline};
}

int SongPageCount(const SongVoicings& voicings, double width, double height) {
    // A song without chords still gets one page for its title. At 36 to a page, 37 chords give (37
    // + 35) / 36 = 2.
    int chords = std::max(int(voicings.chords.size()), 1);
    int perPage = LayOut(width, height).perPage;
    return (chords + perPage - 1) / perPage;
}

void DrawSongPage(const SongPageTitle& title, const SongVoicings& voicings, int page, int fretSpan,
                  const Instrument& instrument, double width, double height,
                  const TextMetrics& metrics,
                  const std::function<void(const std::vector<PictureShape>&)>& sink) {
    SongPageLayout layout = LayOut(width, height);
    double titleSize = layout.titleSize;
    // Shrinks by tenths until the title fits between the margins, or stops once the size is 1 or
    // less.
    while (titleSize > 1 &&
           PageTextWidth(metrics, title.title, titleSize, true) > width - 2 * layout.margin)
        titleSize *= 0.9;
    std::vector<PictureShape> head = {
        Centred(width / 2, layout.margin, title.title, titleSize, true)};
    if (!title.byline.empty()) {
        double below = layout.margin + PageTextHeight(metrics, title.title, titleSize, true);
        head.push_back(Centred(width / 2, below, title.byline, layout.bylineSize, false));
    }
    sink(head);
    // Pages count from 0; one past the last chord draws only the head.
    int first = page * layout.perPage;
    int last = std::min(int(voicings.chords.size()), first + layout.perPage);
    for (int k = first; k < last; ++k) {
        const SongChordVoicing& voicing = voicings.chords[std::size_t(k)];
        int cell = k - first;
        double x0 = layout.margin + (cell % kSongPageColumns) * layout.cellW;
        double y0 = layout.band + (cell / kSongPageColumns) * layout.cellH;
        // Without a voicing the entry is the padded name alone, with no fret list after it.
        std::string entry = voicing.playable() ? voicing.entry() : PadRight(voicing.name, 15);
        std::optional<std::vector<int>> fingers;
        if (!voicing.definedFingers.empty())
            fingers = voicing.definedFingers;
        sink(ChartDiagram(entry, x0, y0, layout.cellW, layout.cellH, fretSpan, instrument, metrics,
                          fingers));
    }
}

}  // namespace velmo
