// The harmony and scale analyses of the main window, their settings and
// dialogs, and the harmonic list of the results.
#include <QClipboard>
#include <QGuiApplication>

#include "core/chord_resolution.h"
#include "core/chord_utilities.h"
#include "core/chords_in_scale.h"
#include "core/harmonization.h"
#include "core/harmony_dialogs.h"
#include "core/scale_analysis.h"
#include "core/subscales.h"
#include "platform/list_entries.h"
#include "platform/qt_text.h"
#include "windows/main/main_window.h"

namespace velmo {

namespace {

// Input boxes for the engines: an empty answer is a cancelled box.
AskFunction InputBoxes(Prompts& prompts) {
    // The returned function holds prompts by reference and must not outlive it. The callers below
    // build a new one for each call.
    return [&prompts](const InputPrompt& asked) -> std::optional<std::string> {
        std::string answer = prompts.input(asked.prompt, asked.title, asked.defaultAnswer);
        if (answer.empty())
            return std::nullopt;
        return answer;
    };
}

// Takes a snapshot of texts, selection flags and current row. The flags run parallel to the
// entries: flag i belongs to row i. The current row is kept apart from the selection and is -1
// when there is none.
EntryList ReadEntryList(const QListWidget* list) {
    EntryList entries;
    entries.entries = ListEntries(list);
    for (int i = 0; i < list->count(); ++i)
        entries.selected.push_back(list->item(i)->isSelected());
    entries.listIndex = list->currentRow();
    return entries;
}

// The counterpart of ReadEntryList. The list is refilled first, because the current row and the
// flags can only be applied to rows that exist.
void ShowEntryList(QListWidget* list, const EntryList& entries) {
    SetListEntries(list, entries.entries, -1);
    // After a removal the index can lie past the end: index 4 with 4 rows left is skipped, index 3
    // is applied. NoUpdate moves the current row without touching the selection, which the loop
    // below sets row by row.
    if (entries.listIndex >= 0 && entries.listIndex < list->count()) {
        list->setCurrentRow(entries.listIndex, QItemSelectionModel::NoUpdate);
    }
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSelected(entries.isSelected(i));
}

// Skipping equal text matters because setText moves the cursor to the end and clears the selection
// and the undo history, even when the text is the same.
void SetTextIfChanged(QLineEdit* box, const std::string& text) {
    QString shown = ToQt(text);
    if (box->text() != shown)
        box->setText(shown);
}

}  // namespace

// Commands registered through analyse work on an AnalysisView copy and pass through runAnalysis.
// Those registered through on act directly: they ask for a setting, open a dialog, or edit the
// harmonic list. Buttons and menus must already be built, as each name is looked up here.
void MainWindow::connectHarmonyCommands() {
    auto on = [this](const QString& name, auto handler) {
        connect(item(name), &QAction::triggered, this, handler);
    };
    // The analysis is moved into the slot and lives as long as the connection, so the lambdas
    // passed in may capture this but no locals of this function.
    auto analyse = [this](const QString& name, Analysis analysis) {
        connect(item(name), &QAction::triggered, this,
                [this, analysis = std::move(analysis)] { runAnalysis(analysis); });
    };
    // The catalogue is read when the item is triggered, not when it is connected, so the analysis
    // gets whichever list is shown at that moment.
    analyse("ChordArm", [this](AnalysisView& view, LogSink& log, RunControl& run) {
        ChordArm(view, catalogueList(shownCatalogue()), state().harmony, log, run);
    });
    analyse("armon", [this](AnalysisView& view, LogSink& log, RunControl&) {
        Harmonize(view, state().harmony, log);
    });
    analyse("armonizzamask", [this](AnalysisView& view, LogSink& log, RunControl&) {
        HarmonizeWithMask(view, state().harmony, log);
    });
    // Runs outside runAnalysis: it gets no view, so no text box or result is rewritten afterwards.
    on("calcolamask", [this] {
        ComputeMask(FromQt(Text4->text()), catalogueList(shownCatalogue()), state().harmony);
    });
    on("noteaccordo", [this] { askHarmonySetting(HarmonySetting::NotesPerChord); });
    on("Intervalloarm", [this] { askHarmonySetting(HarmonySetting::Step); });
    on("Armonizzazioni", [this] { askHarmonization(); });
    // The input boxes open from inside the analysis, when the view has already been copied from
    // the controls.
    analyse("accordidascala", [this](AnalysisView& view, LogSink& log, RunControl& run) {
        ChordsInScale(view, catalogueList(shownCatalogue()), InputBoxes(services().prompts), log,
                      run);
    });

    analyse("accordomenu",
            [](AnalysisView& view, LogSink&, RunControl&) { ChordFromNumbers(view); });
    analyse("CalcolaNumeriDaAccordo",
            [](AnalysisView& view, LogSink&, RunControl&) { NumbersFromChord(view); });
    analyse("CalcolaDaNote",
            [](AnalysisView& view, LogSink& log, RunControl&) { ChordFromNotes(view, log); });
    analyse("accosimili",
            [](AnalysisView& view, LogSink& log, RunControl&) { Inversions(view, log); });
    analyse("AccordiVicini", [](AnalysisView& view, LogSink&, RunControl&) { OneNoteApart(view); });
    on("RisolviAccordi", [this] { resolveChord(); });

    analyse("Scaleassociate", [this](AnalysisView& view, LogSink& log, RunControl&) {
        AssociatedScales(view, catalogueList(shownCatalogue()), log);
    });
    on("PentatonicheNellaScala", [this] { findSubscales(); });
    on("NumeroNote", [this] { askHarmonySetting(HarmonySetting::SubscaleNoteCount); });
    on("IntervalloMinimo", [this] { askHarmonySetting(HarmonySetting::SubscaleMinStep); });
    on("IntervalloMassimo", [this] { askHarmonySetting(HarmonySetting::SubscaleMaxStep); });
    // Appends to the properties copied from Text6, so text already there stays in front of the new
    // text.
    analyse("RiconoscimentoScala", [](AnalysisView& view, LogSink&, RunControl&) {
        view.properties += RecogniseScale(view.formula);
    });
    analyse("GradiDellaScala", [](AnalysisView& view, LogSink&, RunControl&) {
        view.properties += ScaleDegrees(view.formula);
    });
    // Needs scales and chords together, so it names both lists instead of using the shown one.
    analyse("EstensioneAccordoSuScala", [this](AnalysisView& view, LogSink& log, RunControl&) {
        ExtendChordOnScale(view, catalogueList(List4[0]), catalogueList(List4[1]), log);
    });

    on("pularm", [this] { editHarmonicList(ClearList); });
    on("EliminaElementoSelezionato", [this] { editHarmonicList(RemoveSelected); });
    on("EliminaDuplicati", [this] { editHarmonicList(RemoveDuplicates); });
    on("OrdinaElementiElencoArmonico", [this] { editHarmonicList(SortList); });
    // Here the harmonic list is only read and the chord catalogue is the one changed and refilled,
    // which is why it does not go through editHarmonicList.
    on("registraaccordi", [this] {
        CatalogueList chords = catalogueList(List4[1]);
        RegisterInChords(ReadEntryList(List5), chords);
        SetListEntries(List4[1], chords.entries, chords.selected);
    });
    // The third argument is the selected tonality's row, -1 when none is current.
    on("MemorizzaDaListaAccordi", [this] {
        editHarmonicList([this](EntryList& list) {
            TakeFromCatalogue(list, catalogueList(shownCatalogue()), List3->currentRow());
        });
    });
    on("DisegnaAccordiInElencoArmonico", [this] { copyResultsToClipboard(); });
    on("CaricaDaClipBoard", [this] { pasteResultsFromClipboard(); });
}

// Copy in, run, copy out. The analysis sees only the view, so its changes reach the controls in
// one step at the end. The call returns after the analysis has finished, which lets callers pass
// lambdas that capture their locals by reference.
void MainWindow::runAnalysis(const Analysis& analysis) {
    AnalysisView view = analysisView();
    // Taken before the analysis runs, so it keeps the tonality the run started from even if the
    // analysis changes view.tonic.
    CurrentTonic = view.tonic;
    // This flag stays false for the whole call, so it never asks the run to stop.
    const bool neverStopped = false;
    BudgetedRun run(services().clock, neverStopped);
    analysis(view, analysisLog(), run);
    showAnalysis(view);
}

AnalysisView MainWindow::analysisView() const {
    AnalysisView view;
    view.tonic = List3->currentRow();
    view.name = FromQt(Text2->text());
    view.formula = FromQt(Text4->text());
    view.composition = FromQt(Text3->text());
    view.results = ListEntries(List5);
    view.properties = FromQt(Text6->text());
    view.scratch = FromQt(Text9->text());
    view.resultsFontSize = List5->font().pointSizeF();
    return view;
}

// Writes back only what differs from the controls as they are now. The tonic and the composition
// are read by analysisView but not written here, so changing them in a view has no effect on List3
// or Text3.
void MainWindow::showAnalysis(const AnalysisView& view) {
    SetTextIfChanged(Text2, view.name);
    SetTextIfChanged(Text4, view.formula);
    SetTextIfChanged(Text6, view.properties);
    SetTextIfChanged(Text9, view.scratch);
    // Refilling passes -1 as the selected index, so an unchanged list is left alone to keep the
    // user's selection.
    if (ListEntries(List5) != view.results)
        SetListEntries(List5, view.results, -1);
    QFont font = List5->font();
    // Exact comparison works because the view's size came from this same font. A font sized in
    // pixels reports -1 on both sides, so setPointSizeF is not called with it.
    if (font.pointSizeF() != view.resultsFontSize) {
        font.setPointSizeF(view.resultsFontSize);
        List5->setFont(font);
    }
    // Done after the texts are set, so what deriveNotes shows is not overwritten by older values
    // from the view.
    if (view.derivation) {
        deriveNotes(view.derivation->formula, view.derivation->root, view.derivation->tonic);
    }
    // Comes last so the window already shows the results when the box opens.
    if (!view.message.empty())
        services().prompts.message(view.message);
}

void MainWindow::editHarmonicList(const std::function<void(EntryList&)>& edit) {
    EntryList list = ReadEntryList(List5);
    edit(list);
    ShowEntryList(List5, list);
}

// The caption is refreshed after a cancelled box too, from the setting as it then stands.
void MainWindow::askHarmonySetting(HarmonySetting setting) {
    AskSetting(state().harmony, setting, InputBoxes(services().prompts));
    showSettingCaption(setting);
}

void MainWindow::showSubscaleCaptions() {
    for (HarmonySetting setting :
         {HarmonySetting::SubscaleNoteCount, HarmonySetting::SubscaleMinStep,
          HarmonySetting::SubscaleMaxStep}) {
        showSettingCaption(setting);
    }
}

// Only the subscale settings show their value in a menu caption.
void MainWindow::showSettingCaption(HarmonySetting setting) {
    std::string caption = SettingCaption(state().harmony, setting);
    // Splits at the first TAB: "NumeroNote", TAB, "5" has its TAB at 10, giving the text
    // "NumeroNote" and the value "5". Without a TAB, or with nothing before it, no caption is
    // changed.
    std::size_t tab = caption.find('\t');
    if (tab == std::string::npos || tab == 0)
        return;
    menus_.setValueCaption(ToQt(caption.substr(0, tab)), ToQt(caption.substr(tab + 1)));
}

// The harmonization dialog; the run button pressed comes back as a code
// that goes through the command channel like a toolbar's.
void MainWindow::askHarmonization() {
    HarmonizationForm fields =
        windows().runHarmonizationDialog(OpenHarmonizationDialog(state().harmony));
    int code = CloseHarmonizationDialog(fields, state().harmony);
    // One code can need several caption writes, and they are made in the order returned.
    for (const std::string& caption : CommandChannelWrites(code))
        Label2->setCaption(ToQt(caption));
}

void MainWindow::findSubscales() {
    SubscaleForm fields = windows().runSubscaleDialog(OpenSubscaleDialog(state().harmony));
    // A false return ends the command before any caption is refreshed or analysis started.
    if (!CloseSubscaleDialog(fields, state().harmony))
        return;
    showSubscaleCaptions();
    // Notes and catalogue are copied before the run, because events handled during it could change
    // the current object or the list. The harmony settings are passed as the live state.
    std::vector<int> notes = state().object.notes;
    CatalogueList shown = catalogueList(shownCatalogue());
    runAnalysis([&](AnalysisView& view, LogSink&, RunControl& run) {
        FindSubscales(view, notes, state().harmony, shown, run);
    });
}

// The resolution dialog opens on the selected tonality, scale and chord.
void MainWindow::resolveChord() {
    CatalogueList chords = catalogueList(List4[1]);
    // The dialog gets the tonality row, the starting scale and the selected chord; an empty choice
    // ends the command with the results untouched.
    std::optional<ResolutionChoice> choice = windows().runResolutionDialog(
        PrepareResolution(chords.entries), List3->currentRow(),
        InitialResolutionScale(catalogueList(List4[0]).selected), chords.selected);
    if (!choice)
        return;
    runAnalysis([&choice](AnalysisView& view, LogSink&, RunControl&) {
        ResolveChord(choice->scale, choice->key, choice->chord, choice->root, view.results);
    });
}

void MainWindow::copyResultsToClipboard() {
    std::optional<std::string> text = CopyToClipboard(ReadEntryList(List5));
    // Tested before clear(), so when there is nothing to copy the clipboard keeps its content.
    if (!text)
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(ToQt(*text));
}

void MainWindow::pasteResultsFromClipboard() {
    std::string text = FromQt(QGuiApplication::clipboard()->text());
    std::string message;
    // The message is only stored during the edit and shown afterwards, once editHarmonicList has
    // refilled the list.
    editHarmonicList([&](EntryList& list) { message = PasteFromClipboard(list, text); });
    if (!message.empty())
        services().prompts.message(message);
}

}  // namespace velmo
