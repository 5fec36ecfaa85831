// The finder's song commands: loading the current song (the melody line, a
// song file, the clipboard, a MIDI track), mapping it onto the strings (the
// search that prunes and the best way), the song options dialog, playing
// the song, its external editor, and the exports of what was mapped.
#include <QClipboard>
#include <QGuiApplication>

#include "base/file_io.h"
#include "base/text.h"
#include "core/object_notes.h"
#include "finder/chords/capo.h"
#include "finder/songs/best_way.h"
#include "finder/songs/melody_mapping.h"
#include "finder/songs/way_score.h"
#include "midi/song_midi.h"
#include "midi/song_player.h"
#include "platform/musicxml_writer.h"
#include "platform/qt_text.h"
#include "platform/twips.h"
#include "windows/finder/chord_finder_window.h"
#include "windows/shared/escape_stops.h"

namespace velmo {

namespace {

constexpr int kProgressBarTwips = 1815;  // the bar's length at 100 %
constexpr int kMappingFontSize = 7;
// The melody line keeps the first 60000 characters of an imported song.
constexpr std::size_t kMelodyLineOfImport = 60000;
// The key of the settings file's section "Settings" naming the song editor.
constexpr const char* kSongEditorKey = "SongEditor";

// The \xE8 escape swallows as many hex digits as follow it; the space after it is what ends it, so
// keep a non-hex character there.
constexpr const char* kMessageNoEditor = "L'editor dei file mus non \xE8 stato trovato!";
constexpr const char* kMessageNoSongInClipboard =
    "Gli appunti non contengono un brano: il brano in memoria non cambia.";
constexpr const char* kMessageImportCancelled =
    "Nessuna traccia importata: il brano in memoria non cambia.";
constexpr const char* kMessageNothingMapped =
    "Nessuna intavolatura da esportare: trasforma prima il brano in intavolatura.";

// Pairs the name of a menu action with the melody setting that a click on it asks for.
struct MelodyMenuItem {
    const char* name;
    MelodyItem item;
};
// connectSongCommands gives each row a click handler through item(name), so a name must match an
// action that buildMenus has made.
const MelodyMenuItem kMelodyItems[] = {
    {"DifficoltaMassimaMus", MelodyItem::DifficoltaMassimaMus},
    {"FattoreDifficoltaSpostamentiOriz", MelodyItem::FattoreDifficoltaSpostamentiOriz},
    {"FattoreDifficoltaSpostamentiVert", MelodyItem::FattoreDifficoltaSpostamentiVert},
    {"FattDiffVertUnaCorda", MelodyItem::FattDiffVertUnaCorda},
    {"PosizioneCapotastoMus", MelodyItem::PosizioneCapotastoMus},
    {"TastiPerPosizioneMus", MelodyItem::TastiPerPosizioneMus},
    {"TastiPerAccordo", MelodyItem::TastiPerAccordo},
    {"TrasposizioneMus", MelodyItem::TrasposizioneMus},
    {"NumNotaInizioMus", MelodyItem::NumNotaInizioMus},
    {"NumeroNoteEsaminateMus", MelodyItem::NumeroNoteEsaminateMus},
};

// The check marks of the song menus: Aperte and SalvaSuFileMus toggle, the
// arpeggio and tapping items only show the dialog's choice.
struct MelodyCheck {
    const char* name;
    bool MelodySettings::*mark;
    // With false, a click stores nothing in melody: showSongSettings then sets the mark back to
    // what the field holds.
    bool toggles;
};
const MelodyCheck kMelodyChecks[] = {
    {"Aperte", &MelodySettings::Aperte, true},
    {"ComeArpeggio", &MelodySettings::ComeArpeggio, false},
    {"ComeTapping", &MelodySettings::ComeTapping, false},
    {"SalvaSuFileMus", &MelodySettings::SalvaSuFileMus, true},
};

}  // namespace

// Binds the song menu actions to their methods. It looks the actions up by name, so the
// constructor calls it after buildMenus.
void ChordFinderWindow::connectSongCommands() {
    auto on = [this](const QString& name, auto handler) {
        connect(item(name), &QAction::triggered, this, handler);
    };
    on("ElaboraOggettoAttuale", [this] { ElaboraOggettoAttuale(); });
    on("OpenMus", [this] { OpenMus(); });
    on("ClipboardMus", [this] { ClipboardMus(); });
    on("MidiMus", [this] { MidiMus(); });
    on("Mus2Tab", [this] { Mus2Tab(); });
    on("TrasformaMusInTabOttimale", [this] { mus2TabBest(); });
    on("AttivaInterfacciaMus", [this] { AttivaInterfacciaMus(); });
    on("EditaMus", [this] { EditaMus(); });
    on("SuonaMus", [this] { SuonaMus(); });
    on("EsportaMusicXml", [this] { exportMusicXml(); });
    on("EsportaMidiMus", [this] { exportMidi(); });
    // The pointer to member tells askSongPlayback which integer of the MIDI output to offer as
    // default and to overwrite, so tempo and transposition share one routine.
    on("VelocitàMus",
       [this] { askSongPlayback(&MidiOutput::songTempo, "Quarti per minuto file MUS"); });
    on("TrasponiMusmnu",
       [this] { askSongPlayback(&MidiOutput::songNoteOffset, "Di quanti semitoni traspongo ?"); });
    for (const MelodyMenuItem& entry : kMelodyItems)
        on(entry.name, [this, item = entry.item] { askMelodySetting(item); });
    // The handler captures its table row by copy. For a checkable action the mark has already
    // changed when triggered arrives, hence the call that redraws the marks from melody in both
    // cases.
    for (const MelodyCheck& check : kMelodyChecks) {
        on(check.name, [this, check](bool checked) {
            if (check.toggles)
                melody.*check.mark = checked;
            showSongSettings();
        });
    }
    // The song playback's transposition at window load.
    midiOutput().songNoteOffset = -12;
}

// Brings the marks and the two value captions in line with melody and the MIDI output. setChecked
// does not emit triggered, so the handlers bound in connectSongCommands are not run again from
// here.
void ChordFinderWindow::showSongSettings() {
    for (const MelodyCheck& check : kMelodyChecks)
        item(check.name)->setChecked(melody.*check.mark);
    menus_.setValueCaption("VelocitàMus", "VelocitàMus", midiOutput().songTempo);
    menus_.setValueCaption("TrasponiMusmnu", "Trasposizione", midiOutput().songNoteOffset);
}

// A cancelled (or empty) answer keeps the value, as the prompts cannot tell them apart.
void ChordFinderWindow::askMelodySetting(MelodyItem asked) {
    InputPrompt prompt = MelodyItemPrompt(melody, asked);
    std::string answer =
        services().prompts.input(prompt.prompt, prompt.title, prompt.defaultAnswer);
    ApplyMelodyAnswer(melody, asked, answer.empty() ? std::nullopt : std::optional(answer));
    // Written after each answer, whichever setting was asked, because nothing here tests for the
    // capo item. load() reads the value back.
    WriteCapoSetting(services().settings, melody.CapoFret);
}

// Offers the current number as the default answer. An empty answer leaves it alone; another one is
// converted by SongPlaybackValue before it is stored.
void ChordFinderWindow::askSongPlayback(int MidiOutput::*value, const char* prompt) {
    MidiOutput& output = midiOutput();
    std::string answer = services().prompts.input(prompt, "", std::to_string(output.*value));
    if (!answer.empty())
        output.*value = SongPlaybackValue(answer);
    showSongSettings();
}

// The common end of the loading commands: replaces the melody line and the song together. Both
// parameters are taken by value, so a caller may pass state().melodyLine itself and still have it
// assigned back without trouble.
void ChordFinderWindow::loadSong(Song song, std::string melodyLine) {
    if (song.cut)
        services().prompts.message(kMessageSongCut);
    state().melodyLine = std::move(melodyLine);
    state().song = std::move(song);
    // Counted on state().song because the parameter has been moved from by now. A new song thus
    // resets the number of notes to examine to its full length: with 40 notes it becomes 40,
    // whatever was typed for the song before.
    melody.NotesExamined = state().song.SongNoteCount();
    if (SongOptionsLink* dialog = windows().songOptions())
        dialog->showSong(NoteListEntries(state().song), melody.NotesExamined);
}

// Parses the melody line again and loads the result, leaving the line's text as it is.
void ChordFinderWindow::ElaboraOggettoAttuale() {
    loadSong(ParseSong(state().melodyLine), state().melodyLine);
}

void ChordFinderWindow::OpenMus() {
    FileRequest request;
    request.mode = FileDialogMode::Open;
    request.pattern = "*.mus";
    std::string file = services().prompts.chooseFile(request);
    if (!file.empty())
        openSongFile(file);
}

// Reads the whole file before anything changes, so an unreadable file brings a message and leaves
// the current song and melody line in place. The file is noted as opened after its song has been
// loaded.
void ChordFinderWindow::openSongFile(const std::string& file) {
    FileRead read = ReadWholeFile(file);
    if (!read.ok()) {
        services().prompts.message(CannotReadMessage(file, read.outcome.message));
        return;
    }
    LoadedSongFile loaded = LoadSongFile(read.bytes);
    loadSong(std::move(loaded.song), std::move(loaded.melodyLine));
    windows().noteSongFileOpened(file);
}

// Parses the clipboard text first and gives up when it yields no note, so that text copied for
// another purpose does not replace the song. The accepted text becomes the melody line uncut.
void ChordFinderWindow::ClipboardMus() {
    std::string text = FromQt(QGuiApplication::clipboard()->text());
    Song song = ParseSong(text);
    if (song.SongNoteCount() == 0) {
        services().prompts.message(kMessageNoSongInClipboard);
        return;
    }
    loadSong(std::move(song), text);
}

void ChordFinderWindow::MidiMus() {
    if (!windows().runImportMidi()) {
        services().prompts.message(kMessageImportCancelled);
        return;
    }
    const std::string& imported = state().midiImport.importedSong;
    // The song is parsed from the whole import while the melody line takes the front part: an
    // import of 70000 characters is parsed in full and leaves 60000 in the line. Shorter imports
    // are kept whole, since substr stops at the end. SuonaMus and EditaMus work from the line, the
    // exports from a song.
    loadSong(ParseSong(imported), imported.substr(0, kMelodyLineOfImport));
}

void ChordFinderWindow::Mus2Tab() {
    runMapping(false);
}

void ChordFinderWindow::mus2TabBest() {
    runMapping(true);
}

// The search works on copies: the song, the instrument and the settings may
// change while it lets events run.
void ChordFinderWindow::runMapping(bool best) {
    // Events run during a mapping, so a menu click can arrive here again before the first call has
    // returned; mapping_ makes searching() turn it away.
    if (searching())
        return;
    stopRequested_ = false;
    Label1->setText("");
    List1->hide();
    List2->hide();
    // Lets Text1 spread over the place of the lists hidden above. It stays wide after the mapping,
    // until a right click on it sets the flag back in mousePressed.
    text1Wide_ = true;
    layoutControls();
    showText1();
    // The emptied text has to be shown at once: showText1Growth clears the box when text1_ is
    // shorter than what is on show. Otherwise new text that outgrew the old would be taken for its
    // continuation.
    text1_.clear();
    showText1Growth();
    Command2->show();
    Text1Size->askSize(kMappingFontSize);

    // Song and instrument are copied into the record that will also hold the way, so
    // exportMusicXml later builds its score from the three that belong together, even if another
    // song has been loaded since.
    ShownWay shown{state().song, state().instrument, {}};
    MelodySettings used = melody;
    std::string filter = settings.StringFilter;
    MappingInput input{shown.song, shown.instrument, used, filter,
                       services().programFolder / kResultFileName};
    // Sets the bar's length alone: a fraction of 0.5 gives int(907.5), that is 907 twips. The text
    // on the bar comes from progressNoteShown, not from a percentage as in showProgress.
    FinderRun run(services().clock, stopRequested_, [this](double fraction) {
        Command3->resize(TwipsToPixels(int(kProgressBarTwips * fraction)), Command3->height());
    });
    mapping_ = true;
    // Escape does the same as the Stop button: StopSearch sets stopRequested_, the flag handed to
    // run above. It was cleared at the start so that an earlier stop does not end this mapping.
    EscapeStops escape(this, [this] { StopSearch(); });
    // The two mappings return different results: the best one has a single way, the pruning one
    // may write several and its first is kept. Either can come back empty.
    std::optional<Way> way =
        best ? MapMelodyBest(input, *this, run).way : MapMelody(input, *this, run).firstWrittenWay;
    mapping_ = false;
    // The record moves to wayShown_ once the mapping is over, because input was built from its
    // song and instrument. With no way found the previous record is dropped too, and
    // exportMusicXml then reports that nothing is mapped.
    if (way) {
        shown.way = std::move(*way);
        wayShown_ = std::move(shown);
    } else {
        wayShown_.reset();
    }
    stopRequested_ = false;
    Command2->hide();
}

void ChordFinderWindow::statusShown(const std::string& caption) {
    Label1->setText(ToQt(caption));
}

// text1_ holds the full text and showText1Growth inserts the part the box lacks, so text must be
// added to text1_ and not to the box directly.
void ChordFinderWindow::appendResultText(const std::string& text) {
    text1_ += text;
    showText1Growth();
}

// Command3 serves as the progress bar, so the note's index appears as its caption while runMapping
// sets its width.
void ChordFinderWindow::progressNoteShown(int noteIndex) {
    Command3->setText(QString::number(noteIndex));
}

void ChordFinderWindow::messageShown(const std::string& message) {
    services().prompts.message(message);
}

// Opens the song options on a form filled from the current settings and, unless cancelled, takes
// the answers over and starts a mapping. It refuses while a search or mapping is running.
void ChordFinderWindow::AttivaInterfacciaMus() {
    if (searching())
        return;
    MidiOutput& output = midiOutput();
    SongPlayback playback{output.songTempo, output.songNoteOffset};
    SongOptionsForm form =
        OpenSongOptions(melody, settings.StringFilter, playback, state().instrument.lastString);
    SongOptionsForm back = windows().runSongOptionsDialog(form, NoteListEntries(state().song));
    // The tempo and the transposition typed took effect at once, even after Cancel.
    showSongSettings();
    if (back.choice == SongOptionsChoice::Cancel)
        return;
    // playback is a local copy taken before the dialog. It is passed in here with the settings and
    // has to be copied back to the MIDI output below for its values to count.
    CloseSongOptions(back, melody, settings.StringFilter, playback);
    WriteCapoSetting(services().settings, melody.CapoFret);
    output.songTempo = playback.SongTempo;
    output.songNoteOffset = playback.SongNoteOffset;
    showSongSettings();
    showSearchSettings();
    // A choice other than Cancel ends in a mapping: BestTab runs the best way, the rest the
    // pruning search.
    runMapping(back.choice == SongOptionsChoice::BestTab);
}

// The song is written to temp.mus and handed to the song editor the
// settings file names, as one argument; with none named, to the desktop's
// application for the file.
void ChordFinderWindow::EditaMus() {
    std::string problem = WriteMelodyFile(services().programFolder, state().melodyLine);
    if (!problem.empty()) {
        services().prompts.message(problem);
        return;
    }
    // An absolute path, because the editor is a separate program and may resolve a relative one
    // against another folder.
    std::filesystem::path file =
        std::filesystem::absolute(services().programFolder / kMelodyFileName);
    // Trimmed so that an entry of blanks counts as no editor named.
    std::string editor = Trim(services().settings.read("Settings", kSongEditorKey));
    ExternalPrograms& programs = services().programs;
    bool started = editor.empty() ? programs.openWithDefaultApplication(file)
                                  : programs.startDetached(editor, {file});
    if (!started)
        services().prompts.message(kMessageNoEditor);
}

// Opens the chosen device and reports the outcome to the session whether it worked or not. The
// instrument is set after opening. On true the caller has to close the output, as SuonaMus does;
// on false there is nothing to close.
bool ChordFinderWindow::openSongOutput(SoundSession& session) {
    MidiOutput& output = midiOutput();
    const SoundSettings& sound = state().sound;
    bool opened = OpenMidiOutput(output, sound.deviceId());
    session.played(opened);
    if (opened)
        SetInstrument(output, 0, 0, sound.selectedInstrument);
    return opened;
}

// The sound switch is not consulted: the song plays on the chosen device.
void ChordFinderWindow::SuonaMus() {
    // With practice settings active playPractice takes over completely, and the output is not
    // opened here.
    if (state().practice.practising()) {
        playPractice();
        return;
    }
    SoundSession session = soundSession();
    if (!openSongOutput(session))
        return;
    MidiOutput& output = midiOutput();
    // Events run while it plays and may give the program a new melody: the
    // song sounds as it was when Play was pressed.
    const std::string song = state().melodyLine;
    PlaySong(output, services().clock, song, false,
             [this](const std::string& message) { services().prompts.message(message); });
    // Sounding notes can be ended while the device is still open, so silence comes before closing.
    SilenceAll(output);
    CloseMidiOutput(output);
    showSongSettings();
}

// Exports the way kept by the last mapping with its own song and instrument, not the song loaded
// now. A cancelled file dialog gives an empty name and ends the command without a message.
void ChordFinderWindow::exportMusicXml() {
    if (!wayShown_) {
        services().prompts.message(kMessageNothingMapped);
        return;
    }
    FileRequest request;
    request.mode = FileDialogMode::Save;
    request.pattern = "*.musicxml";
    request.fileName = "tab.musicxml";
    std::string file = services().prompts.chooseFile(request);
    if (file.empty())
        return;
    const ShownWay& shown = *wayShown_;
    std::string problem =
        SaveMusicXml(BuildTabScore(shown.song, shown.way, shown.instrument), file);
    if (!problem.empty())
        services().prompts.message(problem);
}

// With practice settings the file holds the practice (count-in, passes,
// a metronome track), after the same checks as playing it.
void ChordFinderWindow::exportMidi() {
    const PracticeSettings& practice = state().practice;
    if (practice.practising()) {
        // Checked before the file dialog, so that the user hears of unusable practice settings
        // before choosing a name.
        std::string problem = PracticeProblem(practice, ReadSongTimeline(state().song.text));
        if (!problem.empty()) {
            services().prompts.message(problem);
            return;
        }
    }
    FileRequest request;
    request.mode = FileDialogMode::Save;
    request.pattern = "*.mid";
    request.fileName = "song.mid";
    std::string file = services().prompts.chooseFile(request);
    if (file.empty())
        return;
    // The song's text and the playback tempo go into the file; songNoteOffset is not passed on.
    // The practice settings are handed over even when inactive, so the choice between plain song
    // and practice is made in SongMidiFile.
    std::string bytes = SongMidiFile(state().song.text, midiOutput().songTempo, practice);
    Outcome saved = ReplaceFileContents(file, bytes);
    if (!saved.ok())
        services().prompts.message(saved.message);
}

}  // namespace velmo
