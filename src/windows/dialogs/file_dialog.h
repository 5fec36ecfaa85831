// The system's own file dialog: a drive list (the file system's root and the
// mounted volumes), the folder list, the file list filtered by a pattern and
// a name box. It is driven through the file dialog variables: its load reads
// the start folder, the pattern and the mode; Ok and Cancel write the results.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "windows/shared/file_dialog_variables.h"
#include "windows/shared/modal_dialog.h"

namespace velmo {

class FileDialog : public ModalDialog {
    Q_OBJECT
public:
    // The section of its texts in the settings file.
    static constexpr const char* kFormName = "FileDialog";
    FileDialog(PlatformServices& services, SharedState& state, QWidget* frame);

    std::vector<QObject*> controls() const override;
    bool load();

    // The folder list's path: the folder list and the file list show it.
    void setFolder(const QString& folder);
    QString folder() const { return folder_; }
    // A name to save under, shown in the name box.
    void proposeName(const std::string& name);

    QComboBox* Drive1;
    QListWidget *Dir1, *File1;
    QLineEdit *Text1, *Text2;
    QPushButton *Command2, *Command1;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter presses Ok, except in the folder list, where it opens the folder.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void selectDriveOf(const QString& folder);
    void listFolders();
    void listFiles();
    void ok();
    void cancelDialog();

    SharedState& shared_;
    FileDialogVariables& variables_;
    QString folder_;
};

}  // namespace velmo
