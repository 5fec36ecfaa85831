// The system's file dialog, driven as its callers drive it: through a file
// request (the start folder, the pattern and the mode) and its variables.
#include <gtest/gtest.h>

#include <QStorageInfo>
#include <QTest>

#include "platform/dialog_prompts.h"
#include "platform/list_entries.h"
#include "windows/dialogs/file_dialog.h"
#include "workbench_fixture.h"

namespace velmo::testing {
namespace {

// A test queues a step in modal and then asks the workbench for a file; the step works the real
// dialog while that call is still running, and the returned path and stored variables are checked
// afterwards. Checks on the dialog itself belong inside the step, because the runner hides the
// window once the step returns.
class FileDialogTest : public WorkbenchTest {
protected:
    // SetUp calls this before the program starts, so the files exist when a dialog first lists
    // them. The base version has to run too, or the settings file would not be copied.
    void prepareFolder() override {
        WorkbenchTest::prepareFolder();
        std::filesystem::create_directories(files / "sub");
        // The names cover an upper-case extension, a name without a dot, a hidden file and a file
        // one folder down, so a listing shows which of these a pattern lets through.
        for (const char* name : {"a.mid", "B.MID", "c.txt", "notes", ".hidden.mid", "sub/d.mid"})
            WriteBytes(files / name, "");
    }
    // Runs the dialog on a request; `step` works it and clicks its buttons.
    std::string choose(FileDialogMode mode, const std::string& pattern,
                       const std::function<void(FileDialog&)>& step,
                       const std::string& start = "") {
        // The lambda holds step by reference, which works because it runs inside the chooseFile
        // call below. Casting to a reference throws std::bad_cast if some other window is run.
        modal.then([&](QWidget& window) { step(dynamic_cast<FileDialog&>(window)); });
        FileRequest request;
        request.mode = mode;
        request.pattern = pattern;
        // An empty start stands for the files folder, so a request without a folder has to be
        // built by hand, as the first test does.
        request.folder = start.empty() ? files.string() : start;
        return workbench->chooseFile(request);
    }
    static void doubleClick(QListWidget* list, const QString& text) {
        // Entries are matched by their end because the folder list may indent its names; the
        // ending must therefore fit exactly one entry.
        QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchEndsWith);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        QRect place = list->visualItemRect(found[0]);
        // visualItemRect gives viewport coordinates, and the viewport is what receives the mouse,
        // so the clicks go there rather than to the list.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }
    const FileDialogVariables& variables() { return workbench->state().fileDialog; }

    std::filesystem::path files = folder / "files";
};

TEST_F(FileDialogTest, ATypedPathIsTakenAndTheUsersFilesStartWhereTheUserWasLast) {
    std::string typed = (files / "sub" / "d.mid").string();
    FileRequest request;  // the user's own file: no folder given
    request.pattern = "*.mid";
    QString firstStart;
    modal.then([&](QWidget& window) {
        auto& dialog = dynamic_cast<FileDialog&>(window);
        firstStart = dialog.Dir1->currentItem()->data(Qt::UserRole).toString();
        dialog.Text2->setText(QString::fromStdString(typed));
        dialog.Command2->click();
    });
    EXPECT_EQ(workbench->chooseFile(request), typed);
    EXPECT_FALSE(firstStart.startsWith(QString::fromStdString(folder.path().string())))
        << "not the program's data folder: " << firstStart.toStdString();
    QString secondStart;
    // The request still has no folder, but the path typed in the first run lay in files/sub, so
    // the second run opens there.
    modal.then([&](QWidget& window) {
        auto& dialog = dynamic_cast<FileDialog&>(window);
        secondStart = dialog.Dir1->currentItem()->data(Qt::UserRole).toString();
        dialog.Command1->click();
    });
    EXPECT_EQ(workbench->chooseFile(request), "");
    EXPECT_EQ(secondStart.toStdString(), (files / "sub").string());
}

TEST_F(FileDialogTest, OpenListsTheMatchingFilesAndOkGivesTheSelectedOne) {
    std::string chosen = choose(FileDialogMode::Open, "*.mid", [](FileDialog& dialog) {
        EXPECT_TRUE(dialog.Text2->isEnabled()) << "a path may be typed";
        EXPECT_EQ(dialog.Text1->text(), "*.mid");
        // Case is ignored in both matching and sorting; .hidden.mid fits the pattern but is not
        // listed.
        EXPECT_EQ(ListEntries(dialog.File1), (std::vector<std::string>{"a.mid", "B.MID"}));
        EXPECT_EQ(dialog.Dir1->currentItem()->text().trimmed(), "files");
        EXPECT_EQ(dialog.Dir1->item(dialog.Dir1->count() - 1)->text().trimmed(), "sub");
        EXPECT_EQ(dialog.Drive1->itemText(0), "/");
        EXPECT_EQ(dialog.Drive1->currentData().toString(),
                  QStorageInfo(dialog.folder()).rootPath());
        dialog.File1->setCurrentRow(1);
        EXPECT_EQ(dialog.Text2->text(), "B.MID");
        dialog.Command2->click();
    });
    EXPECT_EQ(chosen, (files / "B.MID").string());
    // The stored folder ends in a separator, so folder and file can be joined as they are.
    EXPECT_EQ(variables().folder, files.string() + "/");
    EXPECT_EQ(variables().file, "B.MID");
    EXPECT_EQ(variables().text, "B.MID");
    EXPECT_FALSE(variables().cancelled);
    EXPECT_FALSE(workbench->state().dialogCancelled);
}

TEST_F(FileDialogTest, SaveTakesTheTypedNameWhateverIsSelected) {
    std::string chosen = choose(FileDialogMode::Save, "*.mid", [](FileDialog& dialog) {
        EXPECT_TRUE(dialog.Text2->isEnabled());
        dialog.File1->setCurrentRow(0);
        dialog.Text2->setText("nuovo.mid");
        dialog.Command2->click();
    });
    EXPECT_EQ(chosen, (files / "nuovo.mid").string());
    // The stored file is the entry selected in the list, not the name returned: a.mid here, while
    // the caller gets nuovo.mid.
    EXPECT_EQ(variables().file, "a.mid");
}

TEST_F(FileDialogTest, ATypedPatternRelistsTheFilesAtOnce) {
    struct Case {
        const char* pattern;
        std::vector<std::string> files;
    };
    choose(FileDialogMode::Open, "*.mid", [](FileDialog& dialog) {
        // Semicolons separate alternatives, and *.* also lists notes, which has no dot, but not
        // .hidden.mid. A pattern without a match empties the list.
        for (const Case& c :
             {Case{"*.txt", {"c.txt"}}, Case{"*.*", {"a.mid", "B.MID", "c.txt", "notes"}},
              Case{"*.mid;*.txt", {"a.mid", "B.MID", "c.txt"}}, Case{"?.MID", {"a.mid", "B.MID"}},
              Case{"*.wav", {}}}) {
            dialog.Text1->setText(c.pattern);
            EXPECT_EQ(ListEntries(dialog.File1), c.files) << c.pattern;
        }
    });
}

TEST_F(FileDialogTest, DoubleClicksOpenAFolderAndChooseAFile) {
    std::string chosen = choose(FileDialogMode::Open, "*.mid", [](FileDialog& dialog) {
        doubleClick(dialog.Dir1, "sub");
        EXPECT_EQ(ListEntries(dialog.File1), std::vector<std::string>{"d.mid"});
        doubleClick(dialog.File1, "d.mid");
        // The double click alone must have closed the dialog. This has to be asked inside the
        // step, as the runner would hide the window afterwards anyway.
        EXPECT_TRUE(dialog.isHidden());
    });
    EXPECT_EQ(chosen, (files / "sub" / "d.mid").string());
}

TEST_F(FileDialogTest, EnterTakesTheTypedPathAndOpensAFolderOfTheFolderList) {
    std::string typed = (files / "nuovo.png").string();
    std::string chosen = choose(FileDialogMode::Save, "*.png", [&](FileDialog& dialog) {
        QList<QListWidgetItem*> sub = dialog.Dir1->findItems("sub", Qt::MatchEndsWith);
        ASSERT_EQ(sub.size(), 1);
        dialog.Dir1->setFocus();
        dialog.Dir1->setCurrentItem(sub[0]);
        QTest::keyClick(dialog.Dir1, Qt::Key_Return);
        EXPECT_EQ(dialog.folder().toStdString(), (files / "sub").string());
        EXPECT_TRUE(dialog.isVisible()) << "Enter in the folder list only opens the folder";
        dialog.Text2->setFocus();
        dialog.Text2->setText(QString::fromStdString(typed));
        QTest::keyClick(dialog.Text2, Qt::Key_Return);
        EXPECT_TRUE(dialog.isHidden());
    });
    // The typed absolute path wins over the folder now open: the result is files/nuovo.png, not a
    // path under sub.
    EXPECT_EQ(chosen, typed);
}

TEST_F(FileDialogTest, AtTheRootOfADriveTheFolderEndsInOneSeparator) {
    choose(FileDialogMode::Save, "*.*", [](FileDialog& dialog) {
        dialog.setFolder("/");
        dialog.Text2->setText("x.mid");
        dialog.Command2->click();
    });
    // The root already ends in a separator, so adding another would give two.
    EXPECT_EQ(variables().folder, "/");
}

TEST_F(FileDialogTest, CancelAndTheTitleBarCloseChooseNothing) {
    std::string chosen = choose(FileDialogMode::Open, "*.mid", [](FileDialog& dialog) {
        dialog.File1->setCurrentRow(0);
        dialog.Command1->click();
    });
    EXPECT_EQ(chosen, "");
    EXPECT_EQ(variables().folder, "");
    EXPECT_TRUE(variables().cancelled);
    EXPECT_TRUE(workbench->state().dialogCancelled);

    FileRequest request;
    request.folder = files.string();
    EXPECT_EQ(workbench->chooseFile(request), "");  // unscripted: closed from the title bar
    EXPECT_TRUE(variables().cancelled);
    EXPECT_TRUE(workbench->state().dialogCancelled);
}

TEST_F(FileDialogTest, OkWithoutAFileChosenGivesNoFile) {
    EXPECT_EQ(
        choose(FileDialogMode::Open, "*.mid", [](FileDialog& dialog) { dialog.Command2->click(); }),
        "");
    // An empty path does not by itself mean a cancelled dialog: OK with nothing selected returns
    // the same empty string but leaves the flag false.
    EXPECT_FALSE(variables().cancelled);
    EXPECT_EQ(
        choose(FileDialogMode::Save, "*.mid", [](FileDialog& dialog) { dialog.Command2->click(); }),
        "");
}

TEST_F(FileDialogTest, AMissingStartFolderOpensItsNearestExistingFolder) {
    choose(
        FileDialogMode::Open, "*.mid",
        [&](FileDialog& dialog) {
            // Neither gone nor deeper exists, so the dialog climbs two levels to files.
            EXPECT_EQ(dialog.folder().toStdString(), files.string());
            dialog.Command1->click();
        },
        (files / "gone" / "deeper").string());
}

TEST_F(FileDialogTest, TheProgramsPromptsChooseFilesWithThisDialog) {
    DialogPrompts programPrompts;
    workbench->attachPrompts(programPrompts);
    modal.then([](QWidget& window) {
        auto& dialog = dynamic_cast<FileDialog&>(window);
        EXPECT_EQ(dialog.Text2->text(), "untitled.ads");
        // Selecting c.txt, the one match for *.txt, replaces the proposed name, so the selected
        // file is returned.
        dialog.File1->setCurrentRow(0);
        dialog.Command2->click();
    });
    FileRequest request;
    request.pattern = "*.txt";
    request.folder = files.string();
    request.fileName = "untitled.ads";
    EXPECT_EQ(programPrompts.chooseFile(request), (files / "c.txt").string());
}

}  // namespace
}  // namespace velmo::testing
