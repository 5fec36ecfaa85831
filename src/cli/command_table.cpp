#include "cli/command_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

#include "base/file_io.h"
#include "base/program_path.h"
#include "base/text.h"
#include "core/notes.h"

namespace velmo::cli {

static std::vector<Command>& Table() {
    static std::vector<Command> table;
    return table;
}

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

void PrintLine(std::ostream& out, const std::string& latin1) {
    out << Latin1ToUtf8(latin1) << '\n';
}

int ParseRoot(const std::string& text) {
    for (int pc = 0; pc < 12; ++pc) {
        if (Trim(NoteName(pc)) == text)
            return pc;
    }
    if (!text.empty() && text.size() <= 2 &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int value = std::stoi(text);
        if (value < 12)
            return value;
    }
    throw UsageError("not a root: '" + text + "' (a note C, C#, ... B or a pitch class 0..11)");
}

long ParseNumber(const std::string& text, const std::string& what) {
    std::size_t start = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (text.size() == start || text.size() > 12 ||
        !std::all_of(text.begin() + start, text.end(),
                     [](char c) { return c >= '0' && c <= '9'; })) {
        throw UsageError("not a number for " + what + ": '" + text + "'");
    }
    return std::stol(text);
}

double ParseReal(const std::string& text, const std::string& what) {
    double value = 0;
    const char* first = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, value);
    if (text.empty() || error != std::errc() || end != last || !std::isfinite(value))
        throw UsageError("not a number for " + what + ": '" + text + "'");
    return value;
}

std::vector<std::string> ArgumentsOrStdin(Invocation& call) {
    if (call.args.size() == 1 && call.args[0] == "-") {
        std::vector<std::string> lines;
        for (std::string line; std::getline(call.in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(Utf8ToLatin1(line));
        }
        return lines;
    }
    if (call.args.empty())
        throw UsageError("missing argument (or - to read from standard input)");
    std::vector<std::string> words;
    for (const std::string& arg : call.args)
        words.push_back(Utf8ToLatin1(arg));
    return words;
}

bool TakeOption(std::vector<std::string>& args, const std::string& name, std::string& value) {
    auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end())
        return false;
    if (it + 1 == args.end())
        throw UsageError(name + " needs a value");
    value = *(it + 1);
    args.erase(it, it + 2);
    return true;
}

bool TakeFlag(std::vector<std::string>& args, const std::string& name) {
    auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end())
        return false;
    args.erase(it);
    return true;
}

std::string OneArgument(Invocation& call, const std::string& what) {
    if (call.args.size() != 1)
        throw UsageError("expected " + what);
    return call.args[0];
}

// A song file: its tokens, without the line end a writer may put after them.
std::string ReadSongFile(const std::string& path) {
    FileRead file = ReadWholeFile(path);
    if (!file.ok())
        throw UsageError("cannot read the song file '" + path + "'");
    std::string text = std::move(file.bytes);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    return text;
}

std::string DataFolder() {
    return InstalledDataFolder(ExecutableFolder()).string();
}

}  // namespace velmo::cli
