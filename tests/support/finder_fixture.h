// A whole program with the chord-position finder at hand.
#pragma once

#include <QMdiSubWindow>

#include "platform/list_entries.h"
#include "platform/qt_text.h"
#include "windows/finder/chord_finder_window.h"
#include "windows/finder/chord_options_dialog.h"
#include "workbench_fixture.h"

namespace velmo::testing {

class FinderTest : public WorkbenchTest {
protected:
    ChordFinderWindow* finder() {
        workbench->loadFinder();
        return workbench->chordFinderWindow();
    }
    QMdiSubWindow* finderChild() { return qobject_cast<QMdiSubWindow*>(finder()->parentWidget()); }

    // The main window's object, handed to the finder with Analizza.
    void analyse(const char* name, const char* formula) {
        mainWindow->Text2->setText(name);
        mainWindow->Text4->setText(formula);
        mainWindow->item("boxac")->trigger();
    }

    // The options dialog confirmed as the finder fills it, after `edit`.
    void searchWithOptions(const std::function<void(ChordOptionsDialog&)>& edit = {}) {
        modal.then([edit](QWidget& window) {
            auto& dialog = dynamic_cast<ChordOptionsDialog&>(window);
            if (edit)
                edit(dialog);
            dialog.Command1->click();
        });
        finder()->item("CalcolaAccordi")->trigger();
    }

    std::vector<std::string> shown(QListWidget* list) const { return ListEntries(list); }
    std::string text1() { return FromQt(finder()->Text1->toPlainText()); }
    std::string log(const char* name) {
        mainWindow->analysisLog().reopen();
        mainWindow->tablatureLog().reopen();
        return ReadBytes(folder / name);
    }
};

}  // namespace velmo::testing
