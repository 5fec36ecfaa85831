/*
 * Checks line splitting, whole-file reading and file replacement against real files in a temporary
 * folder. The replacement tests judge a save from outside: an empty message means success, and a
 * folder count of one means that no temporary file stayed behind. Failures and name clashes are
 * forced through the writer and temporarySuffix hooks of ReplaceOptions, while forked processes
 * supply a dead process id and competing writers.
 */
#include "base/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "temp_folder.h"

namespace velmo {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(SplitLines, EveryKindOfLineEnd) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // A line end closes a line and does not open another, so "a\r\nb\r\n" gives two lines and "\n"
    // one empty line. "\r\n" is one end, but "\n\r" is two, which puts an empty line between a and
    // b.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\n", {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

TEST(ReadWholeFile, ReadsMissingFoldersAndLimits) {
    TempFolder folder;
    // The explicit length keeps the zero byte and what follows it; a plain literal would stop
    // after "a".
    WriteBytes(folder / "f", std::string("a\0b", 3));
    FileRead read = ReadWholeFile(folder / "f");
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(read.bytes, std::string("a\0b", 3));
    EXPECT_EQ(ReadWholeFile(folder / "missing").outcome.code, Outcome::Code::Missing);
    // A folder exists but has no bytes to read, so it must not be reported as missing.
    EXPECT_EQ(ReadWholeFile(folder.path()).outcome.code, Outcome::Code::Unreadable);
    EXPECT_FALSE(ReadWholeFile(folder.path()).outcome.message.empty());
    // The file holds three bytes, one over the limit of two.
    EXPECT_EQ(ReadWholeFile(folder / "f", 2).outcome.code, Outcome::Code::TooLarge);
    // The device exists and yields bytes without end, so it has to be refused rather than read
    // through.
    EXPECT_EQ(ReadWholeFile("/dev/zero").outcome.code, Outcome::Code::Unreadable);
}

TEST(ReplaceFileContents, ReplacesAndLeavesNoTemporaryFile) {
    TempFolder folder;
    EXPECT_EQ(ReplaceFileContents(folder / "f", "new").message, "");
    EXPECT_EQ(ReplaceFileContents(folder / "f", "newer").message, "");
    EXPECT_EQ(ReadBytes(folder / "f"), "newer");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
    // The parent folder does not exist, and the save must report that.
    EXPECT_NE(ReplaceFileContents(folder / "no-folder" / "f", "x").message, "");
}

// A save killed midway leaves its temporary file; the next save of that file
// removes it, and only what is plainly the program's own and dead.
TEST(ReplaceFileContents, RemovesTemporaryFilesOfSavesThatDied) {
    TempFolder folder;
    // Yields the id of a process that has ended. The waitpid matters: until it is reaped, the
    // child still occupies its id and could pass for a living process.
    pid_t dead = fork();
    if (dead == 0)
        _exit(0);
    waitpid(dead, nullptr, 0);
    std::string deadPid = std::to_string(dead), ownPid = std::to_string(getpid());
    // Both names carry the target's name, the dead id and two further numbers; the second file
    // shows that the first of these need not be 0.
    const std::vector<std::string> stale = {"f.tmp-" + deadPid + "-0-123456",
                                            "f.tmp-" + deadPid + "-17-9"};
    const std::vector<std::string> kept = {
        "f.tmp-" + ownPid + "-3-1",     // a save of this program still running
        "f.tmp-1-0-1",                  // a process that lives
        "g.tmp-" + deadPid + "-0-1",    // another file's
        "f.tmp-" + deadPid + "-0-1-x",  // not the program's naming
        "f.tmp-" + deadPid + "-0",      // nor this
        "f.tmpx-" + deadPid + "-0-1",   // nor this
    };
    for (const std::string& name : stale)
        WriteBytes(folder / name, "half");
    for (const std::string& name : kept)
        WriteBytes(folder / name, "kept");
    EXPECT_EQ(ReplaceFileContents(folder / "f", "new").message, "");
    for (const std::string& name : stale)
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    // Comparing the contents shows that these files were neither removed nor rewritten.
    for (const std::string& name : kept)
        EXPECT_EQ(ReadBytes(folder / name), "kept") << name;
}

TEST(ReplaceFileContents, AFailedWriteKeepsTheOldFile) {
    TempFolder folder;
    WriteBytes(folder / "f", "old");
    ReplaceOptions options;
    // Plays a disk that fills up after five bytes. A save that carries on after short writes gets
    // 2, 2 and 1 bytes through, then ENOSPC, so the failure comes with a temporary file partly
    // written.
    std::size_t allowed = 5;
    options.writer = [&allowed](int fd, const char* data, std::size_t size) -> long {
        if (allowed == 0) {
            errno = ENOSPC;
            return -1;
        }
        std::size_t now = std::min({size, allowed, std::size_t(2)});
        allowed -= now;
        return long(::write(fd, data, now));
    };
    std::string message = ReplaceFileContents(folder / "f", std::string(100, 'x'), options).message;
    EXPECT_NE(message.find("Impossibile scrivere il file"), std::string::npos);
    EXPECT_NE(message.find(folder.path().string()), std::string::npos);
    EXPECT_EQ(ReadBytes(folder / "f"), "old");
    // The old file alone remains: the half-written temporary file must go on failure too.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(ReplaceFileContents, KeepsPermissionsOrMarksReadOnly) {
    TempFolder folder;
    WriteBytes(folder / "f", "old");
    // The replacement is a new file, so the old file's permissions have to be carried over to it.
    fs::permissions(folder / "f", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReplaceFileContents(folder / "f", "new").message, "");
    EXPECT_EQ(fs::status(folder / "f").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // A group-writable file under the usual umask, which would take the
    // group's write away from a file created anew.
    mode_t umaskBefore = ::umask(022);
    // With umask 022 a file created as 0664 ends up as 0644, so finding 0664 afterwards shows that
    // the bits were set explicitly.
    fs::permissions(folder / "f", fs::perms(0664));
    EXPECT_EQ(ReplaceFileContents(folder / "f", "shared").message, "");
    ::umask(umaskBefore);
    EXPECT_EQ(fs::status(folder / "f").permissions() & fs::perms::all, fs::perms(0664));
    ReplaceOptions readOnly;
    readOnly.mark = FileMark::ReadOnly;
    EXPECT_EQ(ReplaceFileContents(folder / "f", "ro", readOnly).message, "");
    EXPECT_EQ(fs::status(folder / "f").permissions() & fs::perms::owner_write, fs::perms::none);
    // Saving over a file already marked read-only must still work. On POSIX, replacing a name
    // needs write permission on the folder, not on the old file.
    EXPECT_EQ(ReplaceFileContents(folder / "f", "again", readOnly).message, "");
    EXPECT_EQ(ReadBytes(folder / "f"), "again");
}

TEST(ReplaceFileContents, NeverWritesThroughALink) {
    TempFolder folder;
    WriteBytes(folder / "outside", "keep");
    // Links planted at every name an earlier writer used for its temporary file.
    fs::create_symlink(folder / "outside", folder / "f.tmp~");
    // A writer that simply opened this name would follow the link and overwrite "outside".
    fs::create_symlink(folder / "outside", folder / "f.tmp");
    EXPECT_EQ(ReplaceFileContents(folder / "f", "new").message, "");
    EXPECT_EQ(ReadBytes(folder / "outside"), "keep");
    EXPECT_EQ(ReadBytes(folder / "f"), "new");
}

// Links planted at the very names the save tries, to a file and to a place
// where a file would be created: the save passes over them to a free name.
TEST(ReplaceFileContents, PassesOverALinkAtAnyTemporaryName) {
    TempFolder folder;
    WriteBytes(folder / "outside", "keep");
    fs::create_symlink(folder / "outside", folder / "f.1");
    // This link's target does not exist, so a test that follows links would call the name free,
    // and a plain creating open would make the target.
    fs::create_symlink(folder / "created-through-link", folder / "f.2");
    ReplaceOptions options;
    int tried = 0;
    // Gives .1, .2, .3 in turn. The first two are taken by links, so the third try succeeds and
    // the counter ends at 3.
    options.temporarySuffix = [&tried] { return "." + std::to_string(++tried); };
    EXPECT_EQ(ReplaceFileContents(folder / "f", "new", options).message, "");
    EXPECT_EQ(tried, 3);
    EXPECT_EQ(ReadBytes(folder / "outside"), "keep");
    EXPECT_FALSE(fs::exists(folder / "created-through-link"));
    EXPECT_EQ(ReadBytes(folder / "f"), "new");
    // The save must leave in place whatever it found at a name it did not create.
    EXPECT_TRUE(fs::is_symlink(folder / "f.1") && fs::is_symlink(folder / "f.2"));

    // Every name taken: the save fails and the old file stays.
    options.temporarySuffix = [] { return ".1"; };
    EXPECT_NE(ReplaceFileContents(folder / "f", "newer", options).message, "");
    EXPECT_EQ(ReadBytes(folder / "f"), "new");
    EXPECT_EQ(ReadBytes(folder / "outside"), "keep");
}

// Two processes saving one file at once, while a third reads it: every read
// sees one whole version, never a mixture or a short file.
TEST(ReplaceFileContents, ConcurrentSavesLeaveOneWholeVersion) {
    TempFolder folder;
    const fs::path file = folder / "archive.ads";
    // One mebibyte, so that a file written in place would offer readers a real chance to see it
    // half done.
    const std::size_t size = 1 << 20;
    ASSERT_EQ(ReplaceFileContents(file, std::string(size, 'a')).message, "");
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            // One child repeats the starting contents and the other writes b, so both whole
            // versions are valid at any moment.
            std::string bytes(size, w == 0 ? 'a' : 'b');
            for (int round = 0; round < 40; ++round) {
                // A failed expectation in a child would not reach the parent's test result, so the
                // child reports through its exit code.
                if (!ReplaceFileContents(file, bytes).ok())
                    _exit(1);
            }
            _exit(0);
        }
    }
    int mixed = 0;
    for (int round = 0; round < 200; ++round) {
        std::string seen = ReadBytes(file);
        // The size check catches short files, the comparison catches a blend of a and b.
        bool whole = seen.size() == size &&
                     (seen == std::string(size, 'a') || seen == std::string(size, 'b'));
        mixed += whole ? 0 : 1;
    }
    for (pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        // WIFEXITED also fails a child that was killed by a signal.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(mixed, 0);
    std::string last = ReadBytes(file);
    EXPECT_TRUE(last == std::string(size, 'a') || last == std::string(size, 'b'));
    // After 80 competing saves the archive is the sole entry, so neither writer left a temporary
    // file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace velmo
