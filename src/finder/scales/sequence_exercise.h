// The sequence exercise (menu Elaboratab): the notes of the last scale search
// in groups, each group taking every ExerciseStep-th note, first ascending,
// then descending, written as tablature and as a song text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/input_prompt.h"
#include "base/run_control.h"
#include "core/instrument.h"
#include "finder/scales/scale_texts.h"

namespace velmo {

// No field is stored in the settings file.
// The largest step and group taken, as the command line takes them: with a
// step of 0 a group repeats one note, and a group of millions would never end.
inline constexpr int kMaxExerciseValue = 99;

struct ExerciseSettings {
    int ExerciseStep = 1;   // distance, in notes, between the notes of a group
    int ExerciseGroup = 3;  // notes per group
};

// The menu items that set them, by input box.
enum class ExerciseItem { IntervalloTraLeNote, QuanteAllaVolta };

const char* ExerciseItemName(ExerciseItem item);  // also the caption before the TAB
int ExerciseValue(ExerciseItem item, const ExerciseSettings& settings);
InputPrompt ExercisePrompt(ExerciseItem item, const ExerciseSettings& settings);
// Stores the answer's numeric value. No answer, a word, a negative step, a
// group of fewer than one note or a value above kMaxExerciseValue keeps the
// value: such groups never end.
void ApplyExerciseAnswer(ExerciseItem item, const std::optional<std::string>& answer,
                         ExerciseSettings& settings);

struct Exercise {
    bool built = false;  // false: no notes, or settings no exercise can be built from
    std::string text;    // what the text diagrams receive, CR LF line ends
    std::string song;    // the song text for "temp.mus" and the clipboard
};

// Builds the exercise from the notes of the last scale search and prints it to
// the tablature log. The tokens of an incomplete last ascending group stay in
// the song although its columns are taken out of the tablature.
Exercise BuildExercise(const std::vector<PositionNote>& notes, const Instrument& instrument,
                       const ExerciseSettings& settings, const std::string& caption,
                       const std::string& mainFormula, LogSink& tablatureLog);

}  // namespace velmo
