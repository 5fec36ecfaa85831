// The song options dialog: the mapping settings, the song playback's tempo
// and transposition, the string filter and the check marks on one page,
// with the current song's notes. While it is shown its loading, edit and
// play buttons send their commands through the finder's command channel;
// MusToTab (or the best way's button) closes it for the mapping.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>

#include "windows/shared/modal_dialog.h"
#include "windows/shared/window_context.h"

namespace velmo {

class SongOptionsDialog : public ModalDialog, public SongOptionsLink {
    Q_OBJECT
public:
    // The form name: the section of its texts in the settings file.
    static constexpr const char* kFormName = "OptionsMus";
    SongOptionsDialog(const WindowContext& context, QWidget* frame);

    std::vector<QObject*> controls() const override;
    bool load();

    void fill(const SongOptionsForm& form, const std::vector<std::string>& noteList);
    // The dialog as the user left it, with the button that closed it.
    SongOptionsForm form() const;

    void showSong(const std::vector<std::string>& noteList, int notesExamined) override;

    std::array<QLineEdit*, 14> Text{};  // Text1..Text14
    std::array<QLabel*, 14> Label{};    // the label beside each
    QCheckBox *Check4, *Check1, *Check2;
    QListWidget* List1;
    std::array<QPushButton*, 3> Command1{};  // MusInMemoria, FileMus, ClipboardMus
    QPushButton *Command6, *Command3, *Command4, *Command7, *Command2, *Command5, *Command8;
    QGroupBox *Frame1, *Frame2, *Frame3, *Frame4;
    // Practice: speed, count-in, loop, times, speed-up (Text15..Text19), the
    // metronome and the marking of the position played. They take effect
    // and are remembered as they change.
    QGroupBox* Frame5;
    std::array<QLineEdit*, 5> PracticeText{};
    std::array<QLabel*, 5> PracticeLabel{};
    QCheckBox *Check3, *Check5;

private:
    void buildFields();
    void buildButtons();
    void buildPractice();
    void showPractice();
    void connectControls();
    void connectPractice();
    void practiceChanged();
    void close(SongOptionsChoice choice);
    void send(int code);

    SharedState& shared_;
    MidiOutput& midiOutput_;
    WindowDirectory& windows_;
    SongOptionsChoice choice_ = SongOptionsChoice::Cancel;
};

}  // namespace velmo
