#include <algorithm>
#include <filesystem>
#include <iostream>

#include "cli/command_table.h"
#include "cli/extension_loader.h"
#include "midi/midi_file.h"

using namespace velmo::cli;

static const Command* Lookup(const std::string& name) {
    for (const Command& command : Commands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

// The command of that name, from the program or else from the extension.
static const Command* FindCommand(const std::string& name) {
    // The program's own commands are tried first, so running one of them never loads the
    // extension.
    if (const Command* command = Lookup(name))
        return command;
    LoadExtension();
    // Loading adds commands to the table, hence the second lookup. If the load failed, it finds
    // nothing and main reports an unknown command.
    return Lookup(name);
}

static void PrintHelp(std::ostream& out) {
    std::string unloaded = LoadExtension();
    out << "velmo-cli: the engines of Velmo Guitar from a terminal\n\n"
        << "usage: velmo-cli [--settings FILE] COMMAND [ARGS...]\n"
        << "       velmo-cli --help | --version\n\n"
        << "A ROOT is a note as the tonality list writes it (C, C#, ... B) or a pitch\n"
        << "class 0..11; a FORMULA is an interval string such as 0221222, one digit per\n"
        << "step, at most " << kMaxFormulaLength << " steps.\n"
        << "A command given - in place of its words reads one word per line of standard\n"
        << "input and answers each line as it comes; a line longer than " << kMaxArgumentLength
        << " bytes\n"
        << "ends the batch. A song file may have at most " << kMaxSongFileBytes
        << " bytes, a MIDI\n"
        << "file " << velmo::kMaxMidiFileBytes << ".\n\n"
        << "The settings file (scales, chords, tunings, soundfont) is the one the window\n"
        << "reads; --settings FILE names another.\n"
        << "A chord search runs with the settings the finder's chord-options dialog\n"
        << "proposes for the chord, as the window's first search does; --finder-defaults\n"
        << "takes the finder's settings as it loads instead, and --set changes either.\n\n"
        << "Exit status: 0 with the answer; 1 when the work fails (a file that cannot be\n"
        << "read, a limit of the work); 2 for a usage or input error. Each error is one\n"
        << "line on standard error.\n\n"
        << "commands:\n";
    for (const Command& command : Commands()) {
        out << "  " << command.usage << "\n      " << command.summary << "\n";
    }
    if (!unloaded.empty())
        out << "\n(the commands that sound are missing: " << unloaded << ")\n";
}

// Runs the command; every error ends it with one line on standard error.
static int Run(const Command& command, Invocation& call) {
    auto fail = [&](std::string what, const std::string& usage, int status) {
        // A message of the system may hold line ends: the error stays one line.
        std::replace_if(
            what.begin(), what.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
        std::cout.flush();
        PrintError("velmo-cli " + command.name + ": ", what + usage);
        return status;
    };
    try {
        int status = command.run(call);
        FlushAnswer(call.out);
        return status;
    } catch (const UsageError& error) {
        return fail(error.what(), " (usage: velmo-cli " + command.usage + ")", 2);
    } catch (const WorkFailure& error) {
        return fail(error.what(), "", 1);
    } catch (const std::filesystem::filesystem_error& error) {
        return fail(
            "cannot use the file " + Quoted(error.path1().string()) + ": " + error.code().message(),
            "", 1);
    } catch (const std::exception& error) {
        return fail(error.what(), "", 1);
    }
}

// 0 when what was printed reached standard output, else 1 and why.
static int Answered(const char* option) {
    try {
        FlushAnswer(std::cout);
        return 0;
    } catch (const WorkFailure& error) {
        PrintError("velmo-cli " + std::string(option) + ": ", error.what());
        return 1;
    }
}

int main(int argc, char** argv) {
    // Standard input is then buffered by the program itself, so that a batch
    // can tell whether more input waits before it writes its answers out.
    std::ios::sync_with_stdio(false);
    std::vector<std::string> words(argv + 1, argv + argc);
    std::string settingsFile;
    try {
        if (TakeOption(words, "--settings", settingsFile))
            UseSettingsFile(settingsFile);
    } catch (const UsageError& error) {
        PrintError("velmo-cli: ", error.what());
        return 2;
    }
    if (words.empty()) {
        PrintError("velmo-cli: ", "no command given (see velmo-cli --help)");
        return 2;
    }
    if (words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
        PrintHelp(std::cout);
        return Answered("--help");
    }
    if (words[0] == "--version") {
        std::cout << "velmo-cli " << VELMO_VERSION << "\n";
        return Answered("--version");
    }
    if (const Command* found = FindCommand(words[0])) {
        // A copy: a command that loads the extension as it runs grows the
        // table, which may move every command in it.
        Command command = *found;
        Invocation call{{words.begin() + 1, words.end()}, std::cout, std::cin};
        return Run(command, call);
    }
    PrintError("velmo-cli: ", "unknown command " + Quoted(words[0]) + " (see velmo-cli --help)");
    return 2;
}
