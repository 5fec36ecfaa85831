// How an engine operation ended: Ok, or what kind of failure with the text a
// message box shows. Every engine that can fail (reading and saving files,
// archives, the program folder, the song readers) hands back this one shape;
// the windows show the message and the command-line tool turns the code into
// its exit status in one place.
#pragma once

#include <string>
#include <utility>

namespace velmo {

struct Outcome {
    enum class Code {
        Ok,
        Missing,     // the file or thing asked for is not there
        Unreadable,  // it exists but cannot be read
        TooLarge,    // it is larger than the reader takes
        Invalid,     // it was read but its content makes no sense
        Unwritable,  // it could not be written or prepared
    };

    Code code = Code::Ok;
    std::string message;  // empty on success; the failure in the user's words

    bool ok() const { return code == Code::Ok; }

    static Outcome failure(Code code, std::string message) { return {code, std::move(message)}; }
};

}  // namespace velmo
