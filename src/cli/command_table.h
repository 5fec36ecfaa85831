// The subcommands of velmo-cli. Each file in commands/ registers its own
// subcommands with a static VELMO_CLI_COMMAND, so adding one needs no edit here.
// The helpers below read every argument and input file with bounds, so that
// no command's work grows without limit on what a user gives it.
#pragma once

#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/outcome.h"
#include "core/catalogue.h"
#include "core/instrument.h"

namespace velmo::cli {

// A usage or input error: one line on standard error, exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Well-formed input whose work cannot be done (a file that cannot be read, a
// limit of the work): one line on standard error, exit status 1.
struct WorkFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The one place where an engine's failure becomes an exit status: nothing for
// Ok; content that makes no sense (Invalid) is a UsageError, every other
// failure a WorkFailure, with the outcome's message in UTF-8 followed by
// `utf8Suffix`.
void ThrowIfFailed(const Outcome& outcome, const std::string& utf8Suffix = {});

// The analyses read at most the first 16 steps of a formula: a step per
// semitone of an octave and a few more.
inline constexpr std::size_t kMaxFormulaLength = 16;
// The longest argument and the longest line of standard input: longer than
// any valid argument of any command.
inline constexpr std::size_t kMaxArgumentLength = 256;
// A song file: 200,000 tokens of five characters at most.
inline constexpr std::uintmax_t kMaxSongFileBytes = 1 << 20;

struct Invocation {
    std::vector<std::string> args;  // the words after the subcommand name
    std::ostream& out;              // UTF-8; write system texts through Print
    std::istream& in;
};

struct Command {
    std::string name;
    std::string usage;    // "name ARGS...", shown by --help
    std::string summary;  // one line
    std::function<int(Invocation&)> run;
};

bool Register(Command command);
const std::vector<Command>& Commands();

// Writes a Latin-1 system text as UTF-8, followed by a line end.
void PrintLine(std::ostream& out, const std::string& latin1);

// Latin-1 messages of the system as one UTF-8 line, separated by blanks,
// each in the active language.
std::string OneLine(const std::vector<std::string>& latin1Texts);

// A message (UTF-8) in the active language of the settings file; one the
// message table does not know stays as it is.
std::string InActiveLanguage(const std::string& message);

// Writes one line on standard error: `prefix` ("velmo-cli CMD: ", or nothing)
// and the message in the active language. Every message of the program goes
// through here.
void PrintError(const std::string& prefix, const std::string& message);

// A user's text quoted for a message of one line: cut to a few dozen
// characters, control characters and bytes outside ASCII shown as "?".
std::string Quoted(const std::string& text);

// A root as the tonality list writes it ("C", "C#", ... "B") or a pitch class 0..11.
int ParseRoot(const std::string& text);
// A whole number within [min, max], or a UsageError naming what was expected.
long ParseNumber(const std::string& text, const std::string& what, long min = INT_MIN,
                 long max = INT_MAX);
// A FORMULA (an interval string) as the analyses take it, in Latin-1: one
// digit 0..9 per step, 1 to kMaxFormulaLength of them; else a UsageError.
std::string ParseFormula(const std::string& text, const std::string& what = "FORMULA");
// A decimal number ("0.25", "-3", "1e-2"), or a UsageError naming what was expected.
double ParseReal(const std::string& text, const std::string& what);

// A tuning text as the tunings window writes it ("0E 0A 1D 1G 1B 2E"): every
// 3-character group an octave digit and a note cell, for 1 to kMaxStrings
// strings. The instrument it tunes, or a UsageError.
Instrument ParseTuning(const std::string& text);

// Answers each word in turn: the arguments, or, for the single argument "-",
// each line of standard input as it comes (CR LF or LF ended, one line held at
// a time, the answers so far written out before waiting for more input). The
// words reach `answer` in Latin-1. A word or line longer than
// kMaxArgumentLength, or an error of `answer`, ends the batch with a UsageError
// naming the line.
void ForEachArgument(Invocation& call, const std::function<void(const std::string&)>& answer);

// Writes out what waits in `out`; a write that failed (a full disk, a closed
// standard output) is a WorkFailure saying why.
void FlushAnswer(std::ostream& out);

// Takes "--name VALUE" out of args; returns whether it was there.
bool TakeOption(std::vector<std::string>& args, const std::string& name, std::string& value);
bool TakeFlag(std::vector<std::string>& args, const std::string& name);

// The one argument a command takes, or a UsageError naming what was expected.
std::string OneArgument(Invocation& call, const std::string& what);

// The bytes of a file a command reads, checked before it is read: a file that
// is missing, is not a regular file, is larger than `limit` or cannot be read
// is a WorkFailure naming it (`kind` says what the file is for: "song file").
std::string ReadCheckedFile(const std::string& path, std::uintmax_t limit, const std::string& kind);
// A song file: its tokens, without the line end a writer may put after them.
std::string ReadSongFile(const std::string& path);

// The name that stands for standard output in the options that name a file
// to write (--musicxml, --midi, --render, --out).
inline constexpr const char* kStandardOutputName = "-";

// Writes an output file through `write` (which writes the file it is given
// and returns the empty text, or its message): to `target`, or for "-" to a
// temporary file whose name ends in `extension`, then to `out`. The message
// of a failure, else the empty text.
std::string WriteOutput(const std::string& target, const std::string& extension, std::ostream& out,
                        const std::function<std::string(const std::string& path)>& write);

// A UsageError when `output` (what `option` writes) is the file `input`, by
// whatever name: a command never writes over the file it reads.
void RefuseOutputOverInput(const std::string& input, const std::string& output,
                           const std::string& option);

// The folder of the delivered settings file and archives.
std::string DataFolder();

// The settings file the commands read: the one --settings FILE named, else
// the one the window reads, found by the same rule (the program folder when
// it holds the file and can be written, else the user's data folder).
void UseSettingsFile(const std::string& file);
std::filesystem::path SettingsFilePath();

// The catalogue of the settings file; a settings file that cannot be read,
// or that is missing, empty or without a catalogue, is a WorkFailure naming it.
Catalogue SettingsCatalogue();

}  // namespace velmo::cli

#define VELMO_CLI_CONCAT_(a, b) a##b
#define VELMO_CLI_CONCAT(a, b) VELMO_CLI_CONCAT_(a, b)
#define VELMO_CLI_COMMAND(...)                                      \
    static const bool VELMO_CLI_CONCAT(velmoCliCommand, __LINE__) = \
        ::velmo::cli::Register(__VA_ARGS__)
