// The subscale dialog: the notes of a subscale and the smallest and largest
// step between them.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/harmony_dialogs.h"
#include "windows/modal_dialog.h"

namespace velmo {

class Sottoscale : public ModalDialog {
    Q_OBJECT
public:
    Sottoscale(PlatformServices& services, SharedState& state, QWidget* frame);

    std::vector<QObject*> controls() const override;
    bool load();

    void fill(const SubscaleDialog& fields);
    // The fields as the user left them and the cancel flag.
    SubscaleDialog fields() const;

    QLabel *Label1, *Label2, *Label3;
    QLineEdit *Text1, *Text2, *Text3;
    QPushButton *Command1, *Command2;
};

}  // namespace velmo
