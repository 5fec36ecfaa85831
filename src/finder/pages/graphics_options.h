// The graphics options dialog is a mirror of the finder's menu
// CaratteristicheGrafico: it is filled from the menu's check marks and the
// count per page, and read back into them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/number_range.h"

#include "finder/chords/chord_picture.h"
#include "finder/pages/diagram_page.h"

namespace velmo {

// The label styles in the order of the dialog's option buttons.
inline constexpr std::array<MarkerStyle, 5> kOptionStyles = {
    MarkerStyle::DisegnaNumeroTasti, MarkerStyle::DisegnaNote, MarkerStyle::DisegnaPallini,
    MarkerStyle::DisegnaDiteggiatura, MarkerStyle::DisegnaGradi};

// What the menu holds: TuttoSchermo, the count per page, the label style,
// and whether the chord diagrams are drawn as charts (DisegnaSchema).
struct GraphicsChoice {
    bool TuttoSchermo = true;
    int PerPage = 417;
    MarkerStyle style = MarkerStyle::DisegnaGradi;
    DiagramStyle diagramStyle = DiagramStyle::Classic;
};

// The dialog's controls.
struct GraphicsOptionsForm {
    bool fullScreen = false;     // TuttoSchermo
    std::string perPage;         // the count per page as typed
    int markerOption = -1;       // the option button that is on, -1 none
    bool chartDiagrams = false;  // DisegnaSchema: chord diagrams as charts
};

// The count per page the dialog takes.
std::vector<FormNumber<GraphicsOptionsForm>> GraphicsOptionsNumbers();

GraphicsOptionsForm FillGraphicsOptions(const GraphicsChoice& choice);
// A count is brought into its range (one that is not a number becomes 1: a
// page holds at least one position); with no option on, no label style is
// checked and the pictures draw degrees.
GraphicsChoice ReadGraphicsOptions(const GraphicsOptionsForm& form);

}  // namespace velmo
