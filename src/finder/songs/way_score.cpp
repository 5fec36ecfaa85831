/*
 * Turns a mapped melody into a tablature score in one walk over the song's tokens. The pitched
 * tokens are counted, and the count picks the placed note of the way, while the token gives its
 * length. ScoreBuilder receives notes, rests and bar lines in song order and keeps what outlasts a
 * token: the dotted mark and the open triplet bracket. Its finish comes last, since it closes the
 * bracket and moves the score out; the key and the metre are set on the result.
 */
#include "finder/songs/way_score.h"

#include <cmath>

#include "base/text.h"
#include "core/song_metre.h"

namespace velmo {

namespace {

constexpr int kMidiOfNoteZero = 36;  // the song scale's note 0 is MIDI note 36

// The length a token writes: its duration code (the note lasts 2 / code
// quarter notes) and the dotted mark.
struct TokenLength {
    long code = 0;
    bool dotted = false;
};

// The note value of a duration code: its type, and whether it is a triplet.
void SetNoteValue(ScoreNote& note, TokenLength length) {
    note.dotted = length.dotted;
    // Without a length a note becomes a grace note. The duration is left untouched, which is how
    // rest() later tells that there is nothing to write.
    if (length.code <= 0) {
        note.grace = !note.rest;
        note.type = "eighth";
        return;
    }
    // Code 4 gives 2 / 4 = 0.5 quarter notes, or 0.75 when dotted, then scaled to whole score
    // divisions.
    double quarters = 2.0 / double(length.code) * (length.dotted ? 1.5 : 1.0);
    note.duration = int(std::lround(quarters * kScoreDivisions));
    long plain = length.code;
    // A code divisible by three is written as the next longer plain value with a triplet mark: 6
    // becomes 6 / 3 * 2 = 4, an eighth, while the duration stays at 2 / 6 of a quarter.
    if (plain % 3 == 0) {
        note.triplet = true;
        plain = plain / 3 * 2;
    }
    switch (plain) {
        case 1:
            note.type = "half";
            break;
        case 2:
            note.type = "quarter";
            break;
        case 4:
            note.type = "eighth";
            break;
        case 8:
            note.type = "16th";
            break;
        case 16:
            note.type = "32nd";
            break;
        case 32:
            note.type = "64th";
            break;
        // A code with no written value keeps the default type and its computed duration. The
        // triplet mark is taken back: 9 turns into 6, which has no case.
        default:
            note.triplet = false;
            break;
    }
}

class ScoreBuilder {
public:
    ScoreBuilder(const Way& way, const Instrument& instrument)
        : way_(way), instrument_(instrument) {
        for (int s = 0; s <= instrument.lastString; ++s)
            score_.tuning.push_back(kMidiOfNoteZero + instrument.openPitch(s));
        // measure() takes the last measure, so there has to be one from the start.
        score_.measures.emplace_back();
    }

    void note(int k, const SongTextToken& token, bool joined) {
        // k counts notes of the whole song, the way's list starts at its first note: with
        // firstNote 5, k = 7 reads entry 2. The caller keeps k within the way.
        const PlacedNote& placed = way_.notes[std::size_t(k - way_.firstNote)];
        ScoreNote note;
        note.midiPitch = kMidiOfNoteZero + instrument_.openPitch(placed.string) + placed.fret;
        note.string = placed.string + 1;
        note.fret = placed.fret;
        std::vector<ScoreNote>& notes = measure().notes;
        // With no note just before it in the measure, a joined note has nothing to share and takes
        // its own token's value. Chord notes bypass add(), so their duration is not counted a
        // second time towards the triplet bracket.
        if (joined && !notes.empty() && !notes.back().rest) {
            // Notes that sound together take the value of the first one.
            const ScoreNote& head = notes.back();
            note.chord = true;
            note.grace = head.grace;
            note.duration = head.duration;
            note.type = head.type;
            note.dotted = head.dotted;
            note.triplet = head.triplet;
            notes.push_back(note);
            return;
        }
        SetNoteValue(note, lengthOf(token));
        add(note);
    }

    void rest(const SongTextToken& token) {
        ScoreNote rest;
        rest.rest = true;
        SetNoteValue(rest, lengthOf(token));
        if (rest.duration > 0)  // "p 000" repeats a group when played: nothing to write
            add(rest);
    }

    void barLine() {
        // The bracket has to close before a new measure is opened, because lastTriplet_ is an
        // index into the current measure's notes.
        closeTuplet();
        // A bar line in a measure that is still empty adds nothing, so repeated bar lines leave no
        // empty measures.
        if (!measure().notes.empty())
            score_.measures.emplace_back();
    }

    TabScore finish() {
        closeTuplet();
        // Drops an empty measure left at the end, but keeps the first one even when no note was
        // written.
        if (measure().notes.empty() && score_.measures.size() > 1)
            score_.measures.pop_back();
        return std::move(score_);
    }

private:
    std::vector<ScoreNote>& notes() { return measure().notes; }
    ScoreMeasure& measure() { return score_.measures.back(); }

    // A continuation token keeps the dotted mark of the token before it.
    TokenLength lengthOf(const SongTextToken& token) {
        // The duration code starts at the fourth character. The min keeps substr from throwing on
        // a shorter token.
        TokenLength length{
            NumericValue(token.token.substr(std::min<std::size_t>(3, token.token.size()))),
            dotted_};
        if (!token.joined) {
            // In a token that is not a continuation, anything but a blank as second character
            // means dotted, and the mark is remembered for the continuations after it.
            length.dotted = token.token.size() > 1 && token.token[1] != ' ';
            dotted_ = length.dotted;
        }
        return length;
    }

    // Triplets are bracketed in threes: a bracket closes when its notes fill
    // three of its first note, or at anything that is no triplet.
    void add(ScoreNote note) {
        if (!note.triplet) {
            closeTuplet();
        } else {
            // The first note sets the size of the bracket. An eighth of duration d asks for 3d, so
            // two more eighths fill it, and so does one quarter triplet of 2d.
            if (tupletFilled_ == 0) {
                note.tupletStart = true;
                tupletLength_ = note.duration * 3;
            }
            tupletFilled_ += note.duration;
        }
        notes().push_back(note);
        lastTriplet_ = note.triplet ? int(notes().size()) - 1 : -1;
        if (note.triplet && tupletFilled_ >= tupletLength_)
            closeTuplet();
    }

    void closeTuplet() {
        if (tupletFilled_ > 0 && lastTriplet_ >= 0)
            notes()[std::size_t(lastTriplet_)].tupletStop = true;
        tupletFilled_ = 0;
        lastTriplet_ = -1;
    }

    const Way& way_;
    const Instrument& instrument_;
    TabScore score_;
    bool dotted_ = false;
    int tupletFilled_ = 0;
    int tupletLength_ = 0;
    int lastTriplet_ = -1;
};

}  // namespace

TabScore BuildTabScore(const Song& song, const Way& way, const Instrument& instrument) {
    ScoreBuilder builder(way, instrument);
    Metre metre = SongMetre(song.text);
    // With firstNote 4 and three notes, last is 6. An empty way puts last below firstNote, and
    // then no token passes the tests in the loop.
    int last = way.firstNote + int(way.notes.size()) - 1;
    int k = -1;
    for (const SongTextToken& token : SongTokens(song.text)) {
        // Rests and bar lines count from the first note up to, but not past, the last one: in that
        // example while k is 4 or 5.
        bool inside = k >= way.firstNote && k < last;
        if (token.pitchClass > -1) {
            ++k;
            if (k >= way.firstNote && k <= last)
                builder.note(k, token, IsJoined(song.SongNotes[std::size_t(k)]));
        } else if (inside && token.barLine()) {
            builder.barLine();
        } else if (inside && !token.token.empty() && token.token[0] == 'p') {
            builder.rest(token);
        }
    }
    TabScore score = builder.finish();
    score.fifths = kSongKeyFifths;
    score.beats = metre.beats;
    score.beatType = metre.beatType;
    return score;
}

}  // namespace velmo
