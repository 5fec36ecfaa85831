/*
 * Draws diagrams through velmo-cli and judges them from outside: by the pages pdfinfo counts, by
 * the first bytes of a picture or by where texts stand in an SVG. PdfPages, PositionCount and
 * TextX each reduce an output to a number, so the tests compare counts and left-to-right order
 * instead of pixels. Files are written to a TempFolder of the test that needs them. The PDF tests
 * need pdfinfo on the path, as without it the count is -1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "run_cli.h"
#include "temp_folder.h"

namespace velmo::testing {
namespace {

// The number of pages pdfinfo counts in a PDF file, -1 when it cannot read it.
int PdfPages(const std::filesystem::path& pdf) {
    std::string command = "pdfinfo '" + pdf.string() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer;
    // The pipe is read to its end before pclose, so pdfinfo is never cut off while still writing.
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        out.append(buffer.data(), n);
    pclose(pipe);
    std::size_t at = out.find("Pages:");
    // "Pages:" has six characters; stoi skips the blanks that follow and stops after the number.
    return at == std::string::npos ? -1 : std::stoi(out.substr(at + 6));
}

// Relies on positions printing one position per line and nothing else.
int PositionCount(const std::string& arguments) {
    std::string out = RunCli("positions " + arguments).out;
    return int(std::count(out.begin(), out.end(), '\n'));
}

TEST(DiagramCli, PdfHoldsEveryPositionFound) {
    TempFolder folder;
    int found = PositionCount("C 0434 --options-dialog");
    // More than 20 positions guarantee at least three pages at ten a page, so the second count
    // below cannot pass by chance on a single page.
    ASSERT_GT(found, 20);
    std::string page = (folder / "page.pdf").string();
    ASSERT_EQ(RunCli("diagrams C 0434 --options-dialog --out " + page).status, 0);
    EXPECT_EQ(PdfPages(page), 1) << found << " positions fit one page of 417";
    ASSERT_EQ(RunCli("diagrams C 0434 --options-dialog --per-page 10 --out " + page).status, 0);
    // Division rounded up: 30 positions give 29 / 10 + 1 = 3 pages, 31 give 30 / 10 + 1 = 4.
    EXPECT_EQ(PdfPages(page), (found - 1) / 10 + 1);
}

TEST(DiagramCli, FirstPageAsAPicture) {
    TempFolder folder;
    // `at` is where the readable part of the signature begins: a PNG file has one byte before its
    // letters, the other two kinds start with theirs.
    struct Case {
        const char* name;
        std::size_t at;
        const char* signature;
    };
    const Case cases[] = {{"p.png", 1, "PNG"}, {"p.bmp", 0, "BM"}, {"p.svg", 0, "<?xml"}};
    for (const Case& c : cases) {
        std::string path = (folder / c.name).string();
        EXPECT_EQ(RunCli("diagrams C 043 --options-dialog --style fingers --out " + path).status, 0)
            << c.name;
        EXPECT_EQ(ReadBytes(path).substr(c.at, std::string(c.signature).size()), c.signature)
            << c.name;
        EXPECT_EQ(RunCli("diagrams C 043 --options-dialog --style chart --out " + path).status, 0)
            << c.name;
        EXPECT_EQ(ReadBytes(path).substr(c.at, std::string(c.signature).size()), c.signature)
            << c.name;
    }
}

TEST(DiagramCli, ArchivesOfChordsAndOfScales) {
    TempFolder folder;
    std::string out = (folder / "a.png").string();
    std::string chords = std::string(VELMO_SOURCE_DIR) + "/data/Archivi/Accordi.ads";
    EXPECT_EQ(RunCli("diagrams --archive " + chords + " --style notes --out " + out).status, 0);
    EXPECT_EQ(ReadBytes(out).substr(1, 3), "PNG");
    // The middle scale has a letter among its digits. One bad entry must not fail the whole
    // archive: the status stays 0 and the page is still made.
    WriteBytes(folder / "scales.ads",
               "C major        081012:081012:091012:091012:101213:101213:\r\n"
               "Broken         08x012:\r\n"
               "A minor        050708:050708:050709:050709:060708:050708:\r\n");
    std::string pdf = (folder / "s.pdf").string();
    EXPECT_EQ(
        RunCli("diagrams --archive " + (folder / "scales.ads").string() + " --out " + pdf).status,
        0);
    EXPECT_EQ(PdfPages(pdf), 1) << "neck charts go on one page";
}

// The x of the SVG text that says `text`, -1 when there is none.
double TextX(const std::string& svg, const std::string& text) {
    // The tag ends on both sides make this a match of the whole text, so "x" is not found inside a
    // longer word. Only the first such text counts.
    std::size_t at = svg.find(">" + text + "</text>");
    if (at == std::string::npos)
        return -1;
    // Searching backwards finds the attribute of the same element. The blank before x keeps names
    // that merely end in x from matching.
    std::size_t x = svg.rfind(" x=\"", at);
    return x == std::string::npos ? -1 : std::stod(svg.substr(x + 4));
}

// C major (the lowest string muted, fingers 3 2 1 from the low side) drawn
// for each hand: the centred title stays, the marks run the other way.
TEST(DiagramCli, LeftHandedPagesAreMirrored) {
    TempFolder folder;
    WriteBytes(folder / "c.ads", "C Maggiore     [X 3 2 0 1 0]\r\n");
    std::string archive = "diagrams --archive " + (folder / "c.ads").string() + " --style chart ";
    std::string right = (folder / "r.svg").string(), left = (folder / "l.svg").string();
    ASSERT_EQ(RunCli(archive + "--out " + right).status, 0);
    ASSERT_EQ(RunCli(archive + "--left-handed --out " + left).status, 0);
    std::string r = ReadBytes(right), l = ReadBytes(left);
    // A centred title keeps its x when the page is mirrored, so the two files must agree exactly.
    EXPECT_EQ(TextX(l, "C Maggiore"), TextX(r, "C Maggiore"));
    EXPECT_LT(TextX(r, "x"), TextX(r, "3"));
    EXPECT_LT(TextX(r, "3"), TextX(r, "1"));
    EXPECT_GT(TextX(l, "x"), TextX(l, "3"));
    EXPECT_GT(TextX(l, "3"), TextX(l, "1"));
    // TextX gives -1 for a missing text. With x > 3 > 1 already checked, a positive value here
    // proves that all three were drawn.
    EXPECT_GT(TextX(l, "1"), 0);
}

TEST(DiagramCli, AboveACapoTheShapeAndTheCapoAreNamed) {
    // G lies three semitones above E, so over a capo at fret 3 it is played with the E shape.
    // Output to "-" has no file extension to tell the kind of picture, hence --format.
    std::string svg = RunCli("diagrams G 043 --set Capo=3 --per-page 4 --out - --format svg").out;
    EXPECT_NE(svg.find(">G - forma E, capo 3</text>"), std::string::npos);
    // A capo at fret 13 is out of range and is refused as a bad setting.
    EXPECT_EQ(RunCli("diagrams G 043 --set Capo=13 --out - --format svg").status, 2);
}

TEST(DiagramCli, BadInput) {
    TempFolder folder;
    // Shared by most of the cases, so that a single look at the end covers them all.
    std::string out = (folder / "x.png").string();
    struct Case {
        std::string arguments;
        int status;
    };
    // Wrong arguments and an archive that is not there end with 2; a search that finds nothing and
    // a folder that cannot be written to end with 1.
    const Case cases[] = {
        {"diagrams C 0434 --options-dialog", 2},  // no --out
        {"diagrams C 0434 --style boxes --out " + out, 2},
        {"diagrams C 0434 --out " + (folder / "x.txt").string(), 2},
        {"diagrams C 0434 --per-page 0 --out " + out, 2},
        {"diagrams C --out " + out, 2},
        {"diagrams --archive " + (folder / "none.ads").string() + " --out " + out, 2},
        {"diagrams C 043 --finder-defaults --out " + out, 1},  // no positions found
        {"diagrams C 0434 --options-dialog --out " + (folder / "no" / "x.png").string(), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunCli(c.arguments).status, c.status) << c.arguments;
    // A refused command must leave no empty or partial picture behind.
    EXPECT_FALSE(std::filesystem::exists(out)) << "nothing written";
}

}  // namespace
}  // namespace velmo::testing
