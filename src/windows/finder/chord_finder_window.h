// The chord-position finder window: it receives a chord or scale from the
// main window, searches its positions on the neck, shows them as text
// diagrams, list entries and pictures, and keeps them in two lists, the
// temporary archive (List1) and the archive (List2).
#pragma once

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <string>

#include "finder/chords/chord_archive.h"
#include "finder/chords/chord_picture.h"
#include "finder/chords/chord_search.h"
#include "finder/chords/limit_prompts.h"
#include "finder/chords/search_settings.h"
#include "finder/connection/chord_connection.h"
#include "finder/connection/progressions.h"
#include "finder/connection/smoothest_path.h"
#include "finder/pages/graphics_options.h"
#include "finder/scales/scale_picture.h"
#include "finder/scales/scale_prompts.h"
#include "finder/scales/scale_settings.h"
#include "finder/scales/sequence_exercise.h"
#include "finder/songs/mapping_output.h"
#include "finder/songs/melody_settings.h"
#include "finder/songs/song_options.h"
#include "midi/practice_playback.h"
#include "platform/command_label.h"
#include "platform/readable_text.h"
#include "windows/finder/chord_picture_view.h"
#include "windows/shared/menu_tree.h"
#include "windows/shared/program_window.h"

class QMdiSubWindow;

namespace velmo {

// The finder's long work lets events run on the clock's time budget, ends at
// the Stop button and moves the progress bar.
class FinderRun : public RunControl {
public:
    FinderRun(Clock& clock, const bool& stop, std::function<void(double)> progress)
        : budget_(clock, stop), progress_(std::move(progress)) {}
    bool keepGoing() override { return budget_.keepGoing(); }
    void reportProgress(double fraction) override { progress_(fraction); }

private:
    BudgetedRun budget_;
    std::function<void(double)> progress_;
};

class ChordFinderWindow : public ProgramWindow,
                          public FinderLink,
                          private SearchEvents,
                          private ConnectionEvents,
                          private ProgressionEvents,
                          private MappingEvents {
    Q_OBJECT
public:
    // The form name: the section of its texts in the settings file.
    static constexpr const char* kFormName = "Form3";
    explicit ChordFinderWindow(const WindowContext& context);
    // The size the window opens at: room for its lists' longest entries.
    static QSize designSize();

    std::vector<QObject*> controls() const override { return controls_; }
    std::vector<QAction*> menuBarActions() const override { return menus_.barActions(); }
    QSize sizeHint() const override;

    // Window load: translation, size and place, defaults, the archive.
    bool load();
    // Window unload: the archive is saved.
    void unload();

    // Controls, by their names.
    QPushButton *Command1, *Command2, *Command3;
    QLineEdit *Text3, *Text2;
    QLabel *accordodo, *Label1, *testo, *NumElementiInLista;
    QPlainTextEdit* Text1;
    ReadableText* Text1Size;  // Text1's font: fixed pitch, readable, zoomed by the user
    QListWidget *List1, *List2;
    ChordPictureView* Picture2;
    QFrame* Picture1;
    CommandLabel* Label3;  // the toolbar's command channel
    QLabel* Label2;        // the entry last drawn
    QLabel* BusyCaption;   // hidden: the window's caption while it searches

    QMenu* menu(const QString& name) const { return menus_.menu(name); }
    QAction* item(const QString& name) const { return menus_.item(name); }
    QAction* element(const QString& name, int index) const { return menus_.element(name, index); }

    // The search settings and check marks of the menus and the options dialog.
    SearchSettings settings;
    // The melody-to-tablature settings of the song menus and the song options
    // dialog (the string filter is the search's).
    MelodySettings melody;
    // The scale search's settings and check marks, and the sequence exercise's.
    ScaleSettings scaleSettings;
    ExerciseSettings exercise;
    // The notes of the last scale search, which the exercise reads.
    std::vector<PositionNote> PositionNotes;
    // The settings of the Funzioni menu: the connection, the progressions, the path.
    ConnectionSettings connection;
    ProgressionSettings progression;
    PathSettings path;
    // The two lists as the engines see them; the list boxes show them.
    FinderLists lists;
    // The frets of the chord entry last drawn, per string (-1 muted).
    std::array<int, kMaxStrings> ChordFrets{};

    // What the other windows ask of the finder.
    void receiveObject(const std::string& title, const std::string& formula) override;
    void restore() override;
    void activate() override;
    void minimise() override;
    bool searching() const override;
    void sendCommand(int code) override;
    DiagramSource diagramSource() const override;
    SearchSettings searchSettings() const override { return settings; }
    PathSettings pathSettings() const override { return path; }
    void openSongFile(const std::string& path) override;
    // Places the window at `topLeft` of the frame's area for good: beside the
    // main window it never needs to move out of its way.
    void placeBeside(QPoint topLeft);

    // The commands behind the buttons, menus and the command channel.
    void RunToolbarCommand(int code);
    void StartSearch();
    void StopSearch();
    void EditSearchOptions();
    void CalcolaScale();
    void Elaboratab();
    void ShowFretboardMap();
    void drawEntry(const std::string& entry);
    void showArchive();
    void showTemporaryArchive();
    void onActivated();
    void onDeactivated();
    // The graphics options, then the diagram window (DisegnaGrafici).
    void drawDiagrams();
    // The graphics options alone, taken whichever button closes them (the
    // right button on Picture2).
    void editGraphicsOptions();
    // A ChordPro song chosen with the file dialog, in the song sheet window.
    void openChordProSong();
    // The Funzioni menu's commands on stored positions (chord_finder_functions.cpp).
    void ElaboraAccordi();
    void ConnectChords();
    void ConnectStoredChords();
    void BuildProgressions();
    void PercorsoMinimo();
    // The Chitarrista menu's preset (chord_finder_functions.cpp).
    void applyGuitaristChoice();
    // The settings file's key of the order by playability, remembered between runs.
    static constexpr const char* kPlayabilityOrderKey = "OrdinePerGiocabilita";

    // The song commands (chord_finder_songs.cpp).
    void ElaboraOggettoAttuale();
    void OpenMus();
    void ClipboardMus();
    void MidiMus();
    void Mus2Tab();
    // The best way of the song (TrasformaMusInTabOttimale).
    void mus2TabBest();
    void AttivaInterfacciaMus();
    void EditaMus();
    void SuonaMus();
    // The tablature shown last as MusicXML, the song as a MIDI file.
    void exportMusicXml();
    void exportMidi();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMdiSubWindow* child() const;
    void placeAtTop(int twips);
    void buildControls();
    // The lists, the picture and the text area fill what the fixed column leaves.
    void layoutControls();
    void connectControls();
    void showPopup(QMenu* popup);
    bool mousePressed(QObject* watched, const QMouseEvent& mouse);

    // The menus (chord_finder_menus.cpp).
    void buildMenus();
    void buildAccorMenu();
    void buildFunctionMenus();
    void connectMenus();
    void writeValueCaptions();
    void showSearchSettings();
    void clickLimitItem(LimitItem limit);
    void setMarkerStyle(MarkerStyle chosen);
    MarkerStyle markerStyle() const;

    // The search (chord_finder_search.cpp).
    // Runs a search from the key selected in the main window.
    void runSearch(const std::function<void(ChordSearch&, int firstKey)>& search);
    void showProgress(double fraction);
    void keyStarted(int key, const std::string& caption) override;
    void resultsChanged() override;
    void resultsReordered() override;
    void countersShown(const std::string& counters) override;
    void storedChordStarted(const std::string& formula, const std::string& caption) override;
    void keyFinished(const std::string& counters) override;
    // The list and Text1 show what the search found so far.
    void showResults();
    // Shows what text1_ gained since it was last shown (all of it after it shrank).
    void showText1Growth();
    void forgetShrunkText1();
    int capoFret() const;
    // Other long work (the Funzioni menu's commands), with Stop shown and the
    // events running on a time budget as during a search.
    void runWork(const std::function<void(RunControl&)>& work);

    // The Funzioni menu's commands (chord_finder_functions.cpp).
    void buildPathMenu();
    void connectFunctionMenus();
    void showFunctionSettings();
    void rememberOrder();
    // An input box; no answer (Cancel, or nothing typed) keeps the value.
    std::optional<std::string> askValue(const InputPrompt& asked);
    // A connection from the selected entries of the current list.
    void runConnection(const std::function<bool(ChordConnection&, int key)>& connectWith);
    std::vector<std::string> selectedEntries() const;
    void tonalitySelected(int key) override;
    void chordShown(const std::string& caption, const std::string& formula) override;
    void entryShown(const std::string& entry) override;
    void textAppended(const std::string& text) override;
    void textEmptied() override;
    void textReplaced(const std::string& text) override;
    void countShown(int count) override;
    void message(const std::string& text) override;

    // The songs (chord_finder_songs.cpp).
    void connectSongCommands();
    void loadSong(Song song, std::string melodyLine);
    void runMapping(bool best);
    void showSongSettings();
    void askMelodySetting(MelodyItem item);
    void askSongPlayback(int MidiOutput::*value, const char* prompt);
    void statusShown(const std::string& caption) override;
    void appendResultText(const std::string& text) override;
    void progressNoteShown(int noteIndex) override;
    void messageShown(const std::string& message) override;
    // Opens the chosen device for a song, with the chosen instrument; the
    // session says when it cannot.
    bool openSongOutput(SoundSession& session);
    // Practice playback (chord_finder_practice.cpp).
    void playPractice();
    // Where the tablature shown in Text1 has the columns of the shown way's
    // notes; empty when Text1 does not show that way.
    struct PlayingMarks {
        int firstLine = 0;
        int firstNote = 0;
        std::vector<WayColumn> columns;
    };
    PlayingMarks playingMarks() const;
    void showPlayingPosition(const PlayingPosition& at, const PlayingMarks& marks);
    void clearPlayingPosition();
    // The scale search, its picture and the exercise (chord_finder_scales.cpp).
    void connectScaleMenus();
    void showScaleSettings();
    void clickScaleValue(ScaleValueItem value);
    void clickExerciseValue(ExerciseItem value);
    ScalePicture scalePictureOf(const std::string& entry) const;
    // A scale picture as the picture box paints it.
    static ChordPicture shownPicture(const ScalePicture& picture);
    void drawScaleEntry(const std::string& entry);
    void playScalePosition(const ScalePicture& picture, bool copy);

    // The lists and archives (chord_finder_archive.cpp).
    void connectListCommands();
    void showList(bool archive);
    void refreshLists();
    void showCount();
    PositionList& listOf(QListWidget* list);
    QListWidget* currentListBox() const;
    std::vector<int> selectedRows(QListWidget* list) const;
    void editEntry();
    void copyEntryToArchive(int row);
    void editArchiveEntry(int row);
    void deleteSelected(QListWidget* list);
    void switchArchive();
    void saveListAs();
    bool saveArchive();
    void report(const Outcome& result);
    void drawSelected(QListWidget* list);
    void playSelected(bool copy);

    // The position display (chord_finder_display.cpp).
    void showText1();
    GraphicsChoice graphicsChoice() const;
    void applyGraphicsChoice(const GraphicsChoice& choice);
    DiagramStyle diagramStyle() const;
    void askDiagramsPerPage();
    ChordPicture pictureOf(const std::string& entry) const;
    PictureShape playabilityShape(const std::string& entry) const;
    void playPosition(const ChordPicture& picture, bool copy);

    MainWindowLink& mainWindow() const { return *windows().mainWindow(); }
    std::vector<QObject*> controls_;
    MenuTree menus_;
    std::string text1_;  // the text diagrams as the search writes them
    std::size_t text1Shown_ = 0;
    ChordSearch* running_ = nullptr;
    bool resultsPending_ = false;  // the search found more than is shown
    std::size_t capoMarked_ = 0;   // List1's entries before it have their capo note
    bool working_ = false;         // runWork is running
    bool mapping_ = false;
    // The way of the tablature shown last, with the song and instrument it
    // was found for, for the MusicXML export.
    struct ShownWay {
        Song song;
        Instrument instrument;
        Way way;
    };
    std::optional<ShownWay> wayShown_;
    bool stopRequested_ = false;
    // The archive named by the current archive path could not be read: it is
    // never replaced by the (then partial) archive list.
    bool archiveUnread_ = false;
    // Diagrams per page of the diagram window (PerPage).
    int diagramsPerPage_ = 417;
    bool playRequested_ = false;
    bool copyRequested_ = false;
    bool besideMainWindow_ = false;
    QString idleCaption_;
    // Text1 covers the lists (wide) or stands beside them (narrow).
    bool text1Wide_ = true;
};

}  // namespace velmo
