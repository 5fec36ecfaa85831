// A page of the diagram window: chord positions as chord diagrams (vertical
// strings, the lowest at the left) or scale positions as neck charts
// (horizontal strings, the lowest at the bottom), laid out in a grid and
// handed out one diagram at a time as drawing shapes in page units (twips).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/run_control.h"
#include "core/instrument.h"
#include "finder/chords/chord_picture.h"

namespace velmo {

// Page heights as proportions of the width: the page shown, the picture it is
// shown on (cut down to the page's proportion), and the page printed.
inline constexpr double kPreviewPageProportion = 1.4;
inline constexpr double kPicturePageProportion = 1.41;
inline constexpr double kPrintPageProportion = 1.41;

// How a chord diagram is drawn: as the diagram window always has (labels by
// the marker style), or as the charts of song sheets (finder/pages/chart_diagram.h).
enum class DiagramStyle { Classic, Chart };

// What the diagram window reads while it draws a page; none of it is stored
// in the settings file (the finder fills leftHanded from the shared
// LeftHanded).
struct DiagramSettings {
    int PerPage = 417;       // chord diagrams per page
    int FretSpan = 3;        // a chord diagram shows FretSpan + 1 fret rows
    int NotesPerString = 1;  // 1: chord diagrams; any other value: neck charts
    MarkerStyle style = MarkerStyle::DisegnaGradi;
    DiagramStyle diagramStyle = DiagramStyle::Classic;
    bool leftHanded = false;  // every diagram mirrored, as a left-handed player sees the neck
};

// Where the diagrams of a page go.
struct PageLayout {
    int pageCount = 1;
    int first = 0;  // list index of the page's first diagram
    int count = 0;  // diagrams on the page; 0 draws nothing
    int cols = 0, rows = 0;
    double cellW = 0, cellH = 0;

    // The top-left corner of the page's k-th cell.
    double cellX(int k) const;
    double cellY(int k) const;
};

// The chord diagram pages of `itemCount` entries, PerPage entries a page
// (the last page the rest).
PageLayout LayOutChordPage(int itemCount, int page, int perPage, double width, double height);
// Neck charts all go on one page.
PageLayout LayOutNeckPage(int itemCount, double width, double height);

// One entry (name in 15 characters, then its data) drawn in the cell whose
// top-left corner is (x0, y0). An entry that does not parse gives the grid
// and its name only.
std::vector<PictureShape> ChordDiagram(const std::string& entry, double x0, double y0,
                                       const PageLayout& layout, const DiagramSettings& settings,
                                       const Instrument& instrument, const TextMetrics& metrics);
std::vector<PictureShape> NeckChart(const std::string& entry, double x0, double y0,
                                    const PageLayout& layout, const DiagramSettings& settings,
                                    const Instrument& instrument, const TextMetrics& metrics);

// Whether any entry is drawn as NotesPerString asks (chord diagrams of chord
// entries, neck charts of scale entries), and what to say when none is.
bool HasDiagrams(const std::vector<std::string>& entries, const DiagramSettings& settings);
inline constexpr const char* kNoPositionsMessage = "Nessuna posizione da disegnare!";

using DiagramSink = std::function<void(const std::vector<PictureShape>& diagram)>;

// Draws page `page` of the entries on a page of width x height: each diagram
// goes to `sink`, then `run` is asked whether to go on. Chord entries are
// drawn as chord diagrams, scale entries (":" in the data) as neck charts,
// as NotesPerString asks; the others leave their cell empty.
PageLayout DrawDiagramPage(const std::vector<std::string>& entries, int page,
                           const DiagramSettings& settings, const Instrument& instrument,
                           double width, double height, const TextMetrics& metrics,
                           const DiagramSink& sink, RunControl& run);

}  // namespace velmo
