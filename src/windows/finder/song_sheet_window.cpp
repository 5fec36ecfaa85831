/*
 * Turns a song file into a page of chord diagrams and keeps the lists, the page image and the
 * saved files in step with the voicings chosen. openSong reads the sheet; chooseAll then lists its
 * chords, searches their positions and picks one for each, and showSong refreshes the lists, the
 * caption and the page from voicings_. A row taken in the second list goes into held_, and only
 * the choice is repeated, not the search. The screen, the printer, the PDF and the SVG share one
 * drawing function, so all of them show the same diagrams.
 */
#include "windows/finder/song_sheet_window.h"

#include <QFontDatabase>
#include <QPrinter>
#include <filesystem>

#include "base/file_io.h"
#include "base/run_control.h"
#include "base/text.h"
#include "finder/chords/search_presets.h"
#include "finder/pages/diagram_page.h"
#include "finder/songsheets/chordpro_writer.h"
#include "platform/drawing_target.h"
#include "platform/qt_text.h"
#include "platform/twips.h"
#include "windows/shared/new_controls.h"
#include "windows/shared/running_work.h"

namespace velmo {

namespace {

// The page image's width on screen, in pixels; its height and its size in twips are derived from
// this.
constexpr int kPageWidthPixels = 520;
constexpr int kFretSpan = 3;

// The path weighs each position's difficulty as the guitarist preset does.
PathSettings GuitaristPath() {
    PathSettings settings;
    ApplyPathPreset(kGuitaristPreset, settings);
    return settings;
}

}  // namespace

SongSheetWindow::SongSheetWindow(const WindowContext& context) : ProgramWindow(kFormName, context) {
    setWindowTitle("Canzone ChordPro");
    Label1 = NewLabel("Label1", "", "Il titolo della canzone e gli accordi senza posizione.",
                      {8, 4, 824, 28}, this);
    Label1->setWordWrap(true);
    List1 = NewList("List1", "Gli accordi della canzone con le posizioni scelte.",
                    {8, 36, 256, 196}, this);
    List2 = NewList("List2", "Le posizioni dell'accordo selezionato: sceglierne un'altra.",
                    {8, 240, 256, 216}, this);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    List1->setFont(fixed);
    List2->setFont(fixed);
    auto* scroll = new QScrollArea(this);
    scroll->setGeometry(272, 36, kPageWidthPixels + 24, 420);
    Picture1 = new QLabel;
    Picture1->setObjectName("Picture1");
    scroll->setWidget(Picture1);
    Command1 =
        NewButton("Command1", "Stampa", "Stampa la pagina degli accordi.", {8, 464, 120, 28}, this);
    Command2 =
        NewButton("Command2", "SalvaPagina...", "Salva la pagina degli accordi (PDF, SVG, PNG).",
                  {136, 464, 140, 28}, this);
    Command3 = NewButton("Command3", "SalvaChordPro...",
                         "Salva la canzone in ChordPro con le definizioni degli accordi.",
                         {284, 464, 160, 28}, this);
    Check1 = NewCheck("Check1", "ImpostazioniDelFinder",
                      "Cerca le posizioni con le impostazioni del finder invece del preset del "
                      "chitarrista.",
                      {452, 464, 352, 28}, this);
    setFixedSize(812, 500);
    controls_ = {Label1, List1, List2, Command1, Command2, Command3, Check1};
    // path_ stays empty until a song has been read, so ticking the box before that has nothing to
    // search again.
    connect(Check1, &QCheckBox::toggled, this, [this] {
        if (!path_.empty())
            chooseAll();
    });
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_)
            showPositions(row);
    });
    // Filling a list moves its current row and emits this signal too. Without the filling_ test,
    // the setCurrentRow in showPositions would be taken for the user's choice and hold a position
    // nobody picked.
    connect(List2, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_)
            takePosition(List1->currentRow(), row);
    });
    connect(Command1, &QPushButton::clicked, this, &SongSheetWindow::Stampa);
    connect(Command2, &QPushButton::clicked, this, &SongSheetWindow::SalvaPagina);
    connect(Command3, &QPushButton::clicked, this, &SongSheetWindow::SalvaChordPro);
}

bool SongSheetWindow::load() {
    return applyLanguage();
}

void SongSheetWindow::openSong(const std::string& path) {
    SongSheetRead read = ReadSongSheetFile(path);
    // A file that cannot be read leaves the song already open untouched, since path_ and sheet_
    // are assigned only after this test.
    if (!read.sheet) {
        services().prompts.message(read.outcome.message);
        return;
    }
    path_ = path;
    sheet_ = std::move(*read.sheet);
    chooseAll();
    // Chords without a voicing come first, then the notes kept with the sheet, all joined into one
    // message so that the user answers a single box. The song is opened in spite of them.
    std::vector<std::string> problems = VoicingProblems(voicings_);
    problems.insert(problems.end(), sheet_.notes.begin(), sheet_.notes.end());
    if (!problems.empty()) {
        std::string message;
        for (const std::string& problem : problems)
            message += (message.empty() ? "" : kLineEnd) + problem;
        services().prompts.message(message);
    }
    if (QWidget* child = parentWidget())
        child->show();
    show();
    raise();
}

// The finder's settings need both the ticked box and a finder window; otherwise the guitarist
// preset applies. chooseAll follows the same rule for the search settings, so positions are
// searched and weighed from the same source.
PathSettings SongSheetWindow::pathSettings() const {
    FinderLink* finder = windows().finder();
    return Check1->isChecked() && finder ? finder->pathSettings() : GuitaristPath();
}

void SongSheetWindow::chooseAll() {
    // The keys of held_ are chord indices and its values are rows of their position lists. Both
    // lists are rebuilt below, so old entries would point at other chords or positions.
    held_.clear();
    const Instrument& instrument = state().instrument;
    voicings_ = ListSongChords(sheet_, {}, instrument);
    SearchSettings search;
    ApplyGuitaristPreset(search);
    if (FinderLink* finder = windows().finder(); finder && Check1->isChecked())
        search = finder->searchSettings();
    // The flag is cleared before the run starts, or a stop asked during an earlier search would
    // still be set. RunningWork holds the callback that sets it, and the run is given the same
    // flag to watch.
    stop_ = false;
    RunningWork running([this] { stop_ = true; });
    BudgetedRun run(services().clock, stop_);
    FindSongPositions(
        voicings_, instrument, [&](std::string_view) { return search; }, run);
    ChooseVoicings(voicings_, instrument, pathSettings());
    showSong();
}

void SongSheetWindow::showSong() {
    filling_ = true;
    // The selected row is read before clear() drops it, then limited to the new list: row 5 of a
    // list now 3 long becomes 2, and -1 (no selection) becomes 0. With no chords the row asked for
    // is 0, which an empty list ignores.
    int row = List1->currentRow();
    List1->clear();
    for (const SongChordVoicing& voicing : voicings_.chords)
        List1->addItem(ToQt(VoicingLine(voicing, state().instrument)));
    List1->setCurrentRow(std::clamp(row, 0, std::max(0, List1->count() - 1)));
    filling_ = false;
    SongPageTitle title = SongTitleOf(sheet_, std::filesystem::path(path_).stem().string());
    std::string caption = title.title;
    for (const std::string& problem : VoicingProblems(voicings_))
        caption += "  -  " + problem;
    Label1->setText(ToQt(caption));
    // Called directly because the change of row above was muted by filling_. The flag is already
    // false again here, as showPositions sets and clears it itself and would otherwise end the
    // muting early.
    showPositions(List1->currentRow());
    drawPage();
}

void SongSheetWindow::showPositions(int chord) {
    filling_ = true;
    List2->clear();
    // Row -1, when no chord is selected, fails this test and leaves the list of positions empty.
    if (chord >= 0 && chord < int(voicings_.chords.size())) {
        const SongChordVoicing& voicing = voicings_.chords[std::size_t(chord)];
        for (const std::string& entry : voicing.positions)
            List2->addItem(ToQt(entry));
        List2->setCurrentRow(voicing.chosen);
    }
    filling_ = false;
}

// The position taken is held; the others are chosen again around it.
void SongSheetWindow::takePosition(int chord, int position) {
    // Row -1 means no selection. A chord whose status is Defined keeps its voicing, whatever row
    // is clicked.
    if (chord < 0 || chord >= int(voicings_.chords.size()) || position < 0 ||
        voicings_.chords[std::size_t(chord)].status == VoicingStatus::Defined)
        return;
    // Taking another position for the same chord replaces the earlier one. Positions held for
    // other chords stay in force until chooseAll clears them.
    held_[chord] = position;
    ChooseVoicings(voicings_, state().instrument, pathSettings(), held_);
    showSong();
}

PageDrawing SongSheetWindow::pageDrawing() const {
    // The function captures this window and reads the song when it is called, not when it is made,
    // so it must not outlive the window. Text is measured with the target's own metrics, because
    // each output has its own.
    return [this](DrawingTarget& target, int page, double width, double height) {
        SongPageTitle title = SongTitleOf(sheet_, std::filesystem::path(path_).stem().string());
        DrawSongPage(title, voicings_, page, kFretSpan, state().instrument, width, height,
                     target.metrics(),
                     [&](const std::vector<PictureShape>& shapes) { target.drawShapes(shapes); });
    };
}

void SongSheetWindow::drawPage() {
    double width = PixelsToTwips(kPageWidthPixels);
    double height = width * kPicturePageProportion;
    // The image is made in pixels while the drawing is laid out in twips; both heights come from
    // the same proportion, so the page fills the image.
    page_ = QImage(kPageWidthPixels, int(kPageWidthPixels * kPicturePageProportion),
                   QImage::Format_RGB32);
    DrawingTarget target;
    if (target.BeginDrawing(page_, false, width, height)) {
        pageDrawing()(target, 0, width, height);
        target.EndDrawing();
    }
    Picture1->setPixmap(QPixmap::fromImage(page_));
    // The scroll area does not resize its widget, so the label must take the image's size itself
    // for the scroll bars to cover the whole page.
    Picture1->resize(page_.size());
}

int SongSheetWindow::pageCount() const {
    // The 1 and the print proportion must match those in the layouts given to PrintPages and
    // WritePdfPages, or the count would not fit the pages drawn.
    return SongPageCount(voicings_, 1, kPrintPageProportion);
}

void SongSheetWindow::Stampa() {
    PrintChoice choice =
        ChoosePrinter(services().prompts, services().modal, this, proposedName(".pdf"));
    if (choice.cancelled())
        return;
    PrintLayout printout{pageCount(), 1, kPrintPageProportion};
    DrawingTarget target(&services().prompts);
    // With no printer in the choice, the pages go to the PDF path it holds. WritePdfPages returns
    // an empty text on success and otherwise the message to show.
    if (choice.printer) {
        PrintPages(target, *choice.printer, printout, pageDrawing());
    } else if (std::string failure = WritePdfPages(choice.pdfPath, printout, pageDrawing());
               !failure.empty()) {
        services().prompts.message(failure);
    }
}

std::string SongSheetWindow::proposedName(const char* extension) const {
    // Only the last extension is replaced: with ".pdf", "songs/ballad.cho" proposes "ballad.pdf",
    // and the folder is dropped.
    return std::filesystem::path(path_).stem().string() + extension;
}

// A PDF holds every page; an SVG or a picture the first one, as shown.
void SongSheetWindow::SalvaPagina() {
    std::string path = services().prompts.chooseFile(
        {FileDialogMode::Save, "Salva la pagina", "*.pdf", "", proposedName(".pdf")});
    if (path.empty())
        return;
    std::string failure;
    double width = PixelsToTwips(kPageWidthPixels);
    // The format follows from the path chosen. PDF and SVG are drawn anew through pageDrawing, the
    // PDF with the print proportion and the SVG with that of the screen; a bitmap is the image
    // already on screen, written as it is.
    switch (PageFileFormatOf(path)) {
        case PageFileFormat::Pdf:
            failure = WritePdfPages(path, {pageCount(), 1, kPrintPageProportion}, pageDrawing());
            break;
        case PageFileFormat::Svg:
            failure = WriteSvgPage(path, page_.size(), 0, width, width * kPicturePageProportion,
                                   pageDrawing());
            break;
        case PageFileFormat::Bmp:
        case PageFileFormat::Png:
            failure = WritePicture(page_, path);
            break;
    }
    if (!failure.empty())
        services().prompts.message(failure);
}

void SongSheetWindow::SalvaChordPro() {
    std::string path = services().prompts.chooseFile(
        {FileDialogMode::Save, "Salva la canzone", "*.cho", "", proposedName(".cho")});
    if (path.empty())
        return;
    // The text is built from the sheet and the current voicings, so positions taken by hand are
    // saved as well.
    Outcome saved =
        ReplaceFileContents(path, WriteChordPro(sheet_, voicings_, {}, state().instrument));
    if (!saved.ok())
        services().prompts.message(saved.message);
}

}  // namespace velmo
