/*
 * Turns a song timeline and the practice settings into passes of timed note events, and plays
 * them. BuildPracticePlan lays out an optional count-in pass, numbered 0, and a song pass,
 * numbered 1, with times in quarter notes from the start of the pass. PlayPractice repeats the
 * song pass under rising numbers, and PlayPass sends its events when PassClock says their moment
 * has come. Tempo and speed enter only there, so the speed can change while a pass plays. The
 * output's songStop ends the playing from outside.
 */
#include "midi/practice_playback.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "midi/playback.h"
#include "midi/song_player.h"

namespace velmo {

namespace {

constexpr double kClickQuarters = 0.25;  // how long a click is held
constexpr std::int64_t kStepMs = 20;     // the stop flag and the speed are read this often
constexpr int kSongEndWaitMs = 400;
constexpr int kSongVelocity = 127;

std::string Range(int low, int high) {
    return std::to_string(low) + " e " + std::to_string(high);
}

// A click on every beat from `from` to `to`, the first of every bar accented.
void AddClicks(std::vector<PracticeEvent>& events, double from, double to, double end,
               const SongTimeline& song) {
    // Each beat is computed from its number, so rounding errors do not add up. The 1e-9 keeps a
    // beat that falls on `to` from being clicked here as well as in the next bar.
    for (int beat = 0; from + beat * song.beatQuarters() < to - 1e-9; ++beat) {
        double at = from + beat * song.beatQuarters();
        // Beats are counted from `from`, which therefore has to be the start of a bar.
        bool accent = beat % song.metre.beats == 0;
        int note = accent ? kAccentClickNote : kBeatClickNote;
        int velocity = accent ? kAccentClickVelocity : kBeatClickVelocity;
        events.push_back({at, kClickChannel, note, velocity, true});
        // PlayPass waits for each event, so a release later than `end` would lengthen the pass.
        events.push_back({std::min(at + kClickQuarters, end), kClickChannel, note, 0, true});
    }
}

// Note-offs come before the note-ons of the same moment, as a song releases
// one group before it strikes the next.
void SortEvents(std::vector<PracticeEvent>& events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const PracticeEvent& a, const PracticeEvent& b) {
                         if (a.atQuarters != b.atQuarters)
                             return a.atQuarters < b.atQuarters;
                         // Puts velocity 0 first. In the other order a repeated note would be
                         // struck and then silenced at once by the release of its earlier strike.
                         return (a.velocity == 0) > (b.velocity == 0);
                     });
}

// Number 0 marks the count-in: PassTimes plays it once, and PassSpeedPercent gives it no speed-up.
PracticePass CountInPass(const SongTimeline& song, int bars) {
    PracticePass pass{0, bars * song.barQuarters(), {}};
    AddClicks(pass.events, 0, pass.quarters, pass.quarters, song);
    return pass;
}

// Counts the bar starts at or before `at`, which is the bar's number from 1: with starts 0, 4 and
// 8, the moment 4 gives 2. The 1e-9 lets a group a rounding error ahead of its bar line count to
// the new bar.
int BarOf(const SongTimeline& song, double at) {
    auto after = std::upper_bound(song.barStarts.begin(), song.barStarts.end(), at + 1e-9);
    return int(after - song.barStarts.begin());
}

PracticePass SongPass(const SongTimeline& song, const PracticeSettings& settings, int noteOffset) {
    // Bars the song does not have are brought into it: PracticeProblem has
    // told the user of them before anything plays.
    int bars = song.barCount();
    // In a song of 8 bars a loop 6-12 becomes 6-8 and 10-12 becomes 8-8; the last bar is clamped
    // from the first one on, so the range keeps at least one bar.
    int firstBar = settings.hasLoop() ? std::clamp(settings.loopFirstBar, 1, bars) : 1;
    int lastBar = settings.hasLoop() ? std::clamp(settings.loopLastBar, firstBar, bars) : bars;
    double from = song.barStarts[std::size_t(firstBar - 1)];
    double to = song.barEnd(lastBar);
    PracticePass pass{1, to - from, {}};
    for (const TimedGroup& group : song.groups) {
        // The start alone decides: a group struck before the loop is left out whole, even if it
        // would still sound in the loop's first bar.
        if (group.startQuarters < from - 1e-9 || group.startQuarters >= to - 1e-9)
            continue;
        double on = group.startQuarters - from;
        // A group held over the end is cut there: struck at 3 for 2 quarters in a pass of 4, it is
        // released at 4.
        double off = std::min(on + group.quarters, pass.quarters);
        bool first = true;
        for (const GroupNote& note : group.notes) {
            int pitch = note.note + noteOffset;
            PracticeEvent strike{on, note.position, pitch, kSongVelocity};
            // Only the first note carries the bar and firstNote, so PlayPass reports the position
            // once a group.
            if (first) {
                strike.bar = BarOf(song, group.startQuarters);
                strike.firstNote = group.firstNote;
                first = false;
            }
            pass.events.push_back(strike);
            pass.events.push_back({off, note.position, pitch, 0});
        }
    }
    if (settings.PracticeMetronome) {
        // Clicks are added bar by bar, so that the accent starts afresh on each bar line.
        for (int bar = firstBar; bar <= lastBar; ++bar) {
            double start = song.barStarts[std::size_t(bar - 1)] - from;
            AddClicks(pass.events, start, song.barEnd(bar) - from, pass.quarters, song);
        }
    }
    // The list is not yet in time order, as releases stand beside their strikes and clicks come
    // last, and PlayPass sends events in list order.
    SortEvents(pass.events);
    return pass;
}

// Notes after the 16th of a group have no channel and are not sounded.
void Send(MidiOutput& output, const PracticeEvent& event) {
    // Clicks go past NoteOn, whose transposition would turn them into other notes.
    if (event.click)
        SendShortMessage(output, 0x90 + event.channel, event.note, event.velocity);
    else if (event.channel < kMaxGroupNotes && event.velocity > 0)
        NoteOn(output, event.channel, event.note, event.velocity);
    else if (event.channel < kMaxGroupNotes)
        NoteOff(output, event.channel, event.note);
}

// Keeps a pass's quarters on the clock at a speed that may change while it
// plays: each change re-anchors the pass at the moment it is seen.
class PassClock {
public:
    // Quarter 0 is the moment of construction. speed() reads output_, speedUp_ and pass_, so these
    // must stay declared ahead of speed_.
    PassClock(MidiOutput& output, Clock& clock, int speedUp, int passNumber)
        : output_(output),
          clock_(clock),
          speedUp_(speedUp),
          pass_(passNumber),
          anchorMs_(clock.nowMs()),
          speed_(speed()) {}

    // False when the stop flag was raised before the moment came.
    bool waitUntil(double quarters) {
        for (;;) {
            if (output_.songStop)
                return false;
            std::int64_t now = clock_.nowMs();
            int speed = this->speed();
            if (speed != speed_) {
                // The time since the anchor is converted at the old speed before the new one
                // applies. At tempo 120 and 100 percent a quarter takes 500 ms, so a change seen
                // after 1000 ms moves the anchor 2 quarters on; at 50 percent the next quarter
                // then takes 1000 ms.
                anchorQuarters_ += double(now - anchorMs_) / msPerQuarter(speed_);
                anchorMs_ = now;
                speed_ = speed;
            }
            // Measured from the anchor, not from the previous event, so late wake-ups do not add
            // up; a moment already past returns at once.
            double remaining = double(anchorMs_) +
                               (quarters - anchorQuarters_) * msPerQuarter(speed_) - double(now);
            if (remaining <= 1e-6)
                return true;
            clock_.waitMs(std::min(std::int64_t(std::ceil(remaining - 1e-6)), kStepMs));
        }
    }

private:
    int speed() const { return PassSpeedPercent(output_.songSpeedPercent, speedUp_, pass_); }
    double msPerQuarter(int speed) const {
        // The tempo must not be 0 here; PlayPractice puts the default in its place before any pass
        // starts.
        return 60000.0 * 100.0 / (double(output_.songTempo) * double(speed));
    }

    MidiOutput& output_;
    Clock& clock_;
    int speedUp_, pass_;
    std::int64_t anchorMs_;
    double anchorQuarters_ = 0;
    int speed_;
};

// Plays one pass; false when it was stopped (the notes still sounding released).
bool PlayPass(MidiOutput& output, Clock& clock, const PracticePass& pass, int number, int speedUp,
              const PositionShown& shown) {
    PassClock time(output, clock, speedUp, number);
    // Points into pass.events, which must not change while the pass plays.
    std::vector<const PracticeEvent*> sounding;
    auto same = [](const PracticeEvent* a, const PracticeEvent& b) {
        return a->click == b.click && a->channel == b.channel && a->note == b.note;
    };
    for (const PracticeEvent& event : pass.events) {
        if (!time.waitUntil(event.atQuarters)) {
            for (const PracticeEvent* struck : sounding)
                Send(output, {0, struck->channel, struck->note, 0, struck->click});
            return false;
        }
        Send(output, event);
        if (event.velocity > 0) {
            sounding.push_back(&event);
        } else {
            std::erase_if(sounding,
                          [&](const PracticeEvent* struck) { return same(struck, event); });
        }
        if (event.bar > 0 && shown)
            shown({event.bar, event.firstNote, number});
    }
    // The rest after the last event belongs to the pass, so that a loop repeats in time. SongPass
    // and AddClicks place no release beyond this moment.
    return time.waitUntil(pass.quarters);
}

}  // namespace

int PassTimes(const PracticePlan& plan, const PracticePass& pass) {
    // A pass without length also plays once, since repeating it would take no time on the clock.
    return pass.number == 0 || pass.quarters <= 0 ? 1 : plan.times;
}

bool PracticeSettings::practising() const {
    return PracticeSpeed != 100 || PracticeCountIn > 0 || PracticeMetronome || hasLoop() ||
           PracticeTimes != 1 || PracticeSpeedUp != 0 || PracticeFollow;
}

// Gives the first problem found, or the empty text when there is none.
std::string PracticeProblem(const PracticeSettings& settings, const SongTimeline& song) {
    if (settings.PracticeSpeed < kMinSpeedPercent || settings.PracticeSpeed > kMaxSpeedPercent)
        return "La velocit\xE0 va data in percentuale tra " +
               Range(kMinSpeedPercent, kMaxSpeedPercent) + ".";
    if (settings.PracticeCountIn < 0 || settings.PracticeCountIn > kMaxCountInBars)
        return "Le battute di attacco vanno date tra " + Range(0, kMaxCountInBars) + ".";
    if (settings.PracticeTimes < 0 || settings.PracticeTimes > kMaxLoopTimes)
        return "Le ripetizioni vanno date tra " + Range(0, kMaxLoopTimes) + " (0: fino a Stop).";
    if (settings.PracticeSpeedUp < 0 || settings.PracticeSpeedUp > kMaxSpeedUpPercent)
        return "L'accelerazione va data in percentuale tra " + Range(0, kMaxSpeedUpPercent) + ".";
    if (song.groups.empty())
        return "Il brano non ha note da suonare.";
    if (!settings.hasLoop())
        return {};
    if (settings.loopFirstBar < 1 || settings.loopLastBar < settings.loopFirstBar)
        return "Le battute da ripetere vanno date come A-B, con 1 <= A <= B.";
    if (settings.loopLastBar > song.barCount())
        return "Il brano ha " + std::to_string(song.barCount()) + " battute: la battuta " +
               std::to_string(settings.loopLastBar) + " non esiste.";
    return {};
}

bool ParseLoopRange(std::string_view text, int& firstBar, int& lastBar) {
    auto number = [](std::string_view digits, int& value) {
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return error == std::errc{} && end == digits.data() + digits.size() && !digits.empty();
    };
    std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        if (!number(text, firstBar))
            return false;
        lastBar = firstBar;
        return true;
    }
    // Split at the first dash: "3-7" gives 3 and 7, and "-3" fails on its empty first half. Order
    // and limits are left to the caller, so "7-3" succeeds.
    return number(text.substr(0, dash), firstBar) && number(text.substr(dash + 1), lastBar);
}

int PassSpeedPercent(int baseSpeedPercent, int speedUpPercent, int passNumber) {
    // Before the clamp, base 60 with a speed-up of 5 gives 60, 65 and 70 for passes 1 to 3. The
    // max keeps pass 0 at the base speed instead of one step below it.
    int speed = baseSpeedPercent + speedUpPercent * std::max(0, passNumber - 1);
    return std::clamp(speed, kMinSpeedPercent, kMaxSpeedPercent);
}

PracticePlan BuildPracticePlan(const SongTimeline& song, const PracticeSettings& settings,
                               int noteOffset) {
    PracticePlan plan;
    plan.times = settings.PracticeTimes;
    plan.speedUpPercent = settings.PracticeSpeedUp;
    if (settings.PracticeCountIn > 0)
        plan.passes.push_back(CountInPass(song, settings.PracticeCountIn));
    // SongPass reads the first bar start, so a song without any gets no song pass.
    if (!song.barStarts.empty())
        plan.passes.push_back(SongPass(song, settings, noteOffset));
    return plan;
}

std::int64_t PracticeLengthMs(const PracticePlan& plan, int tempo, int baseSpeedPercent) {
    if (tempo == 0)
        tempo = kDefaultSongTempo;
    double ms = 0;
    for (const PracticePass& pass : plan.passes) {
        int times = PassTimes(plan, pass);
        // Repeating until Stop has no length that could be told.
        if (times == 0)
            return -1;
        for (int number = pass.number; number < pass.number + times; ++number) {
            int speed = PassSpeedPercent(baseSpeedPercent, plan.speedUpPercent, number);
            ms += pass.quarters * 60000.0 * 100.0 / (double(tempo) * speed);
        }
    }
    // The 1e-6 keeps a rounding error from adding a millisecond: 4000.0000001 stays 4000. The
    // closing wait of PlayPractice is not included.
    return std::int64_t(std::ceil(ms - 1e-6));
}

void PlayPractice(MidiOutput& output, Clock& clock, const PracticePlan& plan,
                  const PositionShown& shown) {
    output.songStop = false;
    if (output.songTempo == 0)
        output.songTempo = kDefaultSongTempo;
    bool playing = true;
    for (const PracticePass& pass : plan.passes) {
        if (!playing)
            break;
        int times = PassTimes(plan, pass);
        for (int number = pass.number; playing && (times == 0 || number < pass.number + times);
             ++number) {
            playing = PlayPass(output, clock, pass, number, plan.speedUpPercent, shown);
            // A pass too short to wait for (a tempo far beyond any song's)
            // still lets events run, so that Stop can end a loop until Stop.
            clock.pumpEvents();
        }
    }
    // Raised after a natural end too; the next PlayPractice or Begin clears it.
    output.songStop = true;
    // WaitUnlessStopped would return at once here, because the flag is already up.
    WaitFor(clock, kSongEndWaitMs);
}

}  // namespace velmo
