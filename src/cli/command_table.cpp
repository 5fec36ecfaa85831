/*
 * Holds the sorted table of subcommands and the helpers that turn a user's words, files and
 * settings into checked values. Commands enter through Register during static initialisation and
 * are read back through Commands. A helper reports bad input by throwing UsageError and work that
 * cannot be done by throwing WorkFailure. WriteOutput instead returns its failure as text. The
 * name given to UseSettingsFile is shared state: it steers both the catalogue and the language of
 * messages, so it has to be set before either is asked for.
 */
#include "cli/command_table.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <istream>
#include <ostream>

#include <stdlib.h>
#include <unistd.h>

#include "base/file_io.h"
#include "base/program_path.h"
#include "base/settings_file.h"
#include "base/text.h"
#include "cli/messages/message_language.h"
#include "core/notes.h"
#include "core/tuning.h"

namespace velmo::cli {

namespace {

constexpr std::size_t kQuotedLength = 40;

// The table is built on the first call, so static registrations in other source files can reach it
// in whatever order they are initialised.
std::vector<Command>& Table() {
    static std::vector<Command> table;
    return table;
}

// Compares with '0' and '9' directly, so no locale plays a part. An empty text is not a number,
// which spares callers their own check before std::stoi or std::stol.
bool IsDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// TooLong is apart from Line so that the caller can refuse the input instead of answering a word
// that was cut short.
enum class LineRead { Line, End, TooLong };

// The next line of `in` without its line end, holding at most `limit` bytes.
LineRead ReadLine(std::istream& in, std::string& line, std::size_t limit) {
    line.clear();
    // Reads from the stream buffer byte by byte, so memory stays bounded by `limit`, which
    // std::getline into a string would not ensure.
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        int c = buffer->sbumpc();
        // A last line without a line end still counts as a line. End is returned when nothing
        // stood before the end of input.
        if (c == std::char_traits<char>::eof())
            return line.empty() ? LineRead::End : LineRead::Line;
        if (c == '\n')
            break;
        // Checked after the test for '\n', so a line of exactly `limit` bytes followed by LF is
        // accepted.
        if (line.size() == limit)
            return LineRead::TooLong;
        line += char(c);
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return LineRead::Line;
}

// Runs `answer` on one word, naming the line of standard input it came from.
void AnswerLine(const std::function<void(const std::string&)>& answer, const std::string& word,
                std::size_t lineNumber) {
    // Only UsageError gets the line number. A WorkFailure passes through unchanged, so the
    // difference between the two exit statuses is kept.
    try {
        answer(word);
    } catch (const UsageError& error) {
        throw UsageError("line " + std::to_string(lineNumber) + ": " + error.what());
    }
}

void AnswerStandardInput(Invocation& call, const std::function<void(const std::string&)>& answer) {
    std::string line;
    for (std::size_t number = 1;; ++number) {
        // Whoever feeds the lines one at a time gets each answer before the next.
        if (call.in.rdbuf()->in_avail() <= 0)
            FlushAnswer(call.out);
        LineRead read = ReadLine(call.in, line, kMaxArgumentLength);
        if (read == LineRead::End)
            return;
        // Ends the batch at once, because the rest of the long line is still unread and would
        // otherwise be taken for the next line.
        if (read == LineRead::TooLong) {
            throw UsageError("line " + std::to_string(number) +
                             " of standard input is longer than " +
                             std::to_string(kMaxArgumentLength) + " bytes");
        }
        // The length limit was applied to the bytes as they came in; the conversion to Latin-1
        // follows it.
        AnswerLine(answer, Utf8ToLatin1(line), number);
    }
}

std::string ReadFailure(const std::string& kind, const std::string& path,
                        const std::string& reason) {
    return "cannot read the " + kind + " " + Quoted(path) + ": " + reason;
}

}  // namespace

void FlushAnswer(std::ostream& out) {
    // Cleared first, so that a code left by an earlier, unrelated call is not given as the reason.
    // If the flush sets none, the message ends without a reason.
    errno = 0;
    out.flush();
    if (!out) {
        // Saved before the message is built, since allocating strings may change errno.
        int error = errno;
        throw WorkFailure("cannot write the answer to standard output" +
                          (error != 0 ? ": " + std::string(std::strerror(error)) : std::string()));
    }
}

// Inserts at the sorted place, so the table is in order of name after each call, whatever the
// order of registration. A name that is already there is not refused: the new entry goes in front
// of the old one. The result is `true` so that a static constant can be initialised with the call.
bool Register(Command command) {
    auto& table = Table();
    auto at = std::lower_bound(table.begin(), table.end(), command.name,
                               [](const Command& c, const std::string& n) { return c.name < n; });
    table.insert(at, std::move(command));
    return true;
}

const std::vector<Command>& Commands() {
    return Table();
}

// Ends with '\n' rather than std::endl, so nothing is flushed here; FlushAnswer does that and
// reports a failure.
void PrintLine(std::ostream& out, const std::string& latin1) {
    out << Latin1ToUtf8(latin1) << '\n';
}

std::string OneLine(const std::vector<std::string>& latin1Texts) {
    std::string line;
    // Each text becomes UTF-8 before it is looked up, because InActiveLanguage takes UTF-8.
    for (const std::string& text : latin1Texts)
        line += (line.empty() ? "" : " ") + InActiveLanguage(Latin1ToUtf8(text));
    return line;
}

std::string Quoted(const std::string& text) {
    std::string shown = text.substr(0, kQuotedLength);
    // The text may be UTF-8 or Latin-1: only plain ASCII is shown as it is.
    std::replace_if(
        shown.begin(), shown.end(), [](unsigned char c) { return c < 0x20 || c >= 0x7F; }, '?');
    // The dots stand outside the closing quote, so they cannot be taken for part of the user's
    // text.
    return "'" + shown + (text.size() > kQuotedLength ? "'..." : "'");
}

int ParseRoot(const std::string& text) {
    // The names are trimmed before the comparison, so a name padded with blanks still matches. The
    // comparison is exact: upper and lower case differ.
    for (int pc = 0; pc < 12; ++pc) {
        if (Trim(NoteName(pc)) == text)
            return pc;
    }
    // The limit of two characters keeps std::stoi within range. "07" gives 7, while "12" falls
    // through to the error.
    if (text.size() <= 2 && IsDigits(text) && std::stoi(text) < 12)
        return std::stoi(text);
    throw UsageError("not a root: " + Quoted(text) +
                     " (a note C, C#, ... B or a pitch class 0..11)");
}

long ParseNumber(const std::string& text, const std::string& what, long min, long max) {
    // At most one sign is skipped. In "--5" the second '-' stays among the digits and is refused.
    std::size_t start = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    std::string digits = text.substr(start);
    auto range = [&] { return " (" + std::to_string(min) + ".." + std::to_string(max) + ")"; };
    if (!IsDigits(digits))
        throw UsageError("not a number for " + what + ": " + Quoted(text) + range());
    // Leading zeros go before the digits are counted, so a long "000…07" is still 7. For "000"
    // find_first_not_of gives npos, and the minimum with size - 1 = 2 leaves one "0".
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    auto outOfRange = [&] { return UsageError(what + " out of range: " + Quoted(text) + range()); };
    // Past 18 digits a value leaves every range a long holds.
    if (digits.size() > 18)
        throw outOfRange();
    // The digits hold no sign here, so it is put back by negation: "-012" becomes "12", then -12.
    long value = text[0] == '-' ? -std::stol(digits) : std::stol(digits);
    if (value < min || value > max)
        throw outOfRange();
    return value;
}

double ParseReal(const std::string& text, const std::string& what) {
    double value = 0;
    // std::from_chars does not accept a leading '+', so it is stepped over.
    const char* first = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, value);
    // `end != last` refuses trailing text such as "1.5x". std::from_chars also reads "inf" and
    // "nan", which the test for a finite value turns away.
    if (text.empty() || error != std::errc() || end != last || !std::isfinite(value))
        throw UsageError("not a number for " + what + ": " + Quoted(text));
    return value;
}

Instrument ParseTuning(const std::string& text) {
    int count = TuningStringCount(text);
    // Bounds the count before the loop uses it and refuses text beyond the last group of three
    // characters.
    bool groups = count >= 1 && count <= kMaxStrings && text.size() <= std::size_t(3 * count);
    // The blank completes a last note cell of one letter. "0E 0A" has 5 characters; padded to 6,
    // its second group is '0' followed by "A ".
    std::string padded = text + " ";
    for (int group = 0; groups && group < count; ++group) {
        char octave = padded[3 * group];
        groups = octave >= '0' && octave <= '9' &&
                 PitchFromNoteName(padded.substr(3 * group + 1, 2)) >= 0;
    }
    Instrument instrument;
    // ApplyTuningText runs only once the groups have passed, and its own refusal gives the same
    // error.
    if (!groups || !ApplyTuningText(instrument, text)) {
        throw UsageError("not a tuning of 1 to " + std::to_string(kMaxStrings) +
                         " strings such as '0E 0A 1D 1G 1B 2E': " + Quoted(text));
    }
    return instrument;
}

std::string ParseFormula(const std::string& text, const std::string& what) {
    // IsDigits refuses the empty text, which gives the lower bound of one digit.
    if (!IsDigits(text) || text.size() > kMaxFormulaLength) {
        throw UsageError("not a " + what + ": " + Quoted(text) + " (1 to " +
                         std::to_string(kMaxFormulaLength) + " digits)");
    }
    return text;
}

void ForEachArgument(Invocation& call, const std::function<void(const std::string&)>& answer) {
    // "-" stands for standard input only as the sole argument; among others it is a word like the
    // rest.
    if (call.args.size() == 1 && call.args[0] == "-") {
        AnswerStandardInput(call, answer);
        return;
    }
    if (call.args.empty())
        throw UsageError("missing argument (or - to read from standard input)");
    // All lengths are checked before the first answer, so one long argument stops the command
    // before it has written part of its output. Lines of standard input cannot be checked ahead
    // like this.
    for (const std::string& arg : call.args) {
        if (arg.size() > kMaxArgumentLength) {
            throw UsageError("an argument is longer than " + std::to_string(kMaxArgumentLength) +
                             " bytes: " + Quoted(arg));
        }
    }
    for (const std::string& arg : call.args)
        answer(Utf8ToLatin1(arg));
}

bool TakeOption(std::vector<std::string>& args, const std::string& name, std::string& value) {
    // Takes the first occurrence. A repeated option stays in `args`, where a later check of the
    // words left over can find it.
    auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end())
        return false;
    if (it + 1 == args.end())
        throw UsageError(name + " needs a value");
    // Copied before the erase, which invalidates the iterator. The word is taken as it is, even
    // when it looks like another option.
    value = *(it + 1);
    args.erase(it, it + 2);
    return true;
}

// Removes one occurrence; a second one stays among the arguments.
bool TakeFlag(std::vector<std::string>& args, const std::string& name) {
    auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end())
        return false;
    args.erase(it);
    return true;
}

std::string OneArgument(Invocation& call, const std::string& what) {
    // Counts everything left in `args`, so options and flags must be taken out first.
    if (call.args.size() != 1)
        throw UsageError("expected " + what);
    return call.args[0];
}

void ThrowIfFailed(const Outcome& outcome, const std::string& utf8Suffix) {
    std::string message = Latin1ToUtf8(outcome.message) + utf8Suffix;
    // There is no default label, so a compiler that checks switches over enumerations can point
    // out a code added later.
    switch (outcome.code) {
        case Outcome::Code::Ok:
            return;
        case Outcome::Code::Invalid:
            throw UsageError(message);
        case Outcome::Code::Missing:
        case Outcome::Code::Unreadable:
        case Outcome::Code::TooLarge:
        case Outcome::Code::Unwritable:
            throw WorkFailure(message);
    }
}

std::string ReadCheckedFile(const std::string& path, std::uintmax_t limit,
                            const std::string& kind) {
    std::error_code error;
    // With the error code a failed lookup does not throw; it ends in one of the two WorkFailures
    // below.
    std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status))
        throw WorkFailure(ReadFailure(kind, path, "no such file"));
    // Links are followed, so a link to a regular file passes. A pipe or device is refused before
    // it is opened, since reading one could block or never end.
    if (!std::filesystem::is_regular_file(status))
        throw WorkFailure(ReadFailure(kind, path, "not a regular file"));
    FileRead file = ReadWholeFile(path, limit);
    // Told apart from other failures so that the message can name the limit.
    if (file.outcome.code == Outcome::Code::TooLarge) {
        throw WorkFailure(ReadFailure(
            kind, path,
            "larger than the " + std::to_string(limit) + " bytes a " + kind + " may have"));
    }
    if (!file.ok())
        throw WorkFailure(ReadFailure(kind, path, Latin1ToUtf8(file.outcome.message)));
    // A member of a local object is not moved by a plain return, so std::move spares a copy of the
    // whole file.
    return std::move(file.bytes);
}

std::string ReadSongFile(const std::string& path) {
    std::string text = ReadCheckedFile(path, kMaxSongFileBytes, "song file");
    // Removes the whole run of line ends at the end of the text; those between tokens stay.
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    return text;
}

std::string WriteOutput(const std::string& target, const std::string& extension, std::ostream& out,
                        const std::function<std::string(const std::string& path)>& write) {
    if (target != kStandardOutputName)
        return write(target);
    std::string name =
        (std::filesystem::temp_directory_path() / "velmo-cli-XXXXXX").string() + extension;
    // mkstemps writes the unique name into `name` in place and needs the length of the suffix to
    // find the X's before it. With ".mid" the length is 4.
    int descriptor = mkstemps(name.data(), int(extension.size()));
    if (descriptor < 0)
        return "cannot make a temporary file for standard output";
    // `write` takes a name rather than a descriptor, so only the file created under that name is
    // needed.
    close(descriptor);
    std::string failure = write(name);
    if (failure.empty()) {
        FileRead written = ReadWholeFile(name);
        if (written.ok()) {
            out.write(written.bytes.data(), std::streamsize(written.bytes.size()));
            out.flush();
        } else {
            failure = "cannot read back the output: " + written.outcome.message;
        }
    }
    // The file goes whether or not `write` reported a failure, and trouble in removing it does not
    // change the result.
    std::error_code ignored;
    std::filesystem::remove(name, ignored);
    return failure;
}

void RefuseOutputOverInput(const std::string& input, const std::string& output,
                           const std::string& option) {
    std::error_code error;
    // Compares the files themselves, not their names, so links and other spellings of a path are
    // recognised. An output that does not exist yet is no match, and the error code keeps that
    // case from throwing.
    if (!input.empty() && !output.empty() && std::filesystem::equivalent(input, output, error)) {
        throw UsageError(option + " names the file the command reads: " + Quoted(output) +
                         " would be written over");
    }
}

std::string DataFolder() {
    return InstalledDataFolder(ExecutableFolder()).string();
}

namespace {

// Empty means that no file was named. Both SettingsFilePath and MessageSettingsFile look here
// first.
std::string& NamedSettingsFile() {
    static std::string file;
    return file;
}

}  // namespace

void UseSettingsFile(const std::string& file) {
    NamedSettingsFile() = file;
}

std::filesystem::path SettingsFilePath() {
    if (!NamedSettingsFile().empty())
        return NamedSettingsFile();
    // The window's own rule: the program folder when it holds the file and
    // can be written, else the user's data folder (filled on first use).
    return ResolveProgramPath(ExecutableFolder()).folder / kSettingsFileName;
}

Catalogue SettingsCatalogue() {
    SettingsFile file(SettingsFilePath());
    std::string problem = PrepareSettingsFile(file, DataFolder());
    // A problem the file itself reports replaces the one from PrepareSettingsFile, and only the
    // first is shown.
    if (!file.problems().empty())
        problem = file.problems().front();
    if (!problem.empty())
        throw WorkFailure(Latin1ToUtf8(problem));
    return LoadCatalogue(file);
}

namespace {

// The settings file whose language the messages speak, found as
// SettingsFilePath() finds it but without filling the user's data folder: a
// message never changes a file.
std::filesystem::path MessageSettingsFile() {
    if (!NamedSettingsFile().empty())
        return NamedSettingsFile();
    std::filesystem::path beside = ResolveFileName(ExecutableFolder() / kSettingsFileName);
    // access also fails when the file is missing, so this one test covers both existence and write
    // permission. The folder must be writable too.
    if (access(beside.c_str(), W_OK) == 0 && access(ExecutableFolder().c_str(), W_OK) == 0)
        return beside;
    std::filesystem::path user = ResolveFileName(UserDataFolder() / kSettingsFileName);
    std::error_code error;
    // The overload with an error code returns false instead of throwing, so a folder that cannot
    // be looked into leads on to the delivered file.
    if (std::filesystem::exists(user, error))
        return user;
    return ResolveFileName(InstalledDataFolder(ExecutableFolder()) / kSettingsFileName);
}

}  // namespace

std::string InActiveLanguage(const std::string& message) {
    // The file is looked for again at each call, so a name given to UseSettingsFile counts for the
    // messages that follow it.
    return Translated(message, LanguageOfSettings(MessageSettingsFile())).value_or(message);
}

void PrintError(const std::string& prefix, const std::string& message) {
    // The prefix is written as it is, because only the message itself is looked up in the message
    // table.
    std::cerr << prefix << InActiveLanguage(message) << "\n";
}

}  // namespace velmo::cli
