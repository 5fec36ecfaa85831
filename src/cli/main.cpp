#include <iostream>

#include "cli/command_table.h"
#include "cli/extension_loader.h"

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
    if (const Command* command = Lookup(name))
        return command;
    LoadExtension();
    return Lookup(name);
}

static void PrintHelp(std::ostream& out) {
    std::string unloaded = LoadExtension();
    out << "velmo-cli: the engines of Velmo Guitar from a terminal\n\n"
        << "usage: velmo-cli COMMAND [ARGS...]\n"
        << "       velmo-cli --help | --version\n\n"
        << "A ROOT is a note as the tonality list writes it (C, C#, ... B) or a pitch\n"
        << "class 0..11; a FORMULA is an interval string such as 0221222.\n\n"
        << "commands:\n";
    for (const Command& command : Commands()) {
        out << "  " << command.usage << "\n      " << command.summary << "\n";
    }
    if (!unloaded.empty())
        out << "\n(the commands that sound are missing: " << unloaded << ")\n";
}

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) {
        PrintHelp(std::cerr);
        return 2;
    }
    if (words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
        PrintHelp(std::cout);
        return 0;
    }
    if (words[0] == "--version") {
        std::cout << "velmo-cli " << VELMO_VERSION << "\n";
        return 0;
    }
    if (const Command* command = FindCommand(words[0])) {
        Invocation call{{words.begin() + 1, words.end()}, std::cout, std::cin};
        try {
            return command->run(call);
        } catch (const UsageError& error) {
            std::cerr << "velmo-cli " << command->name << ": " << error.what() << "\n";
            std::cerr << "usage: velmo-cli " << command->usage << "\n";
            return 2;
        } catch (const std::exception& error) {
            std::cerr << "velmo-cli " << command->name << ": " << error.what() << "\n";
            return 2;
        }
    }
    std::cerr << "velmo-cli: unknown command '" << words[0] << "' (see velmo-cli --help)\n";
    return 2;
}
