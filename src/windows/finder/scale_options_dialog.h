// The scale-options dialog: every setting of the scale search on one page,
// with three presets. Its caller fills it, runs it modally and copies it
// back, after OK and after Cancel alike.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "finder/scales/scale_options.h"
#include "windows/shared/modal_dialog.h"

namespace velmo {

class ScaleOptionsDialog : public ModalDialog {
    Q_OBJECT
public:
    // The form name: the section of its texts in the settings file.
    static constexpr const char* kFormName = "OptionsS";
    ScaleOptionsDialog(PlatformServices& services, SharedState& state, QWidget* frame);

    std::vector<QObject*> controls() const override;
    bool load();

    void fill(const ScaleOptionsForm& form);
    // The dialog as the user left it.
    ScaleOptionsForm form() const;

    QGroupBox* Frame1;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7;
    QCheckBox *Check1, *Check2, *Check3, *Check4, *Check5, *Check6, *Check7, *Check8, *Check9,
        *Check10, *Check11;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5;

private:
    void buildFields();
    void buildChecks();
    void connectControls();
    void showForm(const ScaleOptionsForm& form);
    void applyPreset(ScaleOptionsPreset preset);

    ScaleOptionsForm base_;  // the settings the dialog does not show
    const Instrument& instrument_;
};

}  // namespace velmo
