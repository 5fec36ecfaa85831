// Runs the melody searches on a song text, collecting what they show.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "finder/chords/search_settings.h"
#include "finder/songs/best_way.h"
#include "finder/songs/melody_mapping.h"

namespace velmo::testing {

// Collects the callbacks of a melody search and bundles them with the inputs such a search takes.
// A test parses its text with load, adjusts the public settings, then calls literal or best, which
// pass the same record to the search. The record is not cleared between runs, so a second run adds
// to the first unless the test assigns an empty one.
struct MappingRecord : MappingEvents {
    void statusShown(const std::string& caption) override { labels.push_back(caption); }
    void appendResultText(const std::string& text) override {
        text1 += text;
        ++appends;
    }
    void progressNoteShown(int noteIndex) override { progressNotes.push_back(noteIndex); }
    void messageShown(const std::string& message) override { messages.push_back(message); }
    void wayCompleted(std::span<const PlacedNote> notes, double average) override {
        // Copies the notes, since a span owns none; ways and averages grow together, so equal
        // indexes belong to the same way.
        ways.push_back({notes.begin(), notes.end()});
        averages.push_back(average);
    }
    std::vector<std::string> labels;
    std::string text1;
    int appends = 0;
    std::vector<int> progressNotes;
    std::vector<std::string> messages;
    std::vector<std::vector<PlacedNote>> ways;
    std::vector<double> averages;
};

struct MappingRun {
    Instrument guitar;
    MelodySettings settings;
    std::string StringFilter = kAllStringsSound;
    std::optional<std::filesystem::path> resultFile;
    MappingRecord record;

    // A song as a load sets it: every note examined.
    Song load(const std::string& text) {
        Song song = ParseSong(text);
        // Overwrites NotesExamined, so a test that examines fewer notes must set it after load.
        settings.NotesExamined = song.SongNoteCount();
        return song;
    }
    MappingOutcome literal(const Song& song, RunControl* control = nullptr) {
        // Serves as the control when the caller passes null; it lives on the stack for this one
        // call.
        UnboundedRun unbounded;
        return MapMelody({song, guitar, settings, StringFilter, resultFile}, record,
                         control ? *control : unbounded);
    }
    BestWayOutcome best(const Song& song, RunControl* control = nullptr) {
        UnboundedRun unbounded;
        return MapMelodyBest({song, guitar, settings, StringFilter, resultFile}, record,
                             control ? *control : unbounded);
    }
};

}  // namespace velmo::testing
