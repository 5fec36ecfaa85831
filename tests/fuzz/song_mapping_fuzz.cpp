// Feeds arbitrary bytes as a song text: it is read into notes, then mapped by
// the literal search (with a step cap) and by the best way, on the standard
// tuning and on a tuning the input's first bytes choose. Every run must end
// within its steps, read nothing outside its arrays, and write a way that
// places each examined note on a string the tuning has.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/tuning.h"
#include "finder/chords/search_settings.h"
#include "finder/songs/best_way.h"
#include "finder/songs/melody_mapping.h"

namespace {

struct StepCap : velmo::RunControl {
    bool keepGoing() override { return ++steps <= 20'000; }
    long steps = 0;
};

void CheckWay(const velmo::Way& way, const velmo::Instrument& guitar) {
    for (const velmo::PlacedNote& note : way.notes) {
        if (note.string < 0 || note.string > guitar.lastString || note.fret < 0)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    velmo::Song song = velmo::ParseSong(text);
    velmo::Instrument guitar;
    // A first line of 3-character groups is tried as the tuning.
    std::size_t lineEnd = text.find('\n');
    if (lineEnd != std::string::npos && lineEnd < 48)
        velmo::ApplyTuningText(guitar, text.substr(0, lineEnd));
    velmo::MelodySettings settings;
    settings.NotesExamined = song.SongNoteCount();
    if (size > 0) {
        settings.ComeArpeggio = data[0] & 1;
        settings.ComeTapping = data[0] & 2;
        settings.Aperte = data[0] & 4;
        settings.MaxDifficulty = data[0] & 8 ? 100 : 0.4;
    }
    velmo::MappingInput input{song, guitar, settings, velmo::kAllStringsSound, std::nullopt};
    velmo::MappingEvents events;
    StepCap literalCap;
    velmo::MappingOutcome literal = velmo::MapMelody(input, events, literalCap);
    if (literal.firstWrittenWay)
        CheckWay(*literal.firstWrittenWay, guitar);
    StepCap bestCap;
    velmo::BestWayOutcome best = velmo::MapMelodyBest(input, events, bestCap);
    if (best.way)
        CheckWay(*best.way, guitar);
    return 0;
}
