// The song sheet window: a ChordPro song (or a sheet of chord lines over
// words) with the voicing chosen for each of its chords. It lists the
// chords with their positions, lists the positions of the chord selected so
// that another can be taken (the rest are then chosen again around it),
// shows the page of the song's chord diagrams, prints it, and saves the page
// and the song as ChordPro with the voicings' definitions.
#pragma once

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <map>

#include "finder/songsheets/song_sheet.h"
#include "finder/songsheets/song_sheet_page.h"
#include "finder/songsheets/song_voicings.h"
#include "platform/page_files.h"
#include "windows/shared/program_window.h"

namespace velmo {

class SongSheetWindow : public ProgramWindow, public SongSheetLink {
    Q_OBJECT
public:
    // The form name: the section of its texts in the settings file.
    static constexpr const char* kFormName = "SongSheet";
    explicit SongSheetWindow(const WindowContext& context);

    std::vector<QObject*> controls() const override { return controls_; }
    bool load();
    void openSong(const std::string& path) override;

    QLabel* Label1;                               // the song's title and what has no voicing
    QListWidget* List1;                           // the chords and their voicings
    QListWidget* List2;                           // the positions of the chord selected
    QLabel* Picture1;                             // the page
    QPushButton *Command1, *Command2, *Command3;  // print, save the page, save the song
    QCheckBox* Check1;  // the finder's settings instead of the guitarist preset

    const SongVoicings& voicings() const { return voicings_; }
    const QImage& page() const { return page_; }

    void Stampa();
    void SalvaPagina();
    void SalvaChordPro();

private:
    // The chords' positions searched and chosen again.
    void chooseAll();
    void showSong();
    void showPositions(int chord);
    void takePosition(int chord, int position);
    void drawPage();
    PageDrawing pageDrawing() const;
    PathSettings pathSettings() const;
    int pageCount() const;
    std::string proposedName(const char* extension) const;

    std::vector<QObject*> controls_;
    std::string path_;
    SongSheet sheet_;
    SongVoicings voicings_;
    std::map<int, int> held_;  // the chords whose position the user took
    QImage page_;
    bool filling_ = false;  // the lists are being filled: their selection is not the user's
    bool stop_ = false;
};

}  // namespace velmo
