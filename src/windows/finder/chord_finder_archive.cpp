// The finder's two lists on screen: the temporary archive (List1), the
// archive (List2) and its file, and the commands that move entries between them.
#include <filesystem>

#include "platform/list_entries.h"
#include "platform/qt_text.h"
#include "windows/finder/chord_finder_window.h"

namespace fs = std::filesystem;

namespace velmo {

// Wires both lists and the menu commands to their handlers. The window filters the events of each
// list and of its viewport, as keys reach the list and mouse events the viewport. Selecting a row
// draws its entry; a double click copies a temporary entry to the archive or edits an archive
// entry.
void ChordFinderWindow::connectListCommands() {
    for (QListWidget* list : {List1, List2}) {
        list->viewport()->installEventFilter(this);
        list->installEventFilter(this);
        connect(list, &QListWidget::currentRowChanged, this, [this, list](int row) {
            // Clearing or refilling a list can leave no current row, reported as -1, and then
            // there is nothing to draw.
            if (row >= 0)
                drawSelected(list);
        });
    }
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this] { copyEntryToArchive(List1->currentRow()); });
    connect(List2, &QListWidget::itemDoubleClicked, this,
            [this] { editArchiveEntry(List2->currentRow()); });
    auto on = [this](const QString& name, auto handler) {
        connect(item(name), &QAction::triggered, this, handler);
    };
    on("MostraArchivio", [this] { showArchive(); });
    on("MostraArchivioTemporaneo", [this] { showTemporaryArchive(); });
    on("ModificaElemento", [this] { editEntry(); });
    on("SuonaComeScala", [this] { playSelected(false); });
    on("MemorizzaMusCorrispondente", [this] { playSelected(true); });
    on("CopiaTuttiNellArchivio", [this] {
        CopySelectedToArchive(lists, selectedRows(currentListBox()));
        refreshLists();
    });
    on("SalvaAccordiTrovati", [this] { saveListAs(); });
    on("CambiaGruppo", [this] { switchArchive(); });
}

void ChordFinderWindow::showArchive() {
    showList(true);
}

void ChordFinderWindow::showTemporaryArchive() {
    showList(false);
}

// Shows one list in the lists' place and makes it the current list.
void ChordFinderWindow::showList(bool archive) {
    // Set first, because currentListBox() and the commands that use it go by this flag and not by
    // which widget is visible.
    lists.archiveShown = archive;
    QListWidget* shown = archive ? List2 : List1;
    (archive ? List1 : List2)->hide();
    shown->show();
    shown->raise();
    // The command for the list already on screen is disabled, and copying to the archive is
    // offered just for the temporary list.
    item("MostraArchivio")->setEnabled(!archive);
    item("CopiaTuttiNellArchivio")->setEnabled(!archive);
    item("MostraArchivioTemporaneo")->setEnabled(archive);
    showCount();
}

void ChordFinderWindow::refreshLists() {
    for (QListWidget* box : {List1, List2}) {
        const PositionList& entries = listOf(box);
        // A box that already matches its data is left alone and keeps its selection; a refilled
        // one ends with no row selected.
        if (ListEntries(box) != entries)
            SetListEntries(box, entries, -1);
    }
    showCount();
}

void ChordFinderWindow::showCount() {
    NumElementiInLista->setText(QString::number(lists.currentList().size()));
}

// Returns the stored list itself, so a deletion through it changes the data. Rows of a box serve
// as indexes into this list, which is why a change to the data has to be followed by
// refreshLists() or an equal change to the box.
PositionList& ChordFinderWindow::listOf(QListWidget* list) {
    return list == List2 ? lists.archive : lists.temporaryArchive;
}

QListWidget* ChordFinderWindow::currentListBox() const {
    return lists.archiveShown ? List2 : List1;
}

// Rows come out in ascending order: with the second and fourth entries selected the result is 1,
// 3.
std::vector<int> ChordFinderWindow::selectedRows(QListWidget* list) const {
    std::vector<int> rows;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            rows.push_back(i);
    }
    return rows;
}

// A temporary entry is copied to the archive; an archive entry is edited.
void ChordFinderWindow::editEntry() {
    QListWidget* list = currentListBox();
    if (list == List1) {
        copyEntryToArchive(list->currentRow());
    } else {
        editArchiveEntry(list->currentRow());
    }
}

void ChordFinderWindow::copyEntryToArchive(int row) {
    // The current row is -1 when nothing is selected, so the menu command may arrive here without
    // an entry.
    if (row < 0 || row >= int(lists.temporaryArchive.size()))
        return;
    CopyToArchive(lists, lists.temporaryArchive[row]);
    refreshLists();
}

void ChordFinderWindow::editArchiveEntry(int row) {
    if (row < 0 || row >= int(lists.archive.size()))
        return;
    std::string answer =
        services().prompts.input("Modifica elemento selezionato", "", lists.archive[row]);
    // When the edit is not taken, the list, its box and the drawing stay as they were.
    if (!EditArchiveEntry(lists, row, answer))
        return;
    // Changing the one item keeps the selection and leaves box and data equal, so the next
    // refreshLists() has no reason to refill.
    List2->item(row)->setText(ToQt(answer));
    drawEntry(answer);
}

void ChordFinderWindow::deleteSelected(QListWidget* list) {
    // The selected rows are gathered before the data changes, while they still match its indexes.
    DeleteEntries(listOf(list), selectedRows(list));
    refreshLists();
}

void ChordFinderWindow::drawSelected(QListWidget* list) {
    int row = list->currentRow();
    const PositionList& entries = listOf(list);
    if (row >= 0 && row < int(entries.size()))
        drawEntry(entries[row]);
}

void ChordFinderWindow::playSelected(bool copy) {
    // Both flags are up just while the entry is drawn, so a later plain selection draws without
    // playing or copying. They are lowered even when no row was current.
    playRequested_ = true;
    copyRequested_ = copy;
    drawSelected(currentListBox());
    playRequested_ = copyRequested_ = false;
}

void ChordFinderWindow::switchArchive() {
    // The current archive is saved before anything is asked; if that fails the switch stops, so
    // its entries are not lost.
    if (!saveArchive())
        return;
    FileRequest request;
    request.title = "CaricaArchivio";
    request.pattern = "*.ads";
    request.folder = ArchiveFolder(services().programFolder).string();
    std::string chosen = services().prompts.chooseFile(request);
    if (chosen.empty())
        return;
    Answer empty = services().prompts.message("Svuoto l'archivio attuale?",
                                              MessageButtons::YesNoCancel, MessageIcon::Question);
    // Cancel leaves at this point with the lists and the archive path unchanged. Yes empties the
    // archive as part of the switch, and No passes false instead.
    if (empty == Answer::Cancel)
        return;
    fs::path path = chosen;
    // The switch works on a copy of the path, and the shared state takes it over after success; a
    // failure is reported and the old path stays current. A choice of "/music/jazz.ads" is passed
    // as the folder "/music" and the name "jazz.ads".
    fs::path archive = state().chordArchivePath;
    Outcome switched = SwitchArchive(lists, archive, path.parent_path(), path.filename().string(),
                                     empty == Answer::Yes);
    if (!switched.ok()) {
        report(switched);
        return;
    }
    state().chordArchivePath = archive;
    // From here on saveArchive() writes to the file again, even if the earlier archive could not
    // be read.
    archiveUnread_ = false;
    refreshLists();
    if (lists.archiveShown)
        showArchive();
}

void ChordFinderWindow::saveListAs() {
    FileRequest request;
    request.mode = FileDialogMode::Save;
    request.title = "SalvaComeArchivio";
    request.pattern = "*.ads";
    request.folder = ArchiveFolder(services().programFolder).string();
    std::string chosen = services().prompts.chooseFile(request);
    if (chosen.empty())
        return;
    // The answer decides whether the entries are added to what the file holds; an empty choice
    // above has already ended the command without asking.
    Answer append = services().prompts.message("Faccio l'append dei nuovi accordi?",
                                               MessageButtons::YesNo, MessageIcon::Question);
    report(SaveListAs(lists, services().programFolder, fs::path(chosen).filename().string(),
                      append == Answer::Yes));
}

// Writes List2 to the current archive file. An archive that could not be
// read is left as it is: the list holds only part of it, if any.
bool ChordFinderWindow::saveArchive() {
    if (archiveUnread_) {
        // The warning appears when there are entries that would otherwise go unsaved unnoticed; an
        // empty list has nothing to tell.
        if (!lists.archive.empty()) {
            services().prompts.message(
                "L'archivio " + state().chordArchivePath.string() +
                    " non si \xE8 potuto leggere e non viene sovrascritto: salva le voci "
                    "dell'archivio con SalvaComeArchivio.",
                MessageButtons::Ok, MessageIcon::Warning);
        }
        // Counts as success, so that switchArchive() can still leave an unreadable archive for
        // another one.
        return true;
    }
    Outcome saved = SaveArchive(state().chordArchivePath, lists);
    report(saved);
    return saved.ok();
}

// Silent on success, so callers can hand over an outcome without testing it first.
void ChordFinderWindow::report(const Outcome& result) {
    if (!result.ok())
        services().prompts.message(result.message, MessageButtons::Ok, MessageIcon::Warning);
}

}  // namespace velmo
