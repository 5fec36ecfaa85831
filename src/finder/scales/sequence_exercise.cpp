/*
 * Builds a practice sequence from a list of notes and checks the two numbers that shape it. An
 * answer from the input box is stored only if the settings it leads to pass the same check that
 * building makes. BuildExercise decides which notes form each group; ExerciseWriter turns them
 * into tablature columns and song tokens and passes finished blocks to the log and to the exercise
 * text.
 */
#include "finder/scales/sequence_exercise.h"

#include "base/text.h"
#include "finder/scales/scale_settings.h"

namespace velmo {
namespace {

// A group of 0 would add no note, so the ascending loop would never run past the last one and
// never end. A step of 0 is allowed: the group repeats its note.
bool Buildable(const ExerciseSettings& settings) {
    return settings.ExerciseStep >= 0 && settings.ExerciseStep <= kMaxExerciseValue &&
           settings.ExerciseGroup >= 1 && settings.ExerciseGroup <= kMaxExerciseValue;
}

// The tablature lines as they grow, flushed to the log and the text in blocks.
class ExerciseWriter {
public:
    // Keeps references only, so the notes, the instrument, the log and the exercise must outlive
    // the writer.
    ExerciseWriter(const std::vector<PositionNote>& notes, const Instrument& instrument,
                   LogSink& log, Exercise& exercise)
        : notes_(notes), instrument_(instrument), log_(log), exercise_(exercise) {}

    void addNote(std::size_t k) {
        AddNoteColumn(lines_, instrument_.lastString, notes_[k]);
        exercise_.song += ScaleNoteToken(instrument_, notes_[k]);
    }
    // Takes back the last count columns, three characters each. They are still in lines_ because a
    // flush happens only between groups or at the end. The song is left as it is.
    void dropColumns(int count) {
        for (int s = 0; s <= instrument_.lastString; ++s)
            lines_[s].resize(lines_[s].size() - 3 * std::size_t(count));
    }
    void endGroup() {
        for (int s = 0; s <= instrument_.lastString; ++s)
            lines_[s] += "--";
        // With groups of three a group takes 3 * 3 + 2 = 11 characters, so a block goes out after
        // the sixth group, at 66.
        if (lines_[0].size() > 60)
            flush();
    }
    void flush() {
        log_.writeLine("");
        exercise_.text += kLineEnd;
        for (int s = 0; s <= instrument_.lastString; ++s) {
            log_.writeLine(lines_[s]);
            exercise_.text += lines_[s] + kLineEnd;
            lines_[s].clear();
        }
    }

private:
    const std::vector<PositionNote>& notes_;
    const Instrument& instrument_;
    LogSink& log_;
    Exercise& exercise_;
    TabLines lines_;
};

}  // namespace

const char* ExerciseItemName(ExerciseItem item) {
    return item == ExerciseItem::IntervalloTraLeNote ? "IntervalloTraLeNote" : "QuanteAllaVolta";
}

int ExerciseValue(ExerciseItem item, const ExerciseSettings& settings) {
    return item == ExerciseItem::IntervalloTraLeNote ? settings.ExerciseStep
                                                     : settings.ExerciseGroup;
}

InputPrompt ExercisePrompt(ExerciseItem item, const ExerciseSettings& settings) {
    const char* prompt = item == ExerciseItem::IntervalloTraLeNote
                             ? "Ogni quante note ne seleziono una?"
                             : "Quante note formano un gruppo?";
    return {prompt, "", std::to_string(ExerciseValue(item, settings))};
}

void ApplyExerciseAnswer(ExerciseItem item, const std::optional<std::string>& answer,
                         ExerciseSettings& settings) {
    if (!answer)
        return;
    // The change is tried on a copy, since the check covers both fields: an answer is also refused
    // while the other field is out of range.
    ExerciseSettings updated = settings;
    int& value =
        item == ExerciseItem::IntervalloTraLeNote ? updated.ExerciseStep : updated.ExerciseGroup;
    value = TypedSettingValue(*answer, value);
    if (Buildable(updated))
        settings = updated;
}

Exercise BuildExercise(const std::vector<PositionNote>& notes, const Instrument& instrument,
                       const ExerciseSettings& settings, const std::string& caption,
                       const std::string& mainFormula, LogSink& tablatureLog) {
    Exercise exercise;
    const std::size_t n = notes.size();
    if (n == 0 || !Buildable(settings))
        return exercise;
    exercise.built = true;
    const std::size_t step = std::size_t(settings.ExerciseStep);
    const int group = settings.ExerciseGroup;
    std::string heading = "Intervallo = " + std::to_string(settings.ExerciseStep) + " , Per " +
                          std::to_string(group) + " note";
    tablatureLog.writeLine("");
    tablatureLog.writeLine(caption + ":" + mainFormula);
    tablatureLog.writeLine(heading);
    exercise.text += heading + kLineEnd;

    ExerciseWriter writer(notes, instrument, tablatureLog, exercise);
    // Ascending, up to the first group that runs past the last note.
    std::size_t starts = 0;
    // With 5 notes, step 1 and group 3, starts 0, 1 and 2 fit. Start 3 adds notes 3 and 4, then
    // meets k = 5 and takes its two columns back. The increment still runs after that, so starts
    // ends at 4.
    for (bool fits = true; fits; ++starts) {
        for (int j = 0; j < group; ++j) {
            std::size_t k = starts + std::size_t(j) * step;
            if (k > n - 1) {
                writer.dropColumns(j);
                fits = false;
                break;
            }
            writer.addNote(k);
        }
        if (fits)
            writer.endGroup();
    }
    // Descending, from the last start that fitted.
    for (std::size_t i = starts - 1; i-- > 0;) {
        for (int j = group - 1; j >= 0; --j)
            writer.addNote(i + std::size_t(j) * step);
        writer.endGroup();
    }
    writer.flush();
    tablatureLog.writeLine(exercise.song);
    return exercise;
}

}  // namespace velmo
