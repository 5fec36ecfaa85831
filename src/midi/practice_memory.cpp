/*
 * Carries PracticeSettings to and from the settings file as text: numbers and the loop as
 * decimals, the switches as 1 or 0. The loop passes through LoopRangeText and SetLoopRange, which
 * also serve its input field. The limits of the numbers are not checked here; PracticeProblem
 * judges them.
 */
#include "midi/practice_memory.h"

#include "base/text.h"

namespace velmo {

namespace {

constexpr const char* kSection = "Settings";
constexpr const char* kSpeedKey = "PracticeSpeed";
constexpr const char* kCountInKey = "PracticeCountIn";
constexpr const char* kMetronomeKey = "PracticeMetronome";
constexpr const char* kLoopKey = "PracticeLoop";
constexpr const char* kTimesKey = "PracticeTimes";
constexpr const char* kSpeedUpKey = "PracticeSpeedUp";
constexpr const char* kFollowKey = "PracticeFollow";

// Leaves `value` alone when the text is blank, which is how the defaults set by PracticeSettings
// survive.
void ReadNumber(SettingsFile& settings, const char* key, int& value) {
    std::string text = Trim(settings.read(kSection, key));
    if (!text.empty())
        value = int(NumericValue(text));
}

}  // namespace

PracticeSettings ReadPracticeSettings(SettingsFile& settings) {
    PracticeSettings practice;
    ReadNumber(settings, kSpeedKey, practice.PracticeSpeed);
    ReadNumber(settings, kCountInKey, practice.PracticeCountIn);
    ReadNumber(settings, kTimesKey, practice.PracticeTimes);
    ReadNumber(settings, kSpeedUpKey, practice.PracticeSpeedUp);
    practice.PracticeMetronome = Trim(settings.read(kSection, kMetronomeKey)) == "1";
    practice.PracticeFollow = Trim(settings.read(kSection, kFollowKey)) == "1";
    SetLoopRange(practice, Trim(settings.read(kSection, kLoopKey)));
    return practice;
}

void WritePracticeSettings(SettingsFile& settings, const PracticeSettings& practice) {
    SettingsFile::Batch once(settings);
    settings.write(kSection, kSpeedKey, std::to_string(practice.PracticeSpeed));
    settings.write(kSection, kCountInKey, std::to_string(practice.PracticeCountIn));
    settings.write(kSection, kMetronomeKey, practice.PracticeMetronome ? "1" : "0");
    settings.write(kSection, kLoopKey, LoopRangeText(practice));
    settings.write(kSection, kTimesKey, std::to_string(practice.PracticeTimes));
    settings.write(kSection, kSpeedUpKey, std::to_string(practice.PracticeSpeedUp));
    settings.write(kSection, kFollowKey, practice.PracticeFollow ? "1" : "0");
}

std::string LoopRangeText(const PracticeSettings& practice) {
    // A negative first bar is no bar number and gives the empty text, which SetLoopRange reads
    // back as the whole song.
    if (!practice.hasLoop() || practice.loopFirstBar < 0)
        return {};
    std::string first = std::to_string(practice.loopFirstBar);
    if (practice.loopLastBar == practice.loopFirstBar)
        return first;
    return first + "-" + std::to_string(practice.loopLastBar);
}

void SetLoopRange(PracticeSettings& practice, std::string_view text) {
    practice.loopFirstBar = practice.loopLastBar = 0;
    if (text.empty())
        return;
    // Both bars are overwritten on failure, because ParseLoopRange may have set the first already:
    // "5-x" stores 5 before it returns false. "0-4" parses but starts before bar 1, so it is
    // marked too, while "5-3" is kept as it stands for PracticeProblem to refuse.
    if (!ParseLoopRange(text, practice.loopFirstBar, practice.loopLastBar) ||
        practice.loopFirstBar < 1)
        practice.loopFirstBar = practice.loopLastBar = kUnreadableLoop;
}

}  // namespace velmo
