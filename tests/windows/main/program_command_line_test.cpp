// The program's own command line: --help and --version answer at once, and
// Qt's standard options pass through to Qt instead of being refused.
#include <gtest/gtest.h>

#include <QProcess>

namespace velmo::testing {
namespace {

TEST(ProgramCommandLine, QtsOwnOptionsAreNotRefused) {
    struct Case {
        QStringList arguments;
        const char* answer;  // the start of standard output
    };
    for (const Case& c :
         {Case{{"-style", "fusion", "--version"}, "velmo-guitar "},
          Case{{"-platform", "offscreen", "-stylesheet", "none.qss", "--help"}, "Usage: "},
          Case{{"-style=fusion", "-reverse", "--version"}, "velmo-guitar "},
          Case{{"--version"}, "velmo-guitar "}}) {
        QProcess program;
        program.start(VELMO_GUITAR, c.arguments);
        ASSERT_TRUE(program.waitForFinished(30000));
        std::string out = program.readAllStandardOutput().toStdString();
        std::string err = program.readAllStandardError().toStdString();
        std::string shown = c.arguments.join(' ').toStdString();
        EXPECT_EQ(program.exitCode(), 0) << shown << ": " << err;
        EXPECT_EQ(out.rfind(c.answer, 0), 0u) << shown << ": " << out;
        EXPECT_EQ(err.find("Unknown option"), std::string::npos) << err;
    }
}

}  // namespace
}  // namespace velmo::testing
