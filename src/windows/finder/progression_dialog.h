// The progression dialog: a scale in a key, the notes allowed outside it, the
// string filter, the chords of the progression (with a catalogue chord's value
// to help write them), the melody and its mapping. It is loaded once and only
// hidden afterwards, so its fields keep their values between uses.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "finder/connection/progression_dialog.h"
#include "windows/shared/modal_dialog.h"

namespace velmo {

class ProgressionDialog : public ModalDialog {
    Q_OBJECT
public:
    // The form name: the section of its texts in the settings file.
    static constexpr const char* kFormName = "ProgressioniForm";
    ProgressionDialog(PlatformServices& services, SharedState& state, QWidget* frame);

    std::vector<QObject*> controls() const override;
    // Translation, then the catalogue of the settings file, the key, the
    // mappings and the 25th scale.
    bool load();

    // What the finder writes before showing it: the mapping it remembers and
    // the first lastString + 1 characters of its string filter.
    void prepare(int mapping, const std::string& stringFilter, int lastString);
    // The fields as the user left them, with the scale they chose.
    ProgressionForm form() const;

    QGroupBox *Frame1, *Frame2, *Frame3;
    QComboBox *Combo1, *Combo2, *Combo3, *Combo4;
    QLabel* Label1;
    QLabel *Label2, *Label3;  // how the chords and the melody are written
    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5;
    QPushButton *Command2, *Command5;

private:
    void connectControls();
    void showForm();

    ProgressionForm form_;
    int lastString_ = 5;
};

}  // namespace velmo
