// The catalogue lists of the main window: adding, modifying and removing
// entries, and the two exports.
#include "core/catalogue_export.h"
#include "platform/list_entries.h"
#include "platform/qt_text.h"
#include "windows/main/main_window.h"

namespace velmo {

// Menu items call the edits at once, while the three buttons ask first through confirmThen. Both
// routes end in editCatalogue or removeCatalogueEntry, which change a copy of the shown list and
// refill the widget only when the edit returns true. The items are looked up by name, so
// buildMenus has to run before this.
void MainWindow::connectCatalogueCommands() {
    auto on = [this](const QString& name, auto handler) {
        connect(item(name), &QAction::triggered, this, handler);
    };
    on("agg", [this] { editCatalogue(AddEntry); });
    on("modif", [this] { editCatalogue(ModifyEntry); });
    on("togli", [this] { removeCatalogueEntry(); });
    // Captures only this, so the slots can keep their own copy after this function returns. The
    // buttons test it before asking; the menu items skip it and hand over the texts even when
    // empty.
    auto filled = [this] { return !Text2->text().isEmpty() && !Text4->text().isEmpty(); };
    connect(Command1, &QPushButton::clicked, this, [this, filled] {
        if (filled()) {
            confirmThen("Sei sicuro di voler aggiungere un oggetto?",
                        [this] { editCatalogue(AddEntry); });
        }
    });
    connect(Command2, &QPushButton::clicked, this, [this, filled] {
        if (filled()) {
            confirmThen("Sei sicuro di voler modificare l'oggetto selezionato?",
                        [this] { editCatalogue(ModifyEntry); });
        }
    });
    // No filled() test here, because removal works on the list and takes nothing from the text
    // boxes.
    connect(Command3, &QPushButton::clicked, this, [this] {
        confirmThen("Sei sicuro di voler eliminare l'oggetto selezionato?",
                    [this] { removeCatalogueEntry(); });
    });
    // Reads both lists by position, scales then chords, whichever of them is shown.
    on("sald", [this] {
        reportFailure(ExportAds(services().programFolder, ListEntries(List4[0]),
                                ListEntries(List4[1]), state().tunings.entries,
                                int(state().tunings.entries.size())));
    });
    on("EsportaChordPlay",
       [this] { reportFailure(ExportChordPlay(services().programFolder, ListEntries(List4[1]))); });
}

void MainWindow::confirmThen(const char* question, const std::function<void()>& action) {
    if (services().prompts.message(question, MessageButtons::YesNo, MessageIcon::Question) ==
        Answer::Yes) {
        action();
    }
}

// An empty message means there is nothing to report, so an export call can be passed in directly.
void MainWindow::reportFailure(const std::string& message) {
    if (!message.empty())
        services().prompts.message(message, MessageButtons::Ok, MessageIcon::Critical);
}

void MainWindow::editCatalogue(bool (*edit)(CatalogueList&, std::string_view, std::string_view)) {
    QListWidget* shown = shownCatalogue();
    CatalogueList list = catalogueList(shown);
    // The edit must not keep its string views, since the converted texts live only until this
    // condition has been evaluated.
    if (edit(list, FromQt(Text2->text()), FromQt(Text4->text()))) {
        SetListEntries(shown, list.entries, list.selected);
    }
}

void MainWindow::removeCatalogueEntry() {
    QListWidget* shown = shownCatalogue();
    CatalogueList list = catalogueList(shown);
    if (RemoveEntry(list))
        SetListEntries(shown, list.entries, list.selected);
}

}  // namespace velmo
