#include "base/log_file.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace velmo {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// A log past its bound keeps its most recent part, from a line's start:
// while it is written, and when an old large one is opened.
TEST(LogFile, KeepsItsMostRecentPartOnly) {
    TempFolder folder;
    LogFile log;
    ASSERT_TRUE(log.open(folder / "guitar.tab"));
    const std::string line(99, '-');
    for (int i = 0; i < 60'000; ++i)
        log.writeLine(line + std::to_string(i));
    log.writeLine("the last line");
    std::string text = ReadBytes(folder / "guitar.tab");
    EXPECT_LE(text.size(), kMaxLogBytes);
    EXPECT_GE(text.size(), kKeptLogBytes / 2);
    EXPECT_TRUE(text.starts_with(line)) << "whole lines only";
    EXPECT_TRUE(text.ends_with("the last line\r\n"));
    EXPECT_EQ(log.size(), text.size());

    log.close();
    WriteBytes(folder / "old.dat", std::string(kMaxLogBytes, 'x') + "\r\nrecent\r\n");
    ASSERT_TRUE(log.open(folder / "old.dat"));
    log.writeLine("new");
    EXPECT_EQ(ReadBytes(folder / "old.dat"), "recent\r\nnew\r\n");
}

}  // namespace
}  // namespace velmo
