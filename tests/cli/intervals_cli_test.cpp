/*
 * Checks the conversion between interval formulas and note masks, in both directions and from
 * standard input, along with usage errors and help.
 */
#include <gtest/gtest.h>

#include "run_cli.h"

namespace velmo::testing {
namespace {

TEST(Cli, MaskAndFormula) {
    // The steps reach semitones 0, 2, 4, 5, 7, 9 and 11, and 1 + 4 + 16 + 32 + 128 + 512 + 2048 =
    // 2741.
    EXPECT_EQ(RunCli("mask 0221222").out, "2741\n");
    EXPECT_EQ(RunCli("formula 2049").out, "011\n");
    EXPECT_EQ(RunCli("mask 0 043").out, "1\n145\n");
    EXPECT_EQ(RunCli("mask -", "0221222\n0333\n").out, "2741\n585\n");
}

TEST(Cli, UsageErrorsExitWithStatusTwo) {
    EXPECT_EQ(RunCli("").status, 2);
    EXPECT_EQ(RunCli("no-such-command").status, 2);
    EXPECT_EQ(RunCli("formula twelve").status, 2);
    EXPECT_EQ(RunCli("mask").status, 2);
}

TEST(Cli, HelpAndVersion) {
    CliResult help = RunCli("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("mask FORMULA"), std::string::npos);
    EXPECT_EQ(RunCli("--version").out.rfind("velmo-cli ", 0), 0u);
}

}  // namespace
}  // namespace velmo::testing
