// The current object of the main window: the catalogue it is chosen from and
// the notes derived from it.
#include "base/file_io.h"
#include "core/catalogue.h"
#include "core/catalogue_names.h"
#include "core/scale_analysis.h"
#include "core/tuning_list.h"
#include "platform/list_entries.h"
#include "platform/qt_text.h"
#include "windows/main/main_window.h"

namespace velmo {

void MainWindow::loadCatalogue() {
    // The names of the interface's language; the settings file keeps its own.
    Catalogue catalogue = LoadShownCatalogue(services().settings);
    SetListEntries(List4[1], catalogue.chords, -1);
    SetListEntries(List4[0], catalogue.scales, -1);
    // The tunings go to the tunings window's list; its first entry is the
    // instrument from the start.
    SharedState& shared = state();
    shared.tunings = TuningList{catalogue.tunings, -1, {}, {}};
    std::string refusal = SelectTuning(shared.tunings, 0, shared.instrument);
    if (!refusal.empty())
        reportFailure(refusal);
}

CatalogueList MainWindow::catalogueList(const QListWidget* list) const {
    return {ListEntries(list), list->currentItem() ? list->currentRow() : -1};
}

void MainWindow::deriveNotes(const std::string& formula, int root) {
    deriveNotes(formula, root, List3->currentRow());
}

// `tonic` stands for the selected tonality: an analysis may derive its notes
// on another one.
void MainWindow::deriveNotes(const std::string& formula, int root, int tonic) {
    ObjectNotes object = DeriveNotes(formula, root, tonic);
    if (object.heading)
        return;
    state().object = object;
    state().melodyLine = object.melodyLine;
    Text3->setText(ToQt(object.composition));
    std::string problem = WriteMelodyFile(services().programFolder, object.melodyLine);
    if (!problem.empty())
        reportFailure(problem);
    Picture2->showNotes(object);
}

// The degrees of the object seen as a scale and the name it is recognised by,
// in the interface's language.
void MainWindow::describeObject() {
    std::string formula = FromQt(Text4->text());
    std::string mode = ShownModeName(services().settings, RecogniseScale(formula));
    Text6->setText(Text6->text() + ToQt(ObjectProperties(formula, mode)));
}

// A melody file read five characters at a time: its notes become the
// current song (without bar lines), the melody line stays.
void MainWindow::ImportMelody() {
    std::string path = services().prompts.input("Inserisci il path del programma da importare");
    if (path.empty())
        return;
    FileRead read = ReadWholeFile(path);
    if (!read.ok()) {
        services().prompts.message(CannotReadMessage(path, read.outcome.message));
        return;
    }
    state().song = ReadMelodyFile(read.bytes);
    if (state().song.cut)
        services().prompts.message(kMessageSongCut);
}

}  // namespace velmo
