#include "cli/setting_assignment.h"

#include "base/text.h"
#include "cli/command_table.h"
#include "core/instrument.h"
#include "finder/search_setting_names.h"

namespace velmo::cli {

namespace {

struct Range {
    long min, max;
};

// The values a numeric setting takes here. A span of an octave at most keeps a
// search in all twelve keys within seconds; counts of strings and of tones
// cannot pass the instrument's strings and the twelve pitch classes.
Range RangeOf(const std::string& name) {
    static const std::pair<const char*, Range> ranges[] = {
        {"FretSpan", {-1, 11}},
        {"ExtraSpan", {0, 12}},
        {"NotesPerString", {1, kMaxStrings}},
        {"MaxFingers", {0, kMaxStrings}},
        {"MinPressedStrings", {0, kMaxStrings}},
        {"MaxPressedStrings", {0, kMaxStrings}},
        {"MinConsecutiveStrings", {0, kMaxStrings}},
        {"MinVoicingTones", {0, 12}},
        {"MaxVoicingTones", {0, 12}},
        {"VoicingMask", {0, 4095}},
        // A voice moves an octave at most either way: the connection's
        // enumeration grows with the power of the voices.
        {"MaxVoiceMove", {0, 12}},
        {"AllowedOutOfScale", {0, kMaxStrings}},
        {"MelodyMapping", {0, 2}},
        {"FattoreSpostamentoMano", {0, 99}},
    };
    for (const auto& [setting, range] : ranges) {
        if (name == setting)
            return range;
    }
    return {0, 99};
}

void Assign(bool& mark, const std::string& name, const std::string& value) {
    if (value != "0" && value != "1")
        throw UsageError("check mark " + Latin1ToUtf8(name) + " takes 1 or 0");
    mark = value == "1";
}

void Assign(int& number, const std::string& name, const std::string& value) {
    Range range = RangeOf(name);
    number = int(ParseNumber(value, Latin1ToUtf8(name), range.min, range.max));
}

void Assign(std::string& text, const std::string&, const std::string& value) {
    text = value;
}

}  // namespace

void ApplySetting(SearchSettings& settings, const std::string& assignment,
                  const std::vector<CommandSetting>& own) {
    if (assignment.size() > kMaxArgumentLength)
        throw UsageError("--set is longer than " + std::to_string(kMaxArgumentLength) + " bytes");
    std::string text = Utf8ToLatin1(assignment);
    std::size_t equals = text.find('=');
    if (equals == std::string::npos)
        throw UsageError("--set needs NAME=VALUE: " + Quoted(assignment));
    std::string name = text.substr(0, equals);
    std::string value = text.substr(equals + 1);
    for (const CommandSetting& setting : own) {
        if (setting.name == name) {
            std::visit([&](auto* target) { Assign(*target, name, value); }, setting.value);
            return;
        }
    }
    const NamedSetting* found = FindSearchSetting(name);
    if (found == nullptr) {
        throw UsageError("no search setting or check mark named " + Quoted(Latin1ToUtf8(name)));
    }
    std::visit([&](auto member) { Assign(settings.*member, name, value); }, found->member);
}

std::vector<std::string> TakeAssignments(std::vector<std::string>& args) {
    std::vector<std::string> assignments;
    for (std::string assignment; TakeOption(args, "--set", assignment);)
        assignments.push_back(assignment);
    return assignments;
}

}  // namespace velmo::cli
