// The chord-options dialog: every setting of the chord search on one page.
// Its caller fills it, runs it modally and copies it back, after OK and
// after Cancel alike.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "finder/chords/chord_options.h"
#include "windows/shared/modal_dialog.h"

namespace velmo {

class ChordOptionsDialog : public ModalDialog {
    Q_OBJECT
public:
    // The form name: the section of its texts in the settings file.
    static constexpr const char* kFormName = "OptionsC";
    ChordOptionsDialog(PlatformServices& services, SharedState& state, QWidget* frame);

    std::vector<QObject*> controls() const override;
    bool load();

    // Shows `form`; `formula` is the finder's formula, which the tone boxes'
    // rule reads, on an instrument of lastString + 1 strings.
    void fill(const ChordOptionsForm& form, const std::string& formula, int lastString);
    // The dialog as the user left it.
    ChordOptionsForm form() const;

    QCheckBox *Check1, *Check2, *Check3, *Check4, *Check5, *Check6, *Check7, *Check8, *Check9,
        *Check10, *Check11, *Check12, *Check14, *Check15, *Check16, *Check17, *Check18, *Check19,
        *Check20;
    std::array<QCheckBox*, 12> Check13{};  // one tone box per semitone above the root
    QGroupBox *Frame1, *Frame2;
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QPushButton *Command1, *Command2, *Command3;

private:
    void buildChecks();
    void buildFields();
    void connectControls();
    void showForm(const ChordOptionsForm& form);
    void showDependents();

    ChordOptionsForm base_;  // the settings the check boxes do not carry
    std::string formula_;
    int lastString_ = 5;
};

}  // namespace velmo
