// The subcommands of velmo-cli. Each file in commands/ registers its own
// subcommands with a static VELMO_CLI_COMMAND, so adding one needs no edit here.
#pragma once

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmo::cli {

// A usage or input error: printed as one line to standard error, exit status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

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

// A root as the tonality list writes it ("C", "C#", ... "B") or a pitch class 0..11.
int ParseRoot(const std::string& text);
// A whole number, or a UsageError naming what was expected.
long ParseNumber(const std::string& text, const std::string& what);
// A decimal number ("0.25", "-3", "1e-2"), or a UsageError naming what was expected.
double ParseReal(const std::string& text, const std::string& what);

// The words to answer: the arguments, or the lines of standard input for "-".
std::vector<std::string> ArgumentsOrStdin(Invocation& call);

// Takes "--name VALUE" out of args; returns whether it was there.
bool TakeOption(std::vector<std::string>& args, const std::string& name, std::string& value);
bool TakeFlag(std::vector<std::string>& args, const std::string& name);

// The one argument a command takes, or a UsageError naming what was expected.
std::string OneArgument(Invocation& call, const std::string& what);
// A song file: its tokens, without the line end a writer may put after them.
std::string ReadSongFile(const std::string& path);

// The folder of the delivered settings file and archives.
std::string DataFolder();

}  // namespace velmo::cli

#define VELMO_CLI_CONCAT_(a, b) a##b
#define VELMO_CLI_CONCAT(a, b) VELMO_CLI_CONCAT_(a, b)
#define VELMO_CLI_COMMAND(...)                                      \
    static const bool VELMO_CLI_CONCAT(velmoCliCommand, __LINE__) = \
        ::velmo::cli::Register(__VA_ARGS__)
