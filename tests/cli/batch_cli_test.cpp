// The batch modes: one argument per line of standard input, each answered as
// it comes.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "run_cli.h"

namespace velmo::testing {
namespace {

// velmo-cli with a pipe to its standard input and one from its output.
class Conversation {
public:
    // Two pipes are made before the fork so that both processes inherit them; each then closes the
    // ends it does not use.
    explicit Conversation(const char* command) {
        int in[2], out[2];
        EXPECT_EQ(pipe(in), 0);
        EXPECT_EQ(pipe(out), 0);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            // A copy of in[1] left open in the child would keep its own standard input from ever
            // reaching end of file, and finish() would wait for good.
            close(in[1]);
            close(out[0]);
            execl(VELMO_CLI, VELMO_CLI, command, "-", nullptr);
            // Reached only when execl fails. _exit leaves at once, without running the exit
            // handlers or flushing the buffers copied from the test process.
            _exit(127);
        }
        // With out[1] still open here, a program that died would look like a silent one: read()
        // would never see the end of the pipe.
        close(in[0]);
        close(out[1]);
        toProgram_ = in[1];
        fromProgram_ = out[0];
    }
    ~Conversation() {
        if (toProgram_ >= 0)
            close(toProgram_);
        close(fromProgram_);
        // A test that stops before finish() leaves the program running; it is killed and then
        // reaped, so that nothing outlives the test.
        if (pid_ > 0 && !waited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    void say(const std::string& line) {
        std::string text = line + "\n";
        ASSERT_EQ(write(toProgram_, text.data(), text.size()), ssize_t(text.size()));
    }

    // The next line of the answer, waiting at most ten seconds for it; the
    // program's input stays open meanwhile.
    std::string answer() {
        std::string line;
        for (char c = 0; c != '\n';) {
            // One byte at a time, so that whatever follows the line break stays in the pipe for
            // the next call.
            pollfd ready{fromProgram_, POLLIN, 0};
            if (poll(&ready, 1, 10000) != 1 || read(fromProgram_, &c, 1) != 1)
                return line + "<no answer>";
            if (c != '\n')
                line += c;
        }
        return line;
    }

    int finish() {
        // End of input is what ends the batch, so the pipe is closed before the wait. The -1 keeps
        // the destructor from closing the same number again.
        close(toProgram_);
        toProgram_ = -1;
        int status = 0;
        waitpid(pid_, &status, 0);
        waited_ = true;
        return WEXITSTATUS(status);
    }

private:
    pid_t pid_ = -1;
    int toProgram_ = -1;
    int fromProgram_ = -1;
    bool waited_ = false;
};

TEST(Batch, EachLineIsAnsweredBeforeTheNextComes) {
    Conversation mask("mask");
    // The digits are steps that add up to bit numbers: 0 2 4 5 7 9 11 give 1+4+16+32+128+512+2048
    // = 2741.
    mask.say("0221222");
    EXPECT_EQ(mask.answer(), "2741");
    // The carriage return of a Windows line end is not part of the formula: bits 0 3 6 9 give
    // 1+8+64+512 = 585.
    mask.say("0333\r");
    EXPECT_EQ(mask.answer(), "585");
    EXPECT_EQ(mask.finish(), 0);
}

TEST(Batch, ABadOrOverlongLineEndsTheBatchNamingTheLine) {
    // The first line is already answered when the second fails, and the third gets no answer.
    CliResult bad = RunCli("name -", "0434\nxyz\n043\n");
    EXPECT_EQ(bad.out, "maj7\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err.rfind("velmo-cli name: riga 2: FORMULA non valida: 'xyz'", 0), 0u) << bad.err;

    // /dev/zero never sends a line break, so the limit has to act while the line is being read,
    // not after.
    CliResult overlong = RunCli("mask - < /dev/zero");
    EXPECT_EQ(overlong.status, 2);
    EXPECT_EQ(overlong.err.rfind("velmo-cli mask: la riga 1 dello standard input supera i 256", 0),
              0u)
        << overlong.err;
}

}  // namespace
}  // namespace velmo::testing
