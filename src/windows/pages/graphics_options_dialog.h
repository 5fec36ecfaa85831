// The graphics options dialog: the drawing options of the diagram window,
// a mirror of the finder's menu CaratteristicheGrafico. Its caller fills it,
// runs it modally and reads it back.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "finder/pages/graphics_options.h"
#include "windows/shared/modal_dialog.h"

namespace velmo {

class GraphicsOptionsDialog : public ModalDialog {
    Q_OBJECT
public:
    // The form name: the section of its texts in the settings file.
    static constexpr const char* kFormName = "OptionsGraph";
    GraphicsOptionsDialog(PlatformServices& services, SharedState& state, QWidget* frame);

    std::vector<QObject*> controls() const override;
    bool load();

    void fill(const GraphicsOptionsForm& form);
    // The dialog as the user left it.
    GraphicsOptionsForm form() const;

    QCheckBox* Check1;
    QLabel* Label1;
    QLineEdit* Text1;
    QGroupBox* Frame1;
    std::array<QRadioButton*, 5> Option1{};  // in the order of kOptionStyles
    QPushButton *Command1, *Command3;
    QCheckBox* Check2;  // chord diagrams as charts
};

}  // namespace velmo
