// The chord-connection dialog: what the connection writes, whether it runs
// for every chord of a clipboard list, and how far a voice may move. The
// finder fills it, runs it modally and reads it back.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "finder/connection/connection_dialog.h"
#include "windows/shared/modal_dialog.h"

namespace velmo {

class ConnectionDialog : public ModalDialog {
    Q_OBJECT
public:
    // The form name: the section of its texts in the settings file.
    static constexpr const char* kFormName = "CollegaAccordiForm";
    ConnectionDialog(PlatformServices& services, SharedState& state, QWidget* frame);

    std::vector<QObject*> controls() const override;
    bool load();

    void fill(const ConnectionForm& fields);
    // The fields as the user left them, and whether the dialog was cancelled.
    ConnectionForm fields() const;

    QGroupBox* Frame1;
    QCheckBox *Check1, *Check2, *Check3, *Check4;
    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton *Command1, *Command3;
};

}  // namespace velmo
