// Builds a song from arbitrary bytes (notes, chords, rests, bar lines and
// lengths), maps it by the best way and writes its tablature as MusicXML:
// the document must be well-formed XML with one note element per song note.
#include <QXmlStreamReader>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "finder/chords/search_settings.h"
#include "finder/songs/best_way.h"
#include "finder/songs/way_score.h"
#include "platform/musicxml_writer.h"

namespace {

struct StepCap : velmo::RunControl {
    bool keepGoing() override { return ++steps <= 20'000; }
    long steps = 0;
};

// Five bytes make one token: a letter, a separator ("a" joins the note to
// the one before), an octave digit and a length code.
std::string SongOf(const std::uint8_t* data, std::size_t size) {
    static const char letters[] = "cCdDefFgGaAbp\\";
    static const char* lengths[] = {"01", "02", "04", "08", "16", "03", "06", "12", "00", "99"};
    std::string text;
    for (std::size_t i = 0; i + 2 < size && text.size() < 5 * 200; i += 3) {
        text += letters[data[i] % (sizeof letters - 1)];
        text += data[i + 1] & 1 ? 'a' : (data[i + 1] & 2 ? '.' : ' ');
        text += char('0' + data[i + 1] / 4 % 10);
        text += lengths[data[i + 2] % 10];
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velmo::Song song = velmo::ParseSong(SongOf(data, size));
    velmo::Instrument guitar;
    velmo::MelodySettings settings;
    settings.NotesExamined = song.SongNoteCount();
    settings.MaxDifficulty = 100;
    velmo::MappingInput input{song, guitar, settings, velmo::kAllStringsSound, std::nullopt};
    velmo::MappingEvents events;
    StepCap run;
    velmo::BestWayOutcome best = velmo::MapMelodyBest(input, events, run);
    if (!best.way)
        return 0;
    velmo::TabScore score = velmo::BuildTabScore(song, *best.way, guitar);
    QByteArray document = velmo::MusicXmlDocument(score);
    QXmlStreamReader reader(document);
    long notes = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"note")
            ++notes;
    }
    if (reader.hasError())
        std::abort();
    long rests = 0;
    for (const velmo::ScoreMeasure& measure : score.measures) {
        for (const velmo::ScoreNote& note : measure.notes)
            rests += note.rest ? 1 : 0;
    }
    if (notes - rests != long(best.way->notes.size()))
        std::abort();
    return 0;
}
