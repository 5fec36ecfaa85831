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

#include "finder/chord_archive.h"
#include "finder/chord_picture.h"
#include "finder/chord_search.h"
#include "finder/limit_prompts.h"
#include "finder/search_settings.h"
#include "platform/command_label.h"
#include "windows/chord_picture_view.h"
#include "windows/menu_tree.h"
#include "windows/program_window.h"

class QMdiSubWindow;

namespace velmo {

class Form3 : public ProgramWindow, public FinderLink, private SearchEvents {
    Q_OBJECT
public:
    explicit Form3(const WindowContext& context);
    // The size the window opens at: room for its lists' longest entries.
    static QSize DesignSize();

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
    // Places the window at `topLeft` of the frame's area for good: beside the
    // main window it never needs to move out of its way.
    void placeBeside(QPoint topLeft);

    // The commands behind the buttons, menus and the command channel.
    void RunToolbarCommand(int code);
    void StartSearch();
    void StopSearch();
    void EditSearchOptions();
    void ShowFretboardMap();
    void drawEntry(const std::string& entry);
    void showArchive();
    void showTemporaryArchive();
    void onActivated();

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

    // The menus (acco_menus.cpp).
    void buildMenus();
    void buildAccorMenu();
    void buildFunctionMenus();
    void connectMenus();
    void writeValueCaptions();
    void showSearchSettings();
    void clickLimitItem(LimitItem limit);
    void chooseMarkerStyle(QAction* chosen);
    MarkerStyle markerStyle() const;

    // The search (acco_search.cpp).
    // Runs a search from the key selected in the main window.
    void runSearch(const std::function<void(ChordSearch&, int firstKey)>& search);
    void showProgress(double fraction);
    void keyStarted(int key, const std::string& caption) override;
    void resultsChanged() override;
    void countersShown(const std::string& counters) override;
    void storedChordStarted(const std::string& formula, const std::string& caption) override;
    void keyFinished(const std::string& counters) override;

    // The lists and archives (acco_archive.cpp).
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
    void report(const FileResult& result);
    void drawSelected(QListWidget* list);
    void playSelected(bool copy);

    // The position display (acco_display.cpp).
    void showText1();
    ChordPicture pictureOf(const std::string& entry) const;
    void playPosition(const ChordPicture& picture, bool copy);

    MainWindowLink& mainWindow() const { return *windows().mainWindow(); }
    std::vector<QObject*> controls_;
    MenuTree menus_;
    std::string text1_;  // the text diagrams as the search writes them
    std::size_t text1Shown_ = 0;
    ChordSearch* running_ = nullptr;
    bool stopRequested_ = false;
    // The archive named by the current archive path could not be read: it is
    // never replaced by the (then partial) archive list.
    bool archiveUnread_ = false;
    bool playRequested_ = false;
    bool copyRequested_ = false;
    bool besideMainWindow_ = false;
    QString idleCaption_;
    // Text1 covers the lists (wide) or stands beside them (narrow).
    bool text1Wide_ = true;
};

}  // namespace velmo
