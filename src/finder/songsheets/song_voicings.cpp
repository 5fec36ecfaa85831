/*
 * Turns the chords of a sheet into one voicing per distinct chord, picked so that the hand moves
 * little through the song. A SongVoicings record is filled in steps: ListSongChords names the
 * chords after transposition and capo, FindSongPositions adds their positions, and ChooseVoicings
 * picks among them. They must run in that order, as SongVoicingsOf does, because each step reads
 * what the one before left. The record's sequence holds indices into its chords, so the chords
 * must not be reordered between steps.
 */
#include "finder/songsheets/song_voicings.h"

#include <algorithm>
#include <array>
#include <climits>
#include <tuple>

#include "base/text.h"
#include "finder/chords/chord_positions.h"
#include "finder/chords/finger_numbers.h"
#include "finder/chords/fingering.h"

namespace velmo {
namespace {

// Width of the name column that opens an entry; the fret list follows it. FindSongPositions cuts
// entries at this width to put another name in front.
constexpr std::size_t kNameWidth = 15;
// A moved note keeps the accidental it was written with; a natural note
// takes the spelling guitarists' chord names use most.
constexpr std::array<const char*, 12> kSharpNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                     "F#", "G",  "G#", "A",  "A#", "B"};
constexpr std::array<const char*, 12> kFlatNames = {"C",  "Db", "D",  "Eb", "E",  "F",
                                                    "Gb", "G",  "Ab", "A",  "Bb", "B"};
constexpr std::array<const char*, 12> kCommonNames = {"C",  "C#", "D",  "Eb", "E",  "F",
                                                      "F#", "G",  "Ab", "A",  "Bb", "B"};
// Semitones above C of the letters A..G.
constexpr std::array<int, 7> kLetterPitch = {9, 11, 0, 2, 4, 5, 7};

// The length of the note name at the start of `text` (a letter, then "#"
// or "b" or nothing), 0 when it starts with none; `pitch` gets its pitch class.
std::size_t NoteAt(std::string_view text, int& pitch) {
    if (text.empty() || text[0] < 'A' || text[0] > 'G')
        return 0;
    pitch = kLetterPitch[std::size_t(text[0] - 'A')];
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        // A flat adds 11 instead of taking 1 away, so the pitch stays in 0..11: "Cb" is (0 + 11) %
        // 12 = 11.
        pitch = (pitch + (text[1] == '#' ? 1 : 11)) % 12;
        return 2;
    }
    return 1;
}

// Picks the table by the accidental of the note as written: "Bb" (10) moved by 3 is 13 % 12 = 1,
// "Db", while a natural "A" (9) moved by 1 becomes "Bb" from the common names.
std::string MovedNote(std::string_view note, int pitch, int semitones) {
    // The remainder of a negative number is negative in C++, hence the second step: C moved by -1
    // gives -1, then 11, "B".
    int moved = ((pitch + semitones) % 12 + 12) % 12;
    char accidental = note.size() == 2 ? note[1] : ' ';
    const auto& names = accidental == 'b'   ? kFlatNames
                        : accidental == '#' ? kSharpNames
                                            : kCommonNames;
    return names[std::size_t(moved)];
}

// The entry of a fret list, lowest string first ("X" muted).
std::string EntryOf(const std::string& name, const std::vector<int>& lowestFirst) {
    std::string list;
    for (int fret : lowestFirst)
        list += (list.empty() ? "" : " ") + (fret < 0 ? std::string("X") : std::to_string(fret));
    // For "Am" with frets -1 0 2 2 1 0 this gives the padded name and then "[X 0 2 2 1 0]".
    return PadRight(name, kNameWidth) + "[" + list + "]";
}

// Matches the name exactly as written. The pointer leads into the sheet's own list, so it is valid
// only while that list is unchanged; null when the song does not define the chord.
const ChordDefinition* DefinitionOf(const SongSheet& sheet, const std::string& name) {
    const ChordDefinition* found = nullptr;
    for (const ChordDefinition& definition : sheet.definitions) {
        if (definition.name == name)
            found = &definition;  // a later definition replaces an earlier one
    }
    return found;
}

// The positions a chord may take, as the path weighs them.
struct Candidates {
    // Runs parallel to index. A position's place here can differ from its place in the chord's own
    // list, because some positions are left out.
    std::vector<PathPosition> positions;
    std::vector<int> index;  // each one's index in the chord's positions
};

// `pinned` maps a chord's index to the index of the position it must keep. A pinned chord gets
// that position as its sole candidate, or none if it cannot be read.
std::vector<Candidates> CandidatesOf(const SongVoicings& voicings, const Instrument& instrument,
                                     const std::map<int, int>& pinned) {
    std::vector<Candidates> candidates(voicings.chords.size());
    for (std::size_t d = 0; d < voicings.chords.size(); ++d) {
        const std::vector<std::string>& positions = voicings.chords[d].positions;
        auto pin = pinned.find(int(d));
        // A pin outside the chord's list is ignored, and the chord stays free to take its other
        // positions.
        bool held = pin != pinned.end() && pin->second >= 0 && pin->second < int(positions.size());
        for (int p = 0; p < int(positions.size()); ++p) {
            if (held && p != pin->second)
                continue;
            if (std::optional<PathPosition> position = ReadPathPosition(
                    positions[std::size_t(p)], instrument, voicings.chords[d].chord.bass)) {
                candidates[d].positions.push_back(std::move(*position));
                candidates[d].index.push_back(p);
            }
        }
    }
    return candidates;
}

// The chords played one after another, each change once per time it happens.
std::vector<int> Changes(const std::vector<int>& sequence,
                         const std::vector<Candidates>& candidates) {
    std::vector<int> played;
    for (int chord : sequence) {
        // Chords without candidates are dropped, and repeats are judged after that: with X lacking
        // positions, Am X Am D is played as Am D.
        if (!candidates[std::size_t(chord)].positions.empty() &&
            (played.empty() || played.back() != chord))
            played.push_back(chord);
    }
    return played;
}

// Prices one chord's candidate against the present choice of the others. It keeps a reference to
// the candidates, which must outlive it and stay unchanged.
class SongCost {
public:
    SongCost(const std::vector<int>& played, const std::vector<Candidates>& candidates,
             const PathSettings& path)
        : candidates_(candidates),
          handShift_(path.FattoreSpostamentoMano),
          playabilityFactor_(path.FattoreGiocabilita),
          plays_(candidates.size(), 0) {
        for (std::size_t i = 0; i < played.size(); ++i) {
            ++plays_[std::size_t(played[i])];
            // Direction counts: C G C G gives {C, G} twice and {G, C} once. No pair joins a chord
            // to itself, since Changes drops immediate repeats.
            if (i > 0)
                ++changes_[{played[i - 1], played[i]}];
        }
    }

    // The movement of every change to or from `chord` at its candidate `q`,
    // and its difficulty each time it is played, as the path weighs them.
    long around(int chord, int q, const std::vector<int>& choice) const {
        // A chord played 3 times with factor 2 and playability 4 costs 3 * 2 * 4 = 24 before
        // movement is added.
        long cost = long(plays_[std::size_t(chord)]) * playabilityFactor_ *
                    candidates_[std::size_t(chord)].positions[std::size_t(q)].playability;
        for (const auto& [change, times] : changes_) {
            auto [from, to] = change;
            // The chord stands on only one side of a change, so its own entry in `choice` is never
            // read here and `q` can be tried without storing it first.
            if (from == chord)
                cost += times * step(chord, q, to, choice[std::size_t(to)]);
            else if (to == chord)
                cost += times * step(from, choice[std::size_t(from)], chord, q);
        }
        return cost;
    }

private:
    int step(int from, int p, int to, int q) const {
        return StepCost(candidates_[std::size_t(from)].positions[std::size_t(p)],
                        candidates_[std::size_t(to)].positions[std::size_t(q)], handShift_);
    }

    const std::vector<Candidates>& candidates_;
    int handShift_;
    int playabilityFactor_;
    std::vector<int> plays_;  // how often each chord is played after a change
    std::map<std::pair<int, int>, int> changes_;
};

// Each chord at the candidate the path chose for it most often (the
// earliest of equal counts).
std::vector<int> MostChosen(const std::vector<int>& played, const SmoothPath& path,
                            std::size_t chords) {
    std::vector<std::map<int, int>> counts(chords);
    // path.chosen runs parallel to `played`; its values are candidate numbers, not indices into
    // the chord's positions.
    for (std::size_t i = 0; i < played.size(); ++i)
        ++counts[std::size_t(played[i])][path.chosen[i]];
    std::vector<int> choice(chords, 0);
    for (std::size_t d = 0; d < chords; ++d) {
        int most = 0;
        for (const auto& [q, times] : counts[d]) {
            // The map runs through candidates in rising order, so the strict comparison keeps the
            // lower one on a tie: 2 and 5 chosen twice each give 2.
            if (times > most) {
                most = times;
                choice[d] = q;
            }
        }
    }
    return choice;
}

}  // namespace

// A capo in the shift overrides the song's, even when it is 0, which means playing without one.
int PlayedCapo(const SongSheet& sheet, const SongShift& shift) {
    return shift.capo.value_or(sheet.capo.value_or(0));
}

// Moving the capo down means fretting higher shapes for the same sound. A "G" written for capo 2
// and played with capo 0 is shifted by 2 + 0 - 0 extra semitones, to "A". Without a capo in the
// shift the two capo terms cancel.
int PlayedShift(const SongSheet& sheet, const SheetChord& chord, const SongShift& shift) {
    return chord.transpose + shift.transpose + sheet.capo.value_or(0) - PlayedCapo(sheet, shift);
}

std::string PlayedName(const SongSheet& sheet, const SheetChord& chord, const SongShift& shift) {
    return TransposedSymbol(chord.symbol, PlayedShift(sheet, chord, shift));
}

// Moves the root and a bass note after the last slash, leaving the rest as written: "Am7/G" up 2
// becomes "Bm7/A".
std::string TransposedSymbol(std::string_view symbol, int semitones) {
    int root = 0;
    std::size_t rootLength = NoteAt(symbol, root);
    // Whole octaves return early to keep the spelling; going through MovedNote would turn "E#"
    // into "F".
    if (rootLength == 0 || semitones % 12 == 0)
        return std::string(symbol);
    std::string moved = MovedNote(symbol.substr(0, rootLength), root, semitones);
    std::string_view rest = symbol.substr(rootLength);
    std::size_t slash = rest.rfind('/');
    int bass = 0;
    if (slash != std::string_view::npos) {
        std::string_view after = rest.substr(slash + 1);
        std::size_t bassLength = NoteAt(after, bass);
        // The bass must be a note and fill the whole text after the slash. "C6/9" up 2 therefore
        // becomes "D6/9", with its 9 untouched, and a slash with nothing after it gains no note.
        if (bassLength > 0 && bassLength == after.size())
            return moved + std::string(rest.substr(0, slash + 1)) +
                   MovedNote(after, bass, semitones);
    }
    return moved + std::string(rest);
}

// Chords are told apart by the name they are played under, so a "G" transposed by 2 and a written
// "A" share one voicing. The first to appear settles its line and whether a definition applies.
SongVoicings ListSongChords(const SongSheet& sheet, const SongShift& shift,
                            const Instrument& instrument) {
    SongVoicings voicings;
    voicings.capo = PlayedCapo(sheet, shift);
    std::map<std::string, int> known;
    for (const SheetChord& played : sheet.chords) {
        int semitones = PlayedShift(sheet, played, shift);
        std::string name = TransposedSymbol(played.symbol, semitones);
        // The index offered is the one the new voicing will get when it is appended at the end of
        // this pass.
        auto [at, isNew] = known.try_emplace(name, int(voicings.chords.size()));
        voicings.sequence.push_back(at->second);
        if (!isNew)
            continue;
        SongChordVoicing voicing;
        voicing.name = name;
        voicing.line = played.line;
        // A definition names the chord as written, so it holds while the chord is not moved.
        const ChordDefinition* definition =
            semitones % 12 == 0 ? DefinitionOf(sheet, played.symbol) : nullptr;
        // A definition for another number of strings is passed over and the chord is read from its
        // name instead.
        if (definition && int(definition->frets.size()) == instrument.stringCount()) {
            voicing.status = VoicingStatus::Defined;
            voicing.positions = {EntryOf(name, definition->frets)};
            voicing.chosen = 0;
            // The sheet lists fingers from the lowest string; definedFingers runs from the
            // highest.
            voicing.definedFingers.assign(definition->fingers.rbegin(), definition->fingers.rend());
        } else {
            // A readable chord starts as NoPosition and keeps that status until FindSongPositions
            // finds something for it.
            voicing.status = ReadChordSymbol(name, voicing.chord) ? VoicingStatus::NoPosition
                                                                  : VoicingStatus::Unknown;
        }
        voicings.chords.push_back(std::move(voicing));
    }
    return voicings;
}

// Fills in positions for chords read from their names. Defined chords keep the position the song
// gave them, and unknown ones have nothing to search with.
void FindSongPositions(SongVoicings& voicings, const Instrument& instrument,
                       const ChordSearchSettings& search, RunControl& run) {
    std::map<std::tuple<int, std::string, int>, PositionList> found;
    for (SongChordVoicing& voicing : voicings.chords) {
        if (voicing.status == VoicingStatus::Defined || voicing.status == VoicingStatus::Unknown)
            continue;
        const PathChord& chord = voicing.chord;
        // Names that read to the same root, formula and bass share one search.
        auto [at, isNew] = found.try_emplace({chord.root, chord.formula, chord.bass});
        if (isNew) {
            FoundPositions positions =
                SlashChordPositions(instrument, search(chord.formula), chord.caption, chord.formula,
                                    chord.root, chord.bass, run);
            // The chord being searched and those after it keep the state they had, so NoPosition
            // does not prove that none exists once `stopped` is set.
            if (positions.stopped) {
                voicings.stopped = true;
                return;
            }
            at->second = std::move(positions.entries);
        }
        voicing.positions.clear();
        // A shared search carries one caption, so the name column is replaced with this chord's
        // own name. Entries must be at least kNameWidth long, or substr throws.
        for (const std::string& entry : at->second)
            voicing.positions.push_back(PadRight(voicing.name, kNameWidth) +
                                        entry.substr(kNameWidth));
        voicing.status =
            voicing.positions.empty() ? VoicingStatus::NoPosition : VoicingStatus::Chosen;
        // The first position stands until ChooseVoicings picks another.
        voicing.chosen = voicing.positions.empty() ? -1 : 0;
    }
}

// Starts from the smoothest path through the song, settles each chord on one candidate, then
// improves the chords one at a time. Chords without candidates keep their `chosen` as it was.
void ChooseVoicings(SongVoicings& voicings, const Instrument& instrument, const PathSettings& path,
                    const std::map<int, int>& pinned) {
    std::vector<Candidates> candidates = CandidatesOf(voicings, instrument, pinned);
    std::vector<int> played = Changes(voicings.sequence, candidates);
    if (played.empty())
        return;
    std::vector<std::vector<PathPosition>> steps;
    for (int chord : played)
        steps.push_back(candidates[std::size_t(chord)].positions);
    std::vector<int> choice = MostChosen(
        played, SmoothestPath(steps, path.FattoreSpostamentoMano, path.FattoreGiocabilita),
        voicings.chords.size());
    // The path may play a chord in two places; held at one, each chord in
    // turn takes the candidate that costs least with its neighbours.
    SongCost cost(played, candidates, path);
    // Ends because a candidate is taken only when it strictly lowers the cost of the whole song,
    // and there are finitely many choices. The result is one that no single chord can improve
    // alone; changing two together might still do better.
    for (bool changed = true; changed;) {
        changed = false;
        for (int d = 0; d < int(candidates.size()); ++d) {
            if (candidates[std::size_t(d)].positions.empty())
                continue;
            // Starting from the present choice means a tie changes nothing.
            long best = cost.around(d, choice[std::size_t(d)], choice);
            for (int q = 0; q < int(candidates[std::size_t(d)].positions.size()); ++q) {
                long around = cost.around(d, q, choice);
                if (around < best) {
                    best = around;
                    choice[std::size_t(d)] = q;
                    changed = true;
                }
            }
        }
    }
    for (std::size_t d = 0; d < voicings.chords.size(); ++d) {
        // Translates the candidate number back to the chord's own list: a chord pinned to position
        // 3 has just candidate 0, whose index is 3.
        if (!candidates[d].positions.empty())
            voicings.chords[d].chosen = candidates[d].index[std::size_t(choice[d])];
    }
}

SongVoicings SongVoicingsOf(const SongSheet& sheet, const SongShift& shift,
                            const Instrument& instrument, const ChordSearchSettings& search,
                            const PathSettings& path, RunControl& run) {
    SongVoicings voicings = ListSongChords(sheet, shift, instrument);
    FindSongPositions(voicings, instrument, search, run);
    // A stopped search leaves the list incomplete, so it is returned without weighing; callers can
    // tell by `stopped`.
    if (!voicings.stopped)
        ChooseVoicings(voicings, instrument, path);
    return voicings;
}

// Empty when the chord has no voicing or its entry cannot be read, so callers must check before
// indexing by string.
std::vector<int> VoicingFrets(const SongChordVoicing& voicing, const Instrument& instrument) {
    if (!voicing.playable())
        return {};
    return ChordEntryFrets(EntryRest(voicing.entry()), instrument.stringCount())
        .value_or(std::vector<int>{});
}

// Fingers given by the song win over computed ones. Both run from the highest string to the
// lowest.
std::vector<int> VoicingFingers(const SongChordVoicing& voicing, const Instrument& instrument) {
    if (!voicing.definedFingers.empty())
        return voicing.definedFingers;
    std::vector<int> frets = VoicingFrets(voicing, instrument);
    return frets.empty() ? frets : FingerNumbers(frets);
}

// Writes the name with its frets and fingers, or "?" for a symbol that was not understood and "-"
// for a chord without a voicing.
std::string VoicingLine(const SongChordVoicing& voicing, const Instrument& instrument) {
    if (voicing.status == VoicingStatus::Unknown)
        return voicing.name + " ?";
    if (!voicing.playable())
        return voicing.name + " -";
    std::string line = voicing.name + " " + EntryRest(voicing.entry());
    std::vector<int> fingers = VoicingFingers(voicing, instrument);
    // Walks the fingers backwards so that they are written from the lowest string.
    for (auto finger = fingers.rbegin(); finger != fingers.rend(); ++finger)
        line += " " + (*finger == 0 ? std::string("0") : FingerText(*finger));
    return line;
}

// Gives one message per distinct chord, naming the line where it first appears, because
// ListSongChords keeps only that line.
std::vector<std::string> VoicingProblems(const SongVoicings& voicings) {
    std::vector<std::string> problems;
    for (const SongChordVoicing& voicing : voicings.chords) {
        std::string line = " alla riga " + std::to_string(voicing.line);
        if (voicing.status == VoicingStatus::Unknown)
            problems.push_back("Accordo non riconosciuto: " + voicing.name + line);
        else if (voicing.status == VoicingStatus::NoPosition)
            problems.push_back("Nessuna posizione per " + voicing.name + line);
    }
    return problems;
}

}  // namespace velmo
