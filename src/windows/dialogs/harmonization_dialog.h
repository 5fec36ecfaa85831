// The harmonization dialog: notes per chord, step and degree mask, and the
// three ways to harmonize the selected scale, each a command code for the
// main window.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/harmony_dialogs.h"
#include "windows/shared/modal_dialog.h"

namespace velmo {

class HarmonizationDialog : public ModalDialog {
    Q_OBJECT
public:
    // The form name: the section of its texts in the settings file.
    static constexpr const char* kFormName = "Armonizz";
    HarmonizationDialog(PlatformServices& services, SharedState& state, QWidget* frame);

    std::vector<QObject*> controls() const override;
    bool load();

    void fill(const HarmonizationForm& fields);
    // The fields as the user left them, the command code and the cancel flag.
    HarmonizationForm fields() const;

    QLabel *Label1, *Label2, *Label3, *Label4;
    QLineEdit *Text1, *Text2, *Text3;
    QGroupBox *Frame1, *Frame2;
    QPushButton *Command1, *Command2, *Command3, *Command4;

private:
    void run(HarmonizationRun code);
};

}  // namespace velmo
