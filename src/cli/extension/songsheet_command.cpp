// velmo-cli songsheet: a ChordPro song (or a sheet of chord lines over
// words), the voicings chosen to play it, the page of its chord diagrams and
// the song back as ChordPro with their definitions. The page is drawn on
// Qt's painter, so the command lives in the extension.
#include <filesystem>

#include "base/file_io.h"
#include "base/text.h"
#include "cli/command_table.h"
#include "cli/search_options.h"
#include "finder/chords/search_presets.h"
#include "finder/pages/diagram_page.h"
#include "finder/songsheets/chordpro_writer.h"
#include "finder/songsheets/song_sheet_page.h"
#include "page_output.h"
#include "platform/drawing_target.h"

namespace velmo::cli {
namespace {

constexpr long kMaxShift = 24;  // two octaves either way, and the capo within 24 frets

struct SongSheetRequest {
    std::string file;
    SongShift shift;
    SearchOptions search;
    PathSettings path;
    std::string pageFile, chordProFile;
    ChordProOptions chordPro;
};

SongSheetRequest TakeRequest(std::vector<std::string>& args) {
    SongSheetRequest request;
    std::string value;
    if (TakeOption(args, "--transpose", value))
        request.shift.transpose = int(ParseNumber(value, "--transpose", -kMaxShift, kMaxShift));
    if (TakeOption(args, "--capo", value))
        request.shift.capo = int(ParseNumber(value, "--capo", 0, kMaxShift));
    if (TakeOption(args, "--out", request.pageFile) && !IsPageFileName(request.pageFile)) {
        throw UsageError("--out needs a name ending in .pdf, .svg, .png or .bmp: " +
                         Quoted(request.pageFile));
    }
    TakeOption(args, "--chordpro", request.chordProFile);
    request.chordPro.fingers = !TakeFlag(args, "--no-fingers");
    // The shapes guitarists play, unless another preset or the options
    // dialog's proposal is asked for.
    request.search = TakeSearchOptions(args);
    if (request.search.preset.empty() && !request.search.optionsDialog)
        request.search.preset = kGuitaristPreset;
    ApplyPathPreset(request.search.preset, request.path);
    if (args.size() != 1)
        throw UsageError(args.empty() ? "needs FILE" : "unexpected " + Quoted(args[1]));
    request.file = args[0];
    return request;
}

SongSheet ReadSheet(const std::string& file) {
    SongSheetRead read = ReadSongSheet(ReadCheckedFile(file, kMaxSongSheetBytes, "song sheet"));
    ThrowIfFailed(read.outcome, ": " + Quoted(file));
    return std::move(*read.sheet);
}

void WriteSongPage(const std::string& out, const SongSheet& sheet, const SongVoicings& voicings,
                   const std::string& file, int fretSpan, const Instrument& guitar) {
    SongPageTitle title =
        SongTitleOf(sheet, Utf8ToLatin1(std::filesystem::path(file).stem().string()));
    PageDrawing draw = [&](DrawingTarget& target, int page, double width, double height) {
        DrawSongPage(title, voicings, page, fretSpan, guitar, width, height, target.metrics(),
                     [&](const std::vector<PictureShape>& shapes) { target.drawShapes(shapes); });
    };
    HeadlessApplication application;
    // The pages of a PDF are as wide as the printable area: the count is the same at any size.
    int pages = SongPageCount(voicings, 1, kPrintPageProportion);
    std::string failure = WritePageFile(out, pages, draw);
    if (!failure.empty())
        throw WorkFailure(Latin1ToUtf8(failure));
}

int SongSheetCommand(Invocation& call) {
    SongSheetRequest request = TakeRequest(call.args);
    std::vector<CommandSetting> own = {
        {"FattoreSpostamentoMano", &request.path.FattoreSpostamentoMano},
        {"FattoreGiocabilita", &request.path.FattoreGiocabilita}};
    Instrument guitar;
    SearchSettings general = SearchSettingsFor(request.search, "", guitar.lastString, own);
    SongSheet sheet = ReadSheet(request.file);
    UnboundedRun run;
    SongVoicings voicings = SongVoicingsOf(
        sheet, request.shift, guitar,
        [&](std::string_view formula) {
            return SearchSettingsFor(request.search, formula, guitar.lastString, own);
        },
        request.path, run);
    for (const std::string& problem : VoicingProblems(voicings))
        PrintError("", Latin1ToUtf8(problem));
    if (!request.chordProFile.empty()) {
        ThrowIfFailed(ReplaceFileContents(
            request.chordProFile,
            WriteChordPro(sheet, voicings, request.shift, guitar, request.chordPro)));
    }
    if (!request.pageFile.empty())
        WriteSongPage(request.pageFile, sheet, voicings, request.file, general.FretSpan, guitar);
    if (request.pageFile.empty() && request.chordProFile.empty()) {
        for (const SongChordVoicing& voicing : voicings.chords)
            PrintLine(call.out, VoicingLine(voicing, guitar));
    }
    return 0;
}

}  // namespace

VELMO_CLI_COMMAND({"songsheet",
                   "songsheet FILE [--transpose N] [--capo N] [--preset NAME | "
                   "--options-dialog] [--set NAME=VALUE]... "
                   "[--out PAGE.pdf|svg|png] [--chordpro OUT.cho [--no-fingers]]",
                   "the voicings of a ChordPro song (or of chord lines over words): one line per "
                   "chord (name, position, fingers), or the page of their diagrams, or the song "
                   "as ChordPro with their definitions",
                   SongSheetCommand});

}  // namespace velmo::cli
