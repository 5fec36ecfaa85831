// The chord-resolution dialog: a resolution scale in a key and a chord on a
// root; "Risolvi" resolves the chord both ways of the scale's table.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "core/chord_resolution.h"
#include "windows/shared/modal_dialog.h"
#include "windows/shared/window_directory.h"

namespace velmo {

class ChordResolutionDialog : public ModalDialog {
    Q_OBJECT
public:
    // The form name: the section of its texts in the settings file.
    static constexpr const char* kFormName = "Form7";
    ChordResolutionDialog(PlatformServices& services, SharedState& state, QWidget* frame);

    std::vector<QObject*> controls() const override;
    bool load();

    // The lists, then the selections the dialog opens with: the key and the
    // chord root on `tonic`, the resolution scale and the chord by index.
    void fill(const ResolutionLists& lists, int tonic, int scale, int chord);
    // The scale, key, chord and root chosen.
    ResolutionChoice choice() const;

    QComboBox *Combo1, *Combo2, *Combo3, *Combo4;
    QPushButton* Command1;
    QLineEdit* Text1;
};

}  // namespace velmo
