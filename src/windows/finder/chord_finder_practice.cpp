// Practising the song in the finder: it plays by the practice settings (speed,
// count-in, metronome, loop), Label1 says the bar and the pass being played
// and, when asked, the tablature shown in Text1 marks the column of the note
// being played.
#include <QTextBlock>

#include "midi/song_player.h"
#include "platform/qt_text.h"
#include "windows/finder/chord_finder_window.h"

namespace velmo {

namespace {

const QColor kPlayingColumnColour(255, 224, 96);

}  // namespace

void ChordFinderWindow::playPractice() {
    const PracticeSettings& practice = state().practice;
    SongTimeline song = ReadSongTimeline(state().melodyLine);
    std::string problem = PracticeProblem(practice, song);
    if (!problem.empty()) {
        services().prompts.message(problem);
        return;
    }
    SoundSession session = soundSession();
    if (!openSongOutput(session))
        return;
    MidiOutput& output = midiOutput();
    output.songSpeedPercent = practice.PracticeSpeed;
    PlayingMarks marks = practice.PracticeFollow ? playingMarks() : PlayingMarks{};
    int bars = song.barCount();
    PlayPractice(
        output, services().clock, BuildPracticePlan(song, practice, output.songNoteOffset),
        [&](const PlayingPosition& at) {
            Label1->setText(ToQt("Battuta " + std::to_string(at.bar) + "/" + std::to_string(bars) +
                                 " - giro " + std::to_string(at.pass)));
            showPlayingPosition(at, marks);
        });
    SilenceAll(output);
    CloseMidiOutput(output);
    clearPlayingPosition();
    showSongSettings();
}

// The shown way's block is found in Text1 as the mapping wrote it.
ChordFinderWindow::PlayingMarks ChordFinderWindow::playingMarks() const {
    if (!wayShown_)
        return {};
    const ShownWay& shown = *wayShown_;
    std::string block;
    PlayingMarks marks;
    AppendWayBlock(block, shown.way, shown.song, shown.instrument.lastString, &marks.columns);
    std::size_t at = text1_.find(block);
    if (at == std::string::npos)
        return {};
    marks.firstLine = int(std::count(text1_.begin(), text1_.begin() + std::ptrdiff_t(at), '\n'));
    marks.firstNote = shown.way.firstNote;
    return marks;
}

void ChordFinderWindow::showPlayingPosition(const PlayingPosition& at, const PlayingMarks& marks) {
    int n = at.firstNote - marks.firstNote;
    if (marks.columns.empty() || at.firstNote < 0 || n < 0 || n >= int(marks.columns.size()))
        return;
    const WayColumn& column = marks.columns[std::size_t(n)];
    QTextDocument* document = Text1->document();
    QList<QTextEdit::ExtraSelection> marked;
    for (int line = 0; line < column.lines; ++line) {
        QTextBlock block = document->findBlockByNumber(marks.firstLine + column.line + line);
        if (!block.isValid())
            return;
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(block);
        selection.cursor.setPosition(block.position() + int(column.column));
        selection.cursor.setPosition(block.position() + int(column.column) + 3,
                                     QTextCursor::KeepAnchor);
        selection.format.setBackground(kPlayingColumnColour);
        marked.push_back(selection);
    }
    Text1->setExtraSelections(marked);
    // The last line of the column first, then its header line: the whole
    // column in sight when the text area is tall enough for it.
    for (const QTextEdit::ExtraSelection* line : {&marked.back(), &marked.front()}) {
        QTextCursor visible = line->cursor;
        visible.clearSelection();
        Text1->setTextCursor(visible);
        Text1->ensureCursorVisible();
    }
}

void ChordFinderWindow::clearPlayingPosition() {
    Text1->setExtraSelections({});
}

}  // namespace velmo
