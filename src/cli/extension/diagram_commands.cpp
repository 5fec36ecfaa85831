// The diagram pages as files: they are drawn through the drawing target, on
// Qt's painter, so the command lives in the extension.
#include <filesystem>

#include "base/text.h"
#include "cli/command_table.h"
#include "cli/search_options.h"
#include "core/chord_symbol.h"
#include "core/notes.h"
#include "finder/chords/capo.h"
#include "finder/chords/chord_archive.h"
#include "finder/chords/chord_search.h"
#include "finder/chords/fingering.h"
#include "finder/pages/diagram_page.h"
#include "page_output.h"
#include "platform/drawing_target.h"
#include "platform/page_files.h"

namespace velmo::cli {
namespace {

// Ties a word accepted by --style to the marker style it selects; ApplyStyle searches the table in
// order and compares the exact spelling.
struct StyleName {
    const char* name;
    MarkerStyle style;
};
constexpr StyleName kStyleNames[] = {
    {"degrees", MarkerStyle::DisegnaGradi},        {"frets", MarkerStyle::DisegnaNumeroTasti},
    {"notes", MarkerStyle::DisegnaNote},           {"dots", MarkerStyle::DisegnaPallini},
    {"fingers", MarkerStyle::DisegnaDiteggiatura},
};

// A label style, or "chart": chord diagrams as song sheets draw them.
void ApplyStyle(const std::string& text, DiagramSettings& settings) {
    // Chart is a way to draw the whole diagram, not a label, so it sets diagramStyle and leaves
    // the label style at its default.
    if (text == "chart") {
        settings.diagramStyle = DiagramStyle::Chart;
        return;
    }
    for (const StyleName& style : kStyleNames) {
        if (text == style.name) {
            settings.style = style.style;
            return;
        }
    }
    throw UsageError("not a label style: '" + text +
                     "' (degrees, frets, notes, dots, fingers, chart)");
}

// Reads only the archive list out of the loaded finder lists. A path that is not a regular file is
// reported as a usage error before loading; a file that fails to load is reported through
// ThrowIfFailed.
PositionList ArchiveEntries(const std::string& path) {
    if (!std::filesystem::is_regular_file(path))
        throw UsageError("no archive '" + path + "'");
    FinderLists lists;
    ThrowIfFailed(LoadArchive(path, lists));
    return lists.archive;
}

// Runs one chord search to its end and returns the positions it found. The search writes into
// entries by reference, while its text diagrams and logs go to locals that are dropped on return.
PositionList SearchedEntries(int root, const std::string& formula, const SearchSettings& settings,
                             const Instrument& guitar) {
    PositionList entries;
    std::string textDiagrams;
    NullLogSink analysisLog, tablatureLog;
    UnboundedRun run;
    // The search is handed the locals above as its outputs, so they are declared before it and
    // outlive it.
    ChordSearch search(guitar, settings,
                       {entries, textDiagrams, analysisLog, tablatureLog, nullptr, {}}, run);
    search.StartSearch(NoteName(root) + ChordSuffix(formula), formula, root);
    return entries;
}

// Writes the pages as the diagram window draws them: a PDF holds every page
// as printed, the other formats the first page as the window shows it.
std::string WritePages(const std::string& out, const PositionList& entries,
                       const DiagramSettings& settings, const Instrument& guitar) {
    // The drawing keeps references to the parameters of WritePages, so it must not be used after
    // this call returns. Each page gets its own run and the metrics of the target it is drawn on.
    PageDrawing draw = [&](DrawingTarget& target, int page, double width, double height) {
        UnboundedRun run;
        DrawDiagramPage(
            entries, page, settings, guitar, width, height, target.metrics(),
            [&](const std::vector<PictureShape>& diagram) { target.drawShapes(diagram); }, run);
    };
    // With NotesPerString at 1 the entries are spread over pages by PerPage, and only the page
    // count of this layout is used. With another value there is a single page. The count matters
    // only to a PDF, as the other formats draw page 0 alone.
    int pages = settings.NotesPerString != 1
                    ? 1
                    : LayOutChordPage(int(entries.size()), 0, settings.PerPage, 1, 1).pageCount;
    return WritePageFile(out, pages, draw);
}

// Takes the options, gathers positions from an archive or a search, then writes the pages. Wrong
// usage throws; having nothing to draw or failing to write prints an error and returns 1.
int Diagrams(Invocation& call) {
    std::vector<std::string>& args = call.args;
    SearchOptions options = TakeSearchOptions(args);
    std::string archive, perPage, style, out;
    bool fromArchive = TakeOption(args, "--archive", archive);
    DiagramSettings settings;
    if (TakeOption(args, "--per-page", perPage)) {
        settings.PerPage = int(ParseNumber(perPage, "--per-page"));
        if (settings.PerPage < 1)
            throw UsageError("--per-page needs at least 1");
    }
    if (TakeOption(args, "--style", style))
        ApplyStyle(style, settings);
    settings.leftHanded = TakeFlag(args, "--left-handed");
    if (!TakeOption(args, "--out", out))
        throw UsageError("needs --out FILE");
    std::string format;
    bool formatGiven = TakeOption(args, "--format", format);
    if (formatGiven && out != kStandardOutputName)
        throw UsageError("--format is for --out - only: a file's name gives its format");
    // The extension decides the format for files and standard output alike. "Song.PDF" gives
    // ".pdf", "-" with --format PNG gives ".png", and "-" alone gives ".pdf".
    std::string extension = out == kStandardOutputName
                                ? "." + (formatGiven ? ToLowerAscii(format) : std::string("pdf"))
                                : ToLowerAscii(std::filesystem::path(out).extension().string());
    if (extension != ".pdf" && extension != ".svg" && extension != ".png" && extension != ".bmp") {
        throw UsageError(out == kStandardOutputName
                             ? "--format needs pdf, svg, png or bmp: " + Quoted(format)
                             : "--out needs a name ending in .pdf, .svg, .png or .bmp: '" + out +
                                   "'");
    }

    // ROOT and FORMULA may be left out when an archive is drawn instead.
    if (args.size() != 2 && !(fromArchive && args.empty()))
        throw UsageError("needs ROOT and FORMULA");
    // Without the two words, which only an archive allows, root 0 and an empty formula let the
    // settings below be built the same way.
    int root = args.empty() ? 0 : ParseRoot(args[0]);
    std::string formula = args.empty() ? "" : Utf8ToLatin1(args[1]);
    Instrument guitar;
    int capoFret = 0;
    // capoFret is passed by address so that --set Capo=N can fill it; it stays 0 when no capo is
    // given. It has to be read after this call.
    SearchSettings search =
        SearchSettingsFor(options, formula, guitar.lastString, {{"Capo", &capoFret}});
    // The pages show the same fret span that the search settings use.
    settings.FretSpan = search.FretSpan;
    PositionList entries;
    if (fromArchive) {
        entries = ArchiveEntries(archive);
        // The first entry decides for the whole archive: a scale entry gives 0 and so one page,
        // anything else gives 1 and pages of chords. The empty test comes first because front()
        // needs an entry.
        settings.NotesPerString = !entries.empty() && IsScaleEntry(entries.front()) ? 0 : 1;
    } else {
        // Above a capo the entries carry their shape and capo, which the pages draw.
        entries = SearchedEntries(root, formula, search, NeckAboveCapo(guitar, capoFret));
        MarkCapoEntries(entries, 0, capoFret);
    }
    // Stops before the Qt application and the output file come into play, so an empty result
    // leaves no file behind.
    if (entries.empty()) {
        PrintError("", "no positions to draw: nothing written");
        return 1;
    }
    // Must be created before anything is drawn and live until the writing is done.
    HeadlessApplication application;
    // WritePages reads the format from the path it receives, so the extension is passed along for
    // the case where the name is "-" and has none.
    std::string failure = WriteOutput(out, extension, call.out, [&](const std::string& path) {
        return WritePages(path, entries, settings, guitar);
    });
    if (!failure.empty()) {
        PrintError("", Latin1ToUtf8(failure));
        return 1;
    }
    return 0;
}

}  // namespace

VELMO_CLI_COMMAND(
    {"diagrams",
     "diagrams ROOT FORMULA [--options-dialog | --finder-defaults] [--set NAME=VALUE]... "
     "[--archive FILE] [--per-page N] [--style degrees|frets|notes|dots|fingers|chart] "
     "[--left-handed] --out FILE [--format pdf|svg|png|bmp]",
     "the diagram pages of the positions found (or of an archive's entries) as a "
     "PDF (every page) or an SVG, PNG or BMP (the first page); --out - writes "
     "them to standard output, as a PDF unless --format says otherwise; --left-handed "
     "mirrors every diagram (the strings in mirror order); --set Capo=N searches above a "
     "capo and draws it",
     Diagrams});

}  // namespace velmo::cli
