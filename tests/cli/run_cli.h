// Runs the velmo-cli program as a user would, for the command-line tests.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace velmo::testing {

struct CliResult {
    std::string out;  // standard output
    int status;       // exit status
};

// `arguments` is passed through the shell; `input` becomes standard input.
inline CliResult RunCli(const std::string& arguments, const std::string& input = "") {
    std::string command = std::string(VELMO_CLI) + " " + arguments + " 2>/dev/null";
    if (!input.empty())
        command = "printf '%s' '" + input + "' | " + command;
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        out.append(buffer.data(), n);
    }
    int status = pclose(pipe);
    return {out, WEXITSTATUS(status)};
}

}  // namespace velmo::testing
