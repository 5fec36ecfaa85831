// The finder's searches: Start and Stop (of the chord search, or of the scale
// search when the notes per string are not 1), the options dialog that runs
// a search after OK, and what the window shows while a search runs.
#include <QClipboard>
#include <QGuiApplication>

#include "core/chord_symbol.h"
#include "finder/chords/capo.h"
#include "finder/chords/chord_options.h"
#include "finder/chords/playability_order.h"
#include "finder/chords/stored_chords.h"
#include "finder/scales/finder_search.h"
#include "platform/qt_text.h"
#include "platform/twips.h"
#include "windows/finder/chord_finder_window.h"
#include "windows/shared/escape_stops.h"

namespace velmo {

namespace {

constexpr int kProgressBarTwips = 1815;  // the bar's length at 100 %
constexpr double kText1FontSize = 8.25;

// Shows a list the search fills: new entries are appended, anything else
// (the list emptied or edited) shows it anew.
void ShowGrowingList(QListWidget* box, const PositionList& entries) {
    int shown = box->count();
    bool grown = shown <= int(entries.size()) &&
                 (shown == 0 || FromQt(box->item(shown - 1)->text()) == entries[shown - 1]);
    if (!grown) {
        box->clear();
        shown = 0;
    }
    for (int i = shown; i < int(entries.size()); ++i)
        box->addItem(ToQt(entries[i]));
}

}  // namespace

void ChordFinderWindow::StartSearch() {
    std::string caption = FromQt(accordodo->text());
    std::string formula = FromQt(Text2->text());
    runSearch(
        [&](ChordSearch& search, int firstKey) { search.StartSearch(caption, formula, firstKey); });
}

void ChordFinderWindow::StopSearch() {
    stopRequested_ = true;
    if (running_)
        running_->StopSearch();
}

void ChordFinderWindow::runSearch(const std::function<void(ChordSearch&, int)>& search) {
    if (running_)
        return;
    if (melody.CapoFret < 0 || melody.CapoFret > kMaxCapoFret) {
        services().prompts.message(kMessageCapoRange);
        return;
    }
    state().melodyLine.clear();
    stopRequested_ = false;
    Command2->show();
    Command1->setEnabled(false);
    showText1();
    Text1Size->askSize(kText1FontSize);
    showList(false);
    idleCaption_ = windowTitle();
    setWindowTitle(BusyCaption->text());
    mainWindow().showSearchBusy(true);
    int firstKey = mainWindow().selectedKey();
    EscapeStops escape(this, [this] { StopSearch(); });
    FinderRun run(services().clock, stopRequested_, [this](double f) { showProgress(f); });
    // Chord positions above a capo are searched on the neck it leaves.
    Instrument neck = NeckAboveCapo(state().instrument, capoFret());
    capoMarked_ = lists.temporaryArchive.size();
    PlayabilityOrder order(lists.temporaryArchive, neck, settings, this);
    FinderSearchRequest request;
    request.finderFormula = FromQt(Text2->text());
    request.mainFormula = mainWindow().objectFormula();
    request.chordFrets = ChordFrets;
    request.melodyFolder = services().programFolder;
    request.capoFret = capoFret();
    RunFinderSearch(state().instrument, settings, scaleSettings, request,
                    {lists.temporaryArchive, text1_, state().logs.analysis, state().logs.tablature,
                     state().melodyLine, PositionNotes, &order, this, ChordSuffix,
                     [this](const std::string& message) { services().prompts.message(message); }},
                    run, [&](ChordSearch& engine) {
                        running_ = &engine;
                        search(engine, firstKey);
                        if (resultsPending_)
                            showResults();
                        running_ = nullptr;
                    });
    Command2->hide();
    Command1->setEnabled(true);
    mainWindow().selectKey(firstKey);
    setWindowTitle(idleCaption_);
    mainWindow().showSearchBusy(false);
}

void ChordFinderWindow::runWork(const std::function<void(RunControl&)>& work) {
    if (searching())
        return;
    stopRequested_ = false;
    working_ = true;
    Command2->show();
    Command1->setEnabled(false);
    mainWindow().showSearchBusy(true);
    EscapeStops escape(this, [this] { StopSearch(); });
    FinderRun run(services().clock, stopRequested_, [this](double f) { showProgress(f); });
    work(run);
    Command2->hide();
    Command1->setEnabled(true);
    mainWindow().showSearchBusy(false);
    working_ = false;
}

void ChordFinderWindow::EditSearchOptions() {
    if (running_)
        return;
    std::string formula = FromQt(Text2->text());
    int lastString = state().instrument.lastString;
    DialogOutcome<ChordOptionsForm> outcome = windows().runChordOptionsDialog(
        OpenChordOptions(settings, formula, lastString), formula, lastString);
    CloseChordOptions(outcome.fields, settings, lastString);
    bool cancelled = outcome.cancelled;
    showSearchSettings();
    if (cancelled)
        return;
    std::string clipboard =
        settings.ImportaAccordi ? FromQt(QGuiApplication::clipboard()->text()) : std::string();
    std::string caption = FromQt(accordodo->text());
    runSearch([&](ChordSearch& search, int firstKey) {
        SearchAfterOptionsDialog(search, settings, caption, formula, firstKey, clipboard);
    });
}

void ChordFinderWindow::showProgress(double fraction) {
    int percent = int(fraction * 100 + 0.5);
    Command3->resize(TwipsToPixels(kProgressBarTwips * percent / 100), Command3->height());
    Command3->setText(QString::number(percent) + "%");
}

void ChordFinderWindow::keyStarted(int key, const std::string& caption) {
    mainWindow().selectKey(key);
    accordodo->setText(ToQt(caption));
}

void ChordFinderWindow::resultsReordered() {
    List1->clear();
    resultsChanged();
}

// The capo of the chord search (the song options' CapoFret); scale
// positions are searched on the open neck.
int ChordFinderWindow::capoFret() const {
    return settings.NotesPerString == 1 ? melody.CapoFret : 0;
}

// Entries found above a capo name their shape and the capo as they are listed.
// While a search runs, what it found is shown at the next event run: laid
// out for every position, the list and Text1 would take most of the search's
// time. What the search emptied is emptied at once, so that what it lists
// afterwards is never taken for growth.
void ChordFinderWindow::resultsChanged() {
    if (running_ && capoFret() > 0) {
        if (lists.temporaryArchive.size() < capoMarked_)
            capoMarked_ = 0;  // the search emptied the list first
        MarkCapoEntries(lists.temporaryArchive, capoMarked_, capoFret());
        capoMarked_ = lists.temporaryArchive.size();
    }
    if (!running_) {
        showResults();
        return;
    }
    if (lists.temporaryArchive.size() < std::size_t(List1->count()))
        List1->clear();
    forgetShrunkText1();
    if (!resultsPending_) {
        resultsPending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (resultsPending_)
                    showResults();
            },
            Qt::QueuedConnection);
    }
}

void ChordFinderWindow::showResults() {
    resultsPending_ = false;
    ShowGrowingList(List1, lists.temporaryArchive);
    showText1Growth();
    showCount();
}

void ChordFinderWindow::forgetShrunkText1() {
    if (text1_.size() < text1Shown_) {
        Text1->clear();
        text1Shown_ = 0;
    }
}

// Text1 shows text1_: what was added to it since, or all of it anew when it
// was emptied.
void ChordFinderWindow::showText1Growth() {
    forgetShrunkText1();
    QTextCursor end = Text1->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(ToQtLines(std::string_view(text1_).substr(text1Shown_)));
    text1Shown_ = text1_.size();
}

void ChordFinderWindow::countersShown(const std::string& counters) {
    Label1->setText(ToQt(counters));
}

void ChordFinderWindow::storedChordStarted(const std::string& formula, const std::string& caption) {
    Text2->setText(ToQt(formula));
    accordodo->setText(ToQt(caption));
}

void ChordFinderWindow::keyFinished(const std::string& counters) {
    testo->setText(ToQt(counters));
}

}  // namespace velmo
