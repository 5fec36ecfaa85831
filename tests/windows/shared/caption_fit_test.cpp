// Captions that fit: in both interface languages every button, check box
// and label of the dialogs shows its whole caption (the design's widths cut
// "3NotesPerString", "NumMinCordePremuteConsecutive", "Max distance between notes").
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include "finder_fixture.h"

namespace velmo::testing {
namespace {

// Opens a table of dialogs one after another in the workbench, once for each of the two language
// numbers, and measures the captions of each while it stands open. The test queues a callback with
// the scripted modal runner and then opens the dialog; the callback runs on the shown window and
// fills a list through CutCaptions, which the test reads once the dialog has returned.
struct Dialog {
    const char* name;
    std::function<void(Workbench&)> open;
};

std::vector<Dialog> Dialogs() {
    return {
        {"harmonization", [](Workbench& w) { w.runHarmonizationDialog({}); }},
        {"subscales", [](Workbench& w) { w.runSubscaleDialog({}); }},
        {"chord options", [](Workbench& w) { w.runChordOptionsDialog({}, "043", 5); }},
        {"scale options", [](Workbench& w) { w.runScaleOptionsDialog({}); }},
        {"tunings", [](Workbench& w) { w.runTuningsDialog(); }},
        {"connection", [](Workbench& w) { w.runConnectionDialog({}); }},
        {"progressions", [](Workbench& w) { w.runProgressionDialog(0, kAllStringsSound, 5); }},
        {"song options", [](Workbench& w) { w.runSongOptionsDialog({}, {}); }},
        {"import", [](Workbench& w) { w.runImportMidi(); }},
        {"graphics options", [](Workbench& w) { w.runGraphicsOptionsDialog({}); }},
    };
}

// The controls of `window` whose caption is cut.
std::vector<std::string> CutCaptions(QWidget& window) {
    std::vector<std::string> cut;
    auto check = [&](QWidget* control, const QString& caption) {
        // Visibility is asked relative to the window, so a control hidden in the dialog is passed
        // over. The width compared is the one the control asks for in its current font: a hint of
        // 95 in a control 80 wide is reported as "(95 > 80)", equal widths pass.
        if (control->isVisibleTo(&window) && !caption.isEmpty() &&
            control->sizeHint().width() > control->width())
            cut.push_back(caption.toStdString() + " (" +
                          std::to_string(control->sizeHint().width()) + " > " +
                          std::to_string(control->width()) + ")");
    };
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        check(button, button->text());
    for (QLabel* label : window.findChildren<QLabel*>()) {
        // A wrapping label breaks its text over several lines, so its preferred width does not
        // tell whether anything is cut.
        if (!label->wordWrap())
            check(label, label->text());
    }
    return cut;
}

class CaptionFitTest : public FinderTest, public ::testing::WithParamInterface<int> {
    void prepareFolder() override {
        FinderTest::prepareFolder();
        // Written after the base has prepared the folder, so that its preparation cannot replace
        // the language chosen here.
        SettingsFile(folder / "VelmoGtr.INI")
            .write("Active Language", "Language", std::to_string(GetParam()));
    }
};

TEST_P(CaptionFitTest, EveryDialogShowsItsWholeCaptions) {
    for (const Dialog& dialog : Dialogs()) {
        std::vector<std::string> cut;
        // Must be queued before the dialog opens, because open returns only after the dialog's
        // run.
        modal.then([&](QWidget& shown) { cut = CutCaptions(shown); });
        dialog.open(*workbench);
        EXPECT_TRUE(cut.empty()) << dialog.name << ": " << ::testing::PrintToString(cut);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionFitTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace velmo::testing
