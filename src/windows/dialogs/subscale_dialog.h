// The subscale dialog: the notes of a subscale and the smallest and largest
// step between them.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/harmony_dialogs.h"
#include "windows/shared/modal_dialog.h"

namespace velmo {

class SubscaleDialog : public ModalDialog {
    Q_OBJECT
public:
    // The form name: the section of its texts in the settings file.
    static constexpr const char* kFormName = "Sottoscale";
    SubscaleDialog(PlatformServices& services, SharedState& state, QWidget* frame);

    std::vector<QObject*> controls() const override;
    bool load();

    void fill(const SubscaleForm& fields);
    // The fields as the user left them and the cancel flag.
    SubscaleForm fields() const;

    QLabel *Label1, *Label2, *Label3;
    QLineEdit *Text1, *Text2, *Text3;
    QPushButton *Command1, *Command2;
};

}  // namespace velmo
