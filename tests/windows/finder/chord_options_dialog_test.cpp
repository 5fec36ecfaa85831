/*
 * Checks the dialog that sets up a chord search: what it proposes for a formula, which fields
 * follow which boxes while it is open, and what reaches the settings afterwards. openFor puts the
 * formula into the finder, queues a script for the dialog and triggers the command, so the
 * expectations run inside the modal call. Cancel copies the fields back as well, so settings carry
 * over from one opening to the next unless they are reset. The last test confirms the dialog
 * instead and looks at the search it starts.
 */
#include <gtest/gtest.h>

#include "finder_fixture.h"

namespace velmo::testing {
namespace {

class ChordOptionsTest : public FinderTest {
protected:
    // Opens the dialog for `formula` and hands it to `look`, then cancels it.
    void openFor(const char* formula, const std::function<void(ChordOptionsDialog&)>& look) {
        finder()->Text2->setText(formula);
        // Queued before the trigger below, which returns only after the dialog is closed.
        modal.then([look](QWidget& window) {
            // A cast to a reference throws if some other window was opened, so the script cannot
            // go on with the wrong dialog.
            auto& dialog = dynamic_cast<ChordOptionsDialog&>(window);
            look(dialog);
            dialog.Command3->click();
        });
        finder()->item("CalcolaAccordi")->trigger();
        // A dialog that never opened would leave the expectations in `look` unrun and the test
        // would pass, so the script must have been used.
        ASSERT_TRUE(modal.scriptUsedUp());
    }
    static int tonesOn(const ChordOptionsDialog& dialog) {
        return int(std::count_if(dialog.Check13.begin(), dialog.Check13.end(),
                                 [](QCheckBox* box) { return box->isChecked(); }));
    }
};

TEST_F(ChordOptionsTest, TheFreshDialogProposesTheFormulasToneCount) {
    struct Case {
        const char* formula;
        const char* minimum;
    };
    for (Case c : {Case{"043", "3"}, Case{"0434", "4"}, Case{"04343", "5"}}) {
        openFor(c.formula, [&](ChordOptionsDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Opzioni accordi");
            EXPECT_EQ(dialog.Text3->text(), c.minimum) << c.formula;
            EXPECT_EQ(dialog.Text8->text(), "6");
            // One box is marked for each digit of the formula: "04343" stands for steps of 0, 4,
            // 3, 4 and 3 semitones, five different tones.
            EXPECT_EQ(tonesOn(dialog), int(std::strlen(c.formula)));
            EXPECT_EQ(dialog.Text1->text(), "111111");
            EXPECT_EQ(dialog.Text2->text(), "4");
            EXPECT_EQ(dialog.Text4->text(), "10");
            EXPECT_TRUE(dialog.Check3->isChecked());
        });
        // The cancelled dialog has written its values back. Without fresh settings the next
        // formula would meet those of the one before.
        finder()->settings = SearchSettings{};
    }
}

TEST_F(ChordOptionsTest, ToneBoxesShowWithEitherVoicingBoxAndTheirClicksSetTheMinimum) {
    openFor("0434", [](ChordOptionsDialog& dialog) {
        EXPECT_TRUE(dialog.Check13[0]->isHidden());
        dialog.Check14->setChecked(true);
        EXPECT_FALSE(dialog.Check13[0]->isHidden());
        dialog.Check14->setChecked(false);
        dialog.Check20->setChecked(true);
        EXPECT_FALSE(dialog.Check13[0]->isHidden());
        // The boxes are hidden again only when both Check14 and Check20 are off.
        dialog.Check20->setChecked(false);
        EXPECT_TRUE(dialog.Check13[0]->isHidden());

        for (int i = 0; i < 12; ++i)
            dialog.Check13[i]->setChecked(i < 2);
        EXPECT_EQ(dialog.Text3->text(), "4");  // never below the formula's four tones
        // Six marked tones are more than the formula's four, so the minimum now follows the count.
        for (int i = 2; i < 6; ++i)
            dialog.Check13[i]->setChecked(true);
        EXPECT_EQ(dialog.Text3->text(), "6");
        dialog.Check20->setChecked(true);
        dialog.Check13[5]->setChecked(false);
        EXPECT_EQ(dialog.Text3->text(), "5");  // the voicing's own tones count alone
    });
}

TEST_F(ChordOptionsTest, FieldsFollowTheirBoxesAndDefaultResetsTheSpan) {
    openFor("0434", [](ChordOptionsDialog& dialog) {
        dialog.Check3->setChecked(false);
        EXPECT_FALSE(dialog.Text4->isEnabled());
        EXPECT_TRUE(dialog.Text5->isEnabled());
        EXPECT_FALSE(dialog.Text6->isEnabled());
        dialog.Check10->setChecked(true);
        EXPECT_TRUE(dialog.Text6->isEnabled());
        // Text4 follows at six more than Text2: 6 gives 12 here, as the default 4 goes with 10.
        dialog.Text2->setText("6");
        EXPECT_EQ(dialog.Text4->text(), "12");
        dialog.Check14->setChecked(true);
        dialog.Command2->click();
        EXPECT_EQ(dialog.Text2->text(), "4");
        EXPECT_EQ(dialog.Text4->text(), "10");
        EXPECT_TRUE(dialog.Check3->isChecked());
        EXPECT_FALSE(dialog.Check14->isChecked());
        EXPECT_TRUE(dialog.Check10->isChecked());  // Default leaves the rest
        EXPECT_TRUE(dialog.Text4->isEnabled());
    });
    EXPECT_TRUE(finder()->settings.NumMaxCordeDaPremere);  // copied back after Cancel too
    EXPECT_TRUE(finder()->item("NumMaxCordeDaPremere")->isChecked());
}

TEST_F(ChordOptionsTest, ToniPerVoicingSearchesExactlyTheMarkedTones) {
    mainWindow->Text2->setText("Maj7");
    mainWindow->Text4->setText("0434");
    mainWindow->item("boxac")->trigger();
    searchWithOptions([](ChordOptionsDialog& dialog) {
        dialog.Check20->setChecked(true);
        // The boxes are numbered by semitones above the root. "0434" marks 0, 4, 7 and 11, and
        // taking 11 away leaves the triad.
        dialog.Check13[11]->setChecked(false);  // no major seventh: C E G only
        // Written last, because a click on a tone box sets this field anew.
        dialog.Text3->setText("3");
    });
    ASSERT_FALSE(finder()->lists.temporaryArchive.empty());
    EXPECT_EQ(finder()->settings.VoicingMask, 1 + 16 + 128);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(finder()->element("Masck", i)->isChecked(), i == 0 || i == 4 || i == 7) << i;
}

}  // namespace
}  // namespace velmo::testing
