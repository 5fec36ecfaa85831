#include "midi/track_import.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "midi/midi_event.h"
#include "midi/midi_file.h"
#include "midi/song_token.h"

namespace velmo {

namespace {

constexpr const char* kBarLine = "\\ 000";
// Less than 0.06 (3/50) of a quarter note counts as no time.
constexpr std::int64_t kNoTimeNumerator = 3;
constexpr std::int64_t kNoTimeDenominator = 50;

// A code is two length digits followed by a space or a dot. The writers split it by position, so
// it must have exactly three characters.
struct Candidate {
    double quarters;  // length in quarter notes
    const char* code;
};

// In the order they are tried: on equal error the earlier one stays.
constexpr std::array<Candidate, 11> kCandidates{{
    {2.0, "01 "},
    {1.0, "02 "},
    {0.5, "04 "},
    {0.25, "08 "},
    {3.0, "01."},
    {1.5, "02."},
    {0.75, "04."},
    {0.375, "08."},
    {2.0 / 3, "03 "},
    {2.0 / 6, "06 "},
    {2.0 / 12, "12 "},
}};

void ImportEvents(ByteReader& track, EventReader& events, TrackImporter& importer,
                  MessageList& messages) {
    for (MidiEvent event; events.read(track, event, messages);) {
        // A delta is the time before its event, so it is added first, and for every kind of event,
        // since ignored events move time on too.
        importer.addDelta(event.delta);
        if (event.isNoteOn()) {
            importer.noteOn(event.data1);
        } else if (event.isNoteOff()) {
            importer.noteOff();
        } else if (event.isMeta(kMetaEndOfTrack)) {
            break;
        } else if (event.isMeta(kMetaTimeSignature) && event.metaData.size() >= 2) {
            importer.timeSignature(event.metaData[0], event.metaData[1]);
        }
        if (importer.full()) {
            messages.add(kMessageSongTooLong);
            break;
        }
    }
}

}  // namespace

// The codes are views of string literals, so they stay valid in every copied NoteValue. At a very
// small division a short candidate can round to 0 ticks; best() skips those.
NoteValues::NoteValues(int division) : division_(division) {
    for (std::size_t i = 0; i < kCandidates.size(); ++i) {
        byLength_[i] = {kCandidates[i].code, std::llround(kCandidates[i].quarters * division)};
    }
    // The relative error (ticks - length) / length falls as the length grows, so
    // the longest candidate that fits is the best; among equal lengths the one
    // earlier in the table stays.
    std::stable_sort(byLength_.begin(), byLength_.end(),
                     [](const NoteValue& a, const NoteValue& b) { return a.used > b.used; });
}

NoteValue NoteValues::best(std::int64_t ticks) const {
    if (division_ <= 0)
        return {};
    // At division 480 this catches up to 28 ticks (28 * 50 = 1400 < 1440). The used length of 0 is
    // what tells callers that no time has passed.
    if (ticks * kNoTimeDenominator < kNoTimeNumerator * division_) {
        return {"00 ", 0};
    }
    // With 500 ticks at division 480, the first candidate that fits is "02 " with 480, which
    // leaves 20 ticks to the caller.
    for (const NoteValue& value : byLength_) {
        if (value.used <= 0 || value.used > ticks)
            continue;
        // An error of a whole division or more is no fit (nor is any shorter value).
        if (ticks - value.used >= std::int64_t(division_) * value.used)
            break;
        return value;
    }
    return {};
}

// Builds and sorts the whole table for a single lookup; TrackImporter keeps its own NoteValues
// instead.
NoteValue DurationCode(std::int64_t ticks, int division) {
    return NoteValues(division).best(ticks);
}

TrackImporter::TrackImporter(int division)
    : division_(division), values_(division), barLength_(4LL * division) {}

// Clears everything that belongs to one track but leaves barLength_ alone, which carries track 1's
// time signature over to the wanted track.
void TrackImporter::startTrack() {
    pendingTicks_ = 0;
    barPosition_ = 0;
    collectedNotes_.clear();
    chordPending_ = false;
    lastNote_ = -1;
    songText_.clear();
}

void TrackImporter::addDelta(std::uint32_t ticks) {
    // Far beyond any note value (which stays below 2^34 ticks), and far from overflowing.
    constexpr std::int64_t kLimit = std::int64_t(1) << 40;
    pendingTicks_ = std::min(pendingTicks_ + ticks, kLimit);
    barPosition_ = std::min(barPosition_ + ticks, kLimit);
}

void TrackImporter::noteOn(int note) {
    if (note == lastNote_)
        return;  // the same note struck again is not written twice
    // Without a measurable gap the note simply joins those already collected. Otherwise the time
    // belongs to the pending chord or, if there is none, to a silence.
    if (values_.best(pendingTicks_).used != 0) {
        if (chordPending_) {
            flushChord();
        } else {
            emitRests();
        }
    }
    chordPending_ = true;
    collectedNotes_.push_back(note);
    lastNote_ = note;
}

void TrackImporter::noteOff() {
    // The first note-off after a measurable time ends the whole chord; the note-offs of its other
    // notes then find nothing pending.
    if (chordPending_ && values_.best(pendingTicks_).used > 0) {
        flushChord();
        chordPending_ = false;
    }
}

void TrackImporter::timeSignature(int numerator, int denominatorExponent) {
    // The denominator comes as a power of two: 6/8 arrives as 6 and 3, which at division 480 gives
    // 6 * 0.5 * 480 = 1440 ticks.
    barLength_ = std::llround(numerator * std::ldexp(4.0, -denominatorExponent) * division_);
}

void TrackImporter::barLineIf(bool due) {
    if (!due)
        return;
    songText_ += kBarLine;
    // Subtracting instead of resetting to 0 carries the time past the bar line into the new bar.
    barPosition_ -= barLength_;
}

void TrackImporter::flushChord() {
    // barPosition_ already includes this chord's time. With bars of 1920 ticks, a position of 2400
    // means the chord crosses the line, so the line goes before it; at exactly 1920 the chord
    // fills the bar and the check at the end puts the line after it.
    barLineIf(barPosition_ > barLength_);
    NoteValue value;
    if (!collectedNotes_.empty())
        value = values_.best(pendingTicks_);
    if (value.used != 0) {
        std::string_view digits = value.code.substr(0, 2);
        // Only the first note carries the dot or space of the value; the others have the chord
        // separator in that place and repeat the digits.
        AppendSongToken(songText_, collectedNotes_.front(), value.code[2], digits);
        for (std::size_t i = 1; i < collectedNotes_.size(); ++i) {
            AppendSongToken(songText_, collectedNotes_[i], kChordSeparator, digits);
        }
    }
    collectedNotes_.clear();
    pendingTicks_ -= value.used;
    barLineIf(barPosition_ >= barLength_);
}

// The code "04." comes out as "p.004".
void TrackImporter::appendRest(const NoteValue& value) {
    songText_ += 'p';
    songText_ += value.code[2];
    songText_ += '0';
    songText_ += value.code.substr(0, 2);
    pendingTicks_ -= value.used;
}

void TrackImporter::emitRests() {
    // At division 480, 2000 ticks give two half rests of 960, and the 80 left over become a "12 "
    // rest below. The check of full() bounds the loop when a delta is huge.
    for (int k = 1; pendingTicks_ > 2LL * division_ && !full(); ++k) {
        appendRest({"01 ", 2LL * division_});  // a half rest
        if (k % 2 == 0)
            barLineIf(barPosition_ >= barLength_);
    }
    // At most three shorter rests follow; ticks still left then count towards the next chord.
    for (int rest = 0; rest < 3; ++rest) {
        NoteValue value = values_.best(pendingTicks_);
        if (value.used <= 0)
            break;
        appendRest(value);
    }
    barLineIf(barPosition_ >= barLength_);
}

ImportResult ImportTrackOfBytes(std::span<const std::uint8_t> file, int trackNo) {
    ImportResult result;
    MidiFileReader reader(file);
    const MidiHeader& header = reader.header();
    if (!reader.hasMidiIdentifier())
        result.messages.add(kMessageNotMidi);
    // A file of format 0 is read as its one track, which is most MIDI files
    // people have; a header of format 0 with any other number of tracks is no
    // such file.
    if (header.format == 0 && header.trackCount != 1) {
        result.messages.add(kMessageNotFormatOne);
        return result;
    }
    if (header.division == 0 || (header.division & 0x8000) != 0) {
        result.messages.add(kMessageBadDivision);
        return result;
    }
    TrackImporter importer(header.division);
    EventReader events;
    for (int track = 1; track <= header.trackCount; ++track) {
        auto chunk = reader.nextTrack();
        if (!chunk)
            break;
        if (track == 1 || track == trackNo) {
            importer.startTrack();
            ImportEvents(chunk->events, events, importer, result.messages);
            result.songText = importer.songText();
        }
        if (track >= trackNo)
            break;  // nothing after the wanted track changes the result
    }
    return result;
}

ImportResult ImportTrack(const std::filesystem::path& fileName, int trackNo) {
    FileRead file = ReadMidiFile(fileName);
    if (!file.ok()) {
        ImportResult result;
        result.messages.add(kMessageCannotRead);
        return result;
    }
    return ImportTrackOfBytes(AsBytes(file.bytes), trackNo);
}

}  // namespace velmo
