// The chord finder's search settings and menu check marks, with the values the
// finder window sets when it loads. Members carry the names the finder's menus
// and the chord-options dialog use, so a window maps its controls one to one.
#pragma once

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include "core/intervals.h"

namespace velmo {

inline constexpr const char* kAllStringsSound = "111111111111111";

// Only the block at the end is stored in the settings file; the other
// fields start at these values whenever the finder loads.
struct SearchSettings {
    int NotesPerString = 1;         // 1 runs the chord search; more runs the scale search
    int FretSpan = 3;               // frets a position may cover, minus 1
    int ExtraSpan = 10;             // how far beyond FretSpan a position may still be cut
    int MaxFingers = 4;             // checked by ControllaDita
    int MinPressedStrings = 4;      // checked by NumMinCorde
    int MaxPressedStrings = 6;      // checked by NumMaxCordeDaPremere
    int MinConsecutiveStrings = 4;  // checked by NumMacCorPremCons
    int MinVoicingTones = 4;        // fewest distinct pitch classes sounding
    int MaxVoicingTones = 6;        // most distinct pitch classes sounding
    std::string StringFilter = kAllStringsSound;  // string 0 first; '0' must not sound
    IntervalMask VoicingMask = 128;               // the Masck items that are on
    // The pitch class every listed position sounds lowest (a slash chord's
    // bass); -1 lists any bass the other settings allow.
    int Basso = -1;
    // The hand search (PosizioniDellaMano) lists no position harder than this
    // (playability.h).
    int DifficoltaMassima = 18;

    // Check marks.
    bool estratti = true;                   // cut positions that are too wide into fret windows
    bool Spezzati = true;                   // allow muted strings between sounding ones
    bool PlettrabiliFunky = false;          // require a strummable position
    bool Apert = false;                     // open strings allowed whatever the window
    bool Rivolti = false;                   // allow a bass other than the root
    bool Pizzicati = false;                 // bass plus three adjacent higher strings
    bool DropDue = false;                   // drop-2 voicings only
    bool MascheraAttiva = false;            // the Masck tones count as present
    bool ToniPerVoicing = false;            // the sounding tones must be exactly the Masck tones
    bool EscludiAutomaticamenteLaV = true;  // root, fifth and tensions' companions optional
    bool InTutteLeTonalita = false;         // repeat the search in all twelve keys
    bool PulisciListaAccordi = true;        // empty the results before a search
    bool ImportaAccordi = false;            // the options dialog searches a stored list
    bool LIL = false;                       // a flag only; no rule reads it
    bool ControllaDita = true;
    bool FiltraCorde = false;
    bool NumMinCorde = true;
    bool NumMaxCordeDaPremere = false;
    bool NumMacCorPremCons = false;
    // The positions a hand holds (hand_positions.h) in place of the fret
    // windows and the rules of the sounding strings.
    bool PosizioniDellaMano = false;
    bool pallini = false;  // dots instead of degree names in the text diagrams
    // Finger numbers instead of degree names in the text diagrams (the label
    // style DisegnaDiteggiatura of the pictures).
    bool DisegnaDiteggiatura = false;

    // Stored key of section [Settings], spelled as the key: the finder reads
    // it when it loads and writes it ("1" or "0") when its menu item is
    // clicked or the guitarist preset turns it on.
    // The listed positions of each key ordered easiest first (playability.h).
    bool OrdinePerGiocabilita = false;

    // Frets 0..FretLimit() - 1 are enumerated on every string.
    int FretLimit() const { return int(std::min(12L + FretSpan, long(INT_MAX))); }
    // The widest position estratti cuts into fret windows: wider than
    // 2 * FretSpan + 2 frets is dropped before windowing, and so is wider
    // than FretSpan + ExtraSpan.
    int widestCut() const {
        return int(std::clamp(std::min(2L * FretSpan + 2, long(FretSpan) + ExtraSpan),
                              long(INT_MIN), long(INT_MAX)));
    }
    // Whether string s may sound under the string filter (missing characters allow it).
    bool stringAllowed(int s) const {
        return s >= int(StringFilter.size()) || StringFilter[s] != '0';
    }
};

// The numeric value of a typed setting (as a Basic Val), kept within a
// billion either way, so that the spans and limits computed from it (twice a
// span, a span plus its extra frets) cannot overflow.
int SettingValue(std::string_view text);

// The Start button is enabled only while the formula text is not empty.
bool CanStartSearch(const std::string& formula);

// Editing the formula text lowers MinVoicingTones to 4 when it is higher.
void FormulaEdited(SearchSettings& settings);

// The menu item ValoriDefault.
void ApplyValoriDefault(SearchSettings& settings);

// A Masck menu item toggles one tone of VoicingMask.
void ToggleVoicingTone(SearchSettings& settings, int semitone);

}  // namespace velmo
