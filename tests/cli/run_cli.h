// Runs the velmo-cli program as a user would, for the command-line tests.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace velmo::testing {

struct CliResult {
    std::string out;  // standard output
    int status;       // exit status
    std::string err;  // standard error
};

// `arguments` is passed through the shell; `input` becomes standard input.
inline CliResult RunCli(const std::string& arguments, const std::string& input = "") {
    char errName[] = "/tmp/velmo-cli-err-XXXXXX";
    int errFile = mkstemp(errName);
    if (errFile >= 0)
        close(errFile);
    std::string command =
        std::string(VELMO_CLI) + " " + arguments + " 2>'" + std::string(errName) + "'";
    if (!input.empty())
        command = "printf '%s' '" + input + "' | " + command;
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        out.append(buffer.data(), n);
    }
    int status = pclose(pipe);
    std::ifstream errIn(errName, std::ios::binary);
    std::string err{std::istreambuf_iterator<char>(errIn), {}};
    unlink(errName);
    return {out, WEXITSTATUS(status), err};
}

}  // namespace velmo::testing
