// Runs the velmo-cli program as a user would, for the command-line tests.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace velmo::testing {

struct CliResult {
    std::string out;  // standard output
    int status;       // exit status; 124 when it ran for more than a minute
    std::string err;  // standard error
};

// `arguments` is passed through the shell; `input` becomes standard input.
// `program` is the velmo-cli to run.
inline CliResult RunProgram(const std::string& program, const std::string& arguments,
                            const std::string& input = "") {
    char errName[] = "/tmp/velmo-cli-err-XXXXXX";
    int errFile = mkstemp(errName);
    close(errFile);
    std::string command = "timeout 60 " + program + " " + arguments + " 2>" + std::string(errName);
    if (!input.empty())
        command = "printf '%s' '" + input + "' | " + command;
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        out.append(buffer.data(), n);
    }
    int status = pclose(pipe);
    std::ifstream errStream(errName, std::ios::binary);
    std::string err{std::istreambuf_iterator<char>(errStream), {}};
    std::remove(errName);
    return {out, WEXITSTATUS(status), err};
}

// Under AddressSanitizer a program's resident set holds the sanitizer's shadow
// memory and quarantine, so the program's own memory is not measured there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kMemoryIsMeasured = false;
#else
inline constexpr bool kMemoryIsMeasured = true;
#endif

// The largest memory (resident set) any program run so far reached, in MB.
inline long LargestChildMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss / 1024;
}

inline CliResult RunCli(const std::string& arguments, const std::string& input = "") {
    return RunProgram(VELMO_CLI, arguments, input);
}

}  // namespace velmo::testing
