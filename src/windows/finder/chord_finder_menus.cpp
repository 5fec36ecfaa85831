// The finder's menu tree, its check marks (views of the search settings) and
// the captions that show values.
#include <algorithm>

#include "finder/chords/search_setting_names.h"
#include "platform/qt_text.h"
#include "windows/finder/chord_finder_window.h"
#include "windows/shared/recent_files_menu.h"

namespace velmo {

namespace {

using S = SearchSettings;

// Check marks that ask for their limit when they are turned on.
struct LimitCheckItem {
    // The key of the menu item, as given to addCheck in buildAccorMenu; a name without such an
    // item would break the lookups by item().
    const char* name;
    LimitItem limit;
    // A pointer to the member, so one loop can read any of these settings as settings.*mark.
    bool S::*mark;
};
// A setting listed here is left out of ToggleItems, so its click goes to clickLimitItem and not to
// the plain toggle. Adding or removing a row moves the setting from one behaviour to the other.
const LimitCheckItem kLimitItems[] = {
    {"ControllaDita", LimitItem::ControllaDita, &S::ControllaDita},
    {"FiltraCorde", LimitItem::FiltraCorde, &S::FiltraCorde},
    {"NumMinCorde", LimitItem::NumMinCorde, &S::NumMinCorde},
    {"NumMaxCordeDaPremere", LimitItem::NumMaxCordeDaPremere, &S::NumMaxCordeDaPremere},
    {"NumMacCorPremCons", LimitItem::NumMacCorPremCons, &S::NumMacCorPremCons},
};

// Check marks that only toggle their setting: every other check mark, each a
// menu item named after it.
struct CheckItem {
    QString name;
    bool S::*mark;
};
// Derives the list from the named search settings on the first call and keeps it for the program's
// life. A new yes or no setting is thus connected and shown without a line here, but a menu item
// with exactly its name must be made before connectMenus runs.
const std::vector<CheckItem>& ToggleItems() {
    static const std::vector<CheckItem> items = [] {
        std::vector<CheckItem> list;
        for (const NamedSetting& setting : NamedSearchSettings()) {
            // get_if gives null for a setting of another type, such as a number, which has no
            // check mark to toggle.
            auto* mark = std::get_if<bool S::*>(&setting.member);
            if (!mark)
                continue;
            // The comparison is by member and not by name, so it still holds if the two tables
            // spell a name differently.
            bool asksLimit = std::any_of(std::begin(kLimitItems), std::end(kLimitItems),
                                         [&](const LimitCheckItem& l) { return l.mark == *mark; });
            if (!asksLimit)
                list.push_back({ToQt(std::string(setting.name)), *mark});
        }
        return list;
    }();
    return items;
}

// The index is the distance from the root in semitones and also the tone's bit in VoicingMask: "3"
// stands at 4 and has bit 16, "5" stands at 7 and has bit 128. Reordering the captions would label
// the wrong tones.
const char* const kToneCaptions[12] = {"Tonica", "2b/9b",     "2/9", "2#/9#/3m",     "3",
                                       "4/11",   "5b/4#/11#", "5",   "5#/5+/6b/13b", "6/13",
                                       "7",      "maj7"};

// The picture's marker styles; choosing one turns the others off.
struct StyleItem {
    const char* name;
    MarkerStyle style;
};
// markerStyle goes through this table in order and returns the first style whose item is checked.
// A new style needs a row here and a check item in buildFunctionMenus.
const StyleItem kStyleItems[] = {
    {"DisegnaGradi", MarkerStyle::DisegnaGradi},
    {"DisegnaNumeroTasti", MarkerStyle::DisegnaNumeroTasti},
    {"DisegnaNote", MarkerStyle::DisegnaNote},
    {"DisegnaPallini", MarkerStyle::DisegnaPallini},
    {"DisegnaDiteggiatura", MarkerStyle::DisegnaDiteggiatura},
};

}  // namespace

// Builds the whole tree before connectMenus looks up its items. The order of creation matters
// beyond the looks, because an item's index is its key in the settings file: a new item is created
// at the end and then moved to its place in the menu.
void ChordFinderWindow::buildMenus() {
    MenuTree& m = menus_;
    QMenu* file = m.addMenu(nullptr, "File", "File");
    m.addItem(file, "Exit", "Exit");
    buildAccorMenu();
    buildFunctionMenus();

    QMenu* archives = m.addMenu(nullptr, "AzioniSugliArchivi", "AzioniSugliArchivi", false);
    // The first text is the key by which the code finds the item and the second is the caption. A
    // caption can change freely; a key has to change in every lookup too.
    m.addItem(archives, "MostraArchivio", "MostraArchivio");
    m.addItem(archives, "MostraArchivioTemporaneo", "MostraArchivioTemporaneo");
    m.addItem(archives, "ModificaElemento", "ModificaElemento");
    m.addItem(archives, "SuonaComeScala", "SuonaComeScala");
    m.addItem(archives, "CopiaTuttiNellArchivio", "CopiaTuttiNell'Archivio");
    m.addItem(archives, "MemorizzaMusCorrispondente", "MemorizzaMusCorrispondente");
    m.addItem(archives, "SalvaAccordiTrovati", "&SalvaComeArchivio...");
    m.addItem(archives, "CambiaGruppo", "&CaricaArchivio...");
    // Left empty here; connectMenus has it filled each time it is about to open.
    m.addMenu(nullptr, "Finestre", "Finestre");
    buildPathMenu();
    // Added after every earlier control, whose index is its key in the settings file.
    m.addCheck(menu("CaratteristicheGrafico"), "DisegnaSchema", "DisegnaSchema");
    // Created last to keep the earlier indexes, then placed before Exit. insertAction moves an
    // action the menu already holds, so it does not appear twice.
    QAction* song = m.addItem(menu("File"), "CanzoneChordPro", "Canzone ChordPro...");
    menu("File")->insertAction(item("Exit"), song);
    ListRecentFilesIn(menu("File"), item("Exit"), windows());
}

// Builds the search and scale parameters. The keys of the check items must match the setting
// names, accents included, because ToggleItems finds the items by those names.
void ChordFinderWindow::buildAccorMenu() {
    MenuTree& m = menus_;
    QMenu* accor = m.addMenu(nullptr, "Accor", "&DefParametri");
    m.addItem(accor, "NumNot", "NumeroNote");
    m.addItem(accor, "NumTasi", "NumeroTasti");
    m.addItem(accor, "numini", "NumeroTastoInizio");
    m.addCheck(accor, "InTutteLeTonalità", "&InTutteLeTonalità");
    m.addSeparator(accor);
    m.addItem(accor, "Accordatura", "Accordatura");
    m.addItem(accor, "DisegnaAccordi", "DisegnaAccordi");
    m.addItem(accor, "DisegnaPosizione", "DisegnaPosizione");
    m.addSeparator(accor);
    m.addItem(accor, "CalcolaAccordi", "CalcolaAccordi");

    QMenu* chords = m.addMenu(accor, "accordd", "Accor&di");
    m.addItem(chords, "ValoriDefault", "ValoriDefault");
    m.addSeparator(chords);
    m.addCheck(chords, "estratti", "&Estratti");
    m.addItem(chords, "TastiEstrazione", "TastiEstrazione");
    m.addCheck(chords, "Spezzati", "&Spezzati");
    m.addCheck(chords, "PlettrabiliFunky", "&Plettrabili");
    m.addCheck(chords, "Apert", "A&perti");
    m.addCheck(chords, "Rivolti", "&Rivolti");
    m.addCheck(chords, "ControllaDita", "&Dita");
    m.addCheck(chords, "FiltraCorde", "FiltraCorde");
    m.addCheck(chords, "NumMinCorde", "&NumMinimoCordeDaPremere...");
    m.addCheck(chords, "NumMaxCordeDaPremere", "NumMax&CordeDaPremere...");
    m.addCheck(chords, "NumMacCorPremCons", "Num&MaxCordePremuteConsec...");
    m.addCheck(chords, "Pizzicati", "Pizzicati (1+3)");
    m.addCheck(chords, "DropDue", "Drop2");
    m.addCheck(chords, "LIL", "LIL");
    QMenu* mask = m.addMenu(chords, "MascheraAccordi", "&Maschera");
    m.addCheck(mask, "MascheraAttiva", "&MascheraAttiva");
    m.addCheck(mask, "ToniPerVoicing", "ToniPerVoicing");
    m.addSeparator(mask);
    // The twelve tones share one key and are told apart by index, the same index that connectMenus
    // passes to ToggleVoicingTone and showSearchSettings tests as a bit.
    for (int i = 0; i < 12; ++i) {
        QAction* tone = m.addElement(mask, "Masck", i, kToneCaptions[i]);
        // addElement makes a plain item, so it has to be made checkable here or the mask could not
        // be shown in the menu.
        tone->setCheckable(true);
    }
    m.addCheck(chords, "EscludiAutomaticamenteLaV", "&EscludiAutomaticamenteLaV");

    m.addItem(accor, "CalcolaScale", "CalcolaScale");
    QMenu* scales = m.addMenu(accor, "scalee", "&Scale");
    m.addItem(scales, "ValoriDefaulScale", "Scale3NotePerCorda");
    m.addItem(scales, "DefaultPerPentatoniche", "Pentatoniche");
    m.addItem(scales, "ScaleVarie", "ScaleVarie");
    m.addSeparator(scales);
    m.addCheck(scales, "tuttatast", "Su&TuttaLaTastiera");
    m.addItem(scales, "TastoMassimo", "TastoMassimo");
    m.addCheck(scales, "NumNotePerCordaMnu", "NumNotePerCorda");
    m.addCheck(scales, "notat", "&Ctrlnumnote");
    m.addCheck(scales, "TutteLeNote", "T&utteLeNote", true);
    m.addCheck(scales, "ripet", "&Ripetizioni");
    m.addCheck(scales, "AccordiSuScaleMnu", "AccordiSuScale");
    m.addItem(scales, "indi", "Indietro");
    m.addCheck(scales, "SoloUnaOttava", "SoloUnaOttava");
    m.addCheck(scales, "DallaTonica", "DallaTonica");
    m.addSeparator(accor);
    m.addCheck(accor, "ImportaAccordi", "&ImportaAccordi");
    m.addCheck(accor, "PulisciListaAccordi", "&PulisciListaAccordiTrovati");
    m.addSeparator(accor);
    QMenu* look = m.addMenu(accor, "Caratteristiche", "CaratteristicheRappresentazione");
    m.addCheck(look, "pallini", "&Pallini");
}

// Creates the Funzioni, GestioneMus and grafici menus. buildMenus calls it before buildPathMenu
// and before it adds DisegnaSchema, which both look up menus made here.
void ChordFinderWindow::buildFunctionMenus() {
    MenuTree& m = menus_;
    QMenu* functions = m.addMenu(nullptr, "Funzioni", "Funzioni");
    QMenu* exercises = m.addMenu(functions, "CreaEsercizi", "CreaEsercizi");
    m.addItem(exercises, "Elaboratab", "&ElaboraTab");
    m.addSeparator(exercises);
    m.addItem(exercises, "IntervalloTraLeNote", "IntervalloTraLeNote");
    m.addItem(exercises, "QuanteAllaVolta", "QuanteAllaVolta");
    m.addSeparator(functions);
    // Keys and captions cross over here: the item captioned CollegaAccordi has the key
    // ElaboraAccordi and opens the connection dialog, while the key CollegaAccordi belongs to
    // "Esegui" below, which connects at once with the present settings.
    m.addItem(functions, "ElaboraAccordi", "CollegaAccordi");
    QMenu* connect = m.addMenu(functions, "Collega", "Collega");
    m.addItem(connect, "CollegaAccordi", "Esegui");
    m.addSeparator(connect);
    // It looks like a setting, but a click on it starts the connection of stored chords; the mark
    // itself changes only through the dialog.
    m.addCheck(connect, "TuttiSelezionati", "TuttiSelezionati");
    m.addItem(connect, "DistanzaMaxNote", "DistanzaMaxNote...");
    QMenu* drawConnected = m.addMenu(connect, "DisegnaAccCollegati", "Disegna");
    m.addCheck(drawConnected, "AccordoColl", "Accordo", true);
    m.addCheck(drawConnected, "TabAccordoColl", "Tab", true);
    m.addItem(functions, "Progressioni", "Progressioni");

    QMenu* songs = m.addMenu(nullptr, "GestioneMus", "GestioneMus");
    m.addItem(songs, "AttivaInterfacciaMus", "AttivaInterfacciaMus");
    QMenu* load = m.addMenu(songs, "CaricaMus", "CaricaMus");
    m.addItem(load, "ElaboraOggettoAttuale", "ElaboraOggettoAttuale");
    m.addItem(load, "OpenMus", "ApriFileMus...");
    m.addItem(load, "ClipboardMus", "ClipboardMus");
    m.addItem(load, "MidiMus", "MidiMus...");
    m.addSeparator(songs);
    m.addItem(songs, "Mus2Tab", "&TrasformaMusInTab");
    m.addItem(songs, "TrasformaMusInTabOttimale", "TrasformaMusInTabOttimale");
    QMenu* mapping = m.addMenu(songs, "ParametriMus", "ParametriTrasformazione");
    m.addItem(mapping, "DifficoltaMassimaMus", "DifficoltàMassima...");
    QMenu* factors =
        m.addMenu(mapping, "AltriCoefficientiDifficolta", "AltriCoefficientiDifficoltà");
    m.addItem(factors, "FattoreDifficoltaSpostamentiOriz", "FattoreDifficoltaSpostamentiOriz");
    m.addItem(factors, "FattoreDifficoltaSpostamentiVert", "FattoreDifficoltaSpostamentiVert");
    m.addItem(factors, "FattDiffVertUnaCorda", "FattDiffVertUnaCorda");
    QMenu* tabulation = m.addMenu(mapping, "VariabiliDiTabulazioneMus", "ParametriDiTabulazione");
    m.addItem(tabulation, "PosizioneCapotastoMus", "PosizioneCapotastoMus");
    m.addCheck(tabulation, "Aperte", "Aperte");
    m.addCheck(tabulation, "ComeArpeggio", "ComeArpeggio");
    m.addCheck(tabulation, "ComeTapping", "ComeTapping");
    m.addItem(tabulation, "TastiPerPosizioneMus", "TastiPerPosizioneMus");
    m.addItem(tabulation, "TastiPerAccordo", "TastiPerAccordo");
    QMenu* notes =
        m.addMenu(mapping, "VariabiliDiTrasformazioneNoteMus", "ParametriDiTrasformazioneNote");
    m.addItem(notes, "TrasposizioneMus", "TrasposizioneMus");
    m.addItem(notes, "NumNotaInizioMus", "NumNotaInizioMus");
    m.addItem(notes, "NumeroNoteEsaminateMus", "NumeroNoteEsaminateMus");
    m.addCheck(mapping, "SalvaSuFileMus", "SalvaSuFileMidi", true);
    m.addSeparator(songs);
    m.addItem(songs, "EditaMus", "EditaMus...");
    m.addItem(songs, "SuonaMus", "SuonaMus");
    m.addItem(songs, "VelocitàMus", "VelocitàMus");
    m.addItem(songs, "TrasponiMusmnu", "TrasponiSuono");
    m.addSeparator(songs);
    m.addItem(songs, "EsportaMusicXml", "EsportaMusicXML...");
    m.addItem(songs, "EsportaMidiMus", "EsportaMidi...");
    m.addSeparator(songs);
    m.addItem(songs, "DescriviNoteAccordo", "DescriviNoteAccordo...");

    QMenu* graphs = m.addMenu(nullptr, "grafici", "Grafici");
    m.addItem(graphs, "DisegnaGrafici", "&Disegna...");
    m.addSeparator(graphs);
    QMenu* look = m.addMenu(graphs, "CaratteristicheGrafico", "CaratteristicheGrafico");
    // This mark is itself the stored choice: graphicsChoice and diagramSource read it from the
    // item, and no setting stands behind it.
    m.addCheck(look, "TuttoSchermo", "TuttoSchermo", true);
    m.addItem(look, "NumeroAccordiPerPagina", "NumeroAccordiPerPagina");
    m.addSeparator(look);
    // The five label styles are ordinary check items with no action group, so nothing in Qt keeps
    // them exclusive; setMarkerStyle does that.
    m.addCheck(look, "DisegnaNumeroTasti", "DisegnaNumeroTasti");
    m.addCheck(look, "DisegnaNote", "DisegnaNote");
    m.addCheck(look, "DisegnaPallini", "Disegna&Pallini");
    m.addCheck(look, "DisegnaDiteggiatura", "DisegnaDiteggiatura");
    m.addCheck(look, "DisegnaGradi", "DisegnaGradi", true);
}

// Needs the finished menu tree, as the handlers are attached by key. They listen to triggered, so
// the setChecked calls that refresh the menu do not come back as clicks.
void ChordFinderWindow::connectMenus() {
    auto on = [this](const QString& name, auto handler) {
        connect(item(name), &QAction::triggered, this, handler);
    };
    for (const CheckItem& check : ToggleItems()) {
        // The member pointer is copied into the handler, which runs long after the loop variable
        // is gone. Refreshing the whole menu afterwards keeps the marks and the scale settings in
        // step with the change.
        on(check.name, [this, mark = check.mark](bool checked) {
            settings.*mark = checked;
            showSearchSettings();
        });
    }
    // The new state of the mark is not passed on: clickLimitItem works from the setting and then
    // corrects the mark.
    for (const LimitCheckItem& limit : kLimitItems)
        on(limit.name, [this, limit = limit.limit] { clickLimitItem(limit); });
    // It asks for a value like the limit items but has no check mark, so it is connected by itself
    // and not through the table.
    on("TastiEstrazione", [this] { clickLimitItem(LimitItem::TastiEstrazione); });
    for (int i = 0; i < 12; ++i) {
        // The index is captured by value, so each tone keeps its own number after the loop has
        // ended.
        connect(element("Masck", i), &QAction::triggered, this, [this, i] {
            ToggleVoicingTone(settings, i);
            showSearchSettings();
        });
    }
    on("ValoriDefault", [this] {
        ApplyValoriDefault(settings);
        showSearchSettings();
    });
    // Clicking the style already chosen makes Qt clear its mark, and setMarkerStyle then sets it
    // again, so a click cannot leave the menu without a style.
    for (const StyleItem& style : kStyleItems)
        on(style.name, [this, chosen = style.style] { setMarkerStyle(chosen); });
    on("DisegnaGrafici", [this] { drawDiagrams(); });
    on("CanzoneChordPro", [this] { openChordProSong(); });
    on("NumeroAccordiPerPagina", [this] { askDiagramsPerPage(); });
    on("CalcolaAccordi", [this] { EditSearchOptions(); });
    connectScaleMenus();
    on("DisegnaPosizione", [this] { ShowFretboardMap(); });
    on("DisegnaAccordi", [this] { windows().loadFretboardChord().showInFront(); });
    on("DescriviNoteAccordo", [this] { windows().loadStaffChord().showInFront(); });
    // The frame closes once this menu's click is over: closing it unloads this window.
    on("Exit", [this] { windows().frame()->closeSoon(); });
    // The list is filled at each opening, so it shows the windows as they are at that moment.
    connect(menu("Finestre"), &QMenu::aboutToShow, this,
            [this] { windows().frame()->fillWindowList(menu("Finestre")); });
    connectFunctionMenus();
}

void ChordFinderWindow::writeValueCaptions() {
    // The song transposition's design caption gives way to its own at load.
    showSongSettings();
}

// Copies the search settings to the menu in one direction. It has to follow any change made in
// code, such as a preset, since the marks do not watch the settings.
void ChordFinderWindow::showSearchSettings() {
    for (const CheckItem& check : ToggleItems())
        item(check.name)->setChecked(settings.*check.mark);
    for (const LimitCheckItem& limit : kLimitItems)
        item(limit.name)->setChecked(settings.*limit.mark);
    // Each tone is checked when its bit is set: a mask of 145, which is 1 + 16 + 128, checks the
    // items 0, 4 and 7, that is Tonica, 3 and 5.
    for (int i = 0; i < 12; ++i)
        element("Masck", i)->setChecked(settings.VoicingMask & (1 << i));
    showScaleSettings();
}

// Handles a limit item in two steps: ClickLimitItem changes the setting and returns a prompt if a
// limit is needed, then ApplyLimitAnswer receives the answer. Without a prompt the second step is
// skipped.
void ChordFinderWindow::clickLimitItem(LimitItem limit) {
    std::optional<InputPrompt> asked = ClickLimitItem(settings, limit);
    if (asked) {
        std::string answer =
            services().prompts.input(asked->prompt, asked->title, asked->defaultAnswer);
        // An empty answer is passed as nullopt, which keeps "nothing entered" apart from a typed
        // value such as 0.
        ApplyLimitAnswer(settings, limit,
                         answer.empty() ? std::nullopt : std::optional<std::string>(answer));
    }
    // Needed with or without a prompt: Qt has flipped the mark at the click, and the setting may
    // have ended up different.
    showSearchSettings();
}

// Choosing a label style turns the others off; the finger style also writes
// finger numbers in the text diagrams.
void ChordFinderWindow::setMarkerStyle(MarkerStyle chosen) {
    for (const StyleItem& style : kStyleItems)
        item(style.name)->setChecked(style.style == chosen);
    // This setting follows from the chosen style, so code that changes the style has to come
    // through here. Setting a mark directly would leave the text diagrams with the old choice.
    settings.DisegnaDiteggiatura = chosen == MarkerStyle::DisegnaDiteggiatura;
}

// Reads the style back from the menu, where it is kept. If no mark is set the answer is
// DisegnaGradi, so callers always get a usable style.
MarkerStyle ChordFinderWindow::markerStyle() const {
    for (const StyleItem& style : kStyleItems) {
        if (item(style.name)->isChecked())
            return style.style;
    }
    return MarkerStyle::DisegnaGradi;
}

}  // namespace velmo
