#include <iostream>

#include "cli/command_table.h"

using namespace velmo::cli;

static void PrintHelp(std::ostream& out) {
    out << "velmo-cli: the engines of Velmo Guitar from a terminal\n\n"
        << "usage: velmo-cli COMMAND [ARGS...]\n"
        << "       velmo-cli --help | --version\n\n"
        << "A ROOT is a note as the tonality list writes it (C, C#, ... B) or a pitch\n"
        << "class 0..11; a FORMULA is an interval string such as 0221222.\n\n"
        << "commands:\n";
    for (const Command& command : Commands()) {
        out << "  " << command.usage << "\n      " << command.summary << "\n";
    }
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
    for (const Command& command : Commands()) {
        if (command.name != words[0])
            continue;
        Invocation call{{words.begin() + 1, words.end()}, std::cout, std::cin};
        try {
            return command.run(call);
        } catch (const UsageError& error) {
            std::cerr << "velmo-cli " << command.name << ": " << error.what() << "\n";
            std::cerr << "usage: velmo-cli " << command.usage << "\n";
            return 2;
        } catch (const std::exception& error) {
            std::cerr << "velmo-cli " << command.name << ": " << error.what() << "\n";
            return 2;
        }
    }
    std::cerr << "velmo-cli: unknown command '" << words[0] << "' (see velmo-cli --help)\n";
    return 2;
}
