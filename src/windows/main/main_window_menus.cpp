// The menu tree of the main window.
#include "platform/control_properties.h"
#include "windows/main/main_window.h"
#include "windows/shared/recent_files_menu.h"

namespace velmo {

// Builds the menus from the bar downwards, each entry under the name by which menu() and item()
// find it later. The connect functions look items up by these names, so this must run first, and a
// renamed item must be renamed there too. Captions are separate from names and may differ from
// them; the & in a caption marks its access key.
void MainWindow::buildMenus() {
    // These wrappers add the default visibility; a null parent puts the menu on the bar itself.
    auto addMenu = [this](QMenu* parent, const QString& name, const QString& caption,
                          bool visible = true) {
        return menus_.addMenu(parent, name, caption, visible);
    };
    auto addItem = [this](QMenu* parent, const QString& name, const QString& caption) {
        return menus_.addItem(parent, name, caption);
    };
    auto addSeparator = [this](QMenu* parent, bool visible = true) {
        menus_.addSeparator(parent, visible);
    };
    QMenu* fil = addMenu(nullptr, "fil", "&File");
    // Hidden items are still created and registered, because connectCatalogueCommands connects
    // "sald" and "EsportaChordPlay" by name.
    addItem(fil, "sald", "&SalvaDatiDiGuitar2")->setVisible(false);
    addItem(fil, "ssalva", "S&alvaTab/Dat")->setVisible(false);
    addSeparator(fil, false);
    addItem(fil, "ImportaMus", "Importa .MUS")->setVisible(false);
    addItem(fil, "EsportaChordPlay", "&EsportaChordPlay")->setVisible(false);
    // Exit is created while the arguments are evaluated, so it already stands in the File menu
    // when ListRecentFilesIn receives it.
    ListRecentFilesIn(fil, addItem(fil, "Exit", "Exit"), windows());

    QMenu* ed = addMenu(nullptr, "ed", "&Edit", false);
    addItem(ed, "agg", "&AggiungiElemento");
    addItem(ed, "togli", "&TogliElemento");
    addItem(ed, "modif", "&ModificaElemento");
    addSeparator(ed);

    QMenu* harmonic = addMenu(nullptr, "GestioneElencoArmonico", "&GestioneElencoArmonico", false);
    addItem(harmonic, "pularm", "&PulisciElencoArmonico");
    addItem(harmonic, "EliminaElementoSelezionato", "EliminaElemento&Selezionato");
    addItem(harmonic, "EliminaDuplicati", "&EliminaDuplicati");
    addItem(harmonic, "OrdinaElementiElencoArmonico", "&OrdinaElementi");
    addItem(harmonic, "registraaccordi", "&RegistraElencoInListaAccordi");
    addItem(harmonic, "MemorizzaDaListaAccordi", "Memorizza&DaListaAccordi");
    // Name and caption differ: this item copies the results to the clipboard, and the next one
    // pastes from it.
    addItem(harmonic, "DisegnaAccordiInElencoArmonico", "MemorizzaInClipboard");
    addItem(harmonic, "CaricaDaClipBoard", "&MemorizzaDaClipBoard");

    // Hidden on the menu bar while the floating toolbar replaces it.
    QMenu* varie = addMenu(nullptr, "varie", "&Varie", false);
    QMenu* temp = addMenu(varie, "Temp", "Temp");
    QMenu* sound = addMenu(temp, "ParametriSuono", "ParametriSuono");
    QAction* active = addItem(sound, "SuonoAttivo", "Suono&Attivo");
    // Only a checkable action can be checked, so this comes before setChecked. The item starts out
    // checked.
    active->setCheckable(true);
    active->setChecked(true);
    addItem(sound, "LunghezzaDelleNoteDaSuonare", "LunghezzaDelleNoteDaSuonare");
    // Goes into Temp although its neighbours go into ParametriSuono. Items appear in the order
    // they are added to their own menu, so moving this line among the sound items changes nothing
    // on screen.
    addItem(temp, "Mancino", "Mancino")->setCheckable(true);
    // The name has no accented letter, unlike the caption; lookups must use it exactly as written
    // here.
    addItem(sound, "Velocitscala", "&VelocitàDelleNoteDaSuonare");
    addItem(sound, "Trasposizione", "Trasposizione");
    QMenu* midi = addMenu(sound, "Midi", "SettaggiMidi");
    addItem(midi, "StrumentiMidi", "StrumentiMidi");
    addItem(midi, "OutputMidi", "OutputMidi");
    // Added directly to Varie, so it stands between the Temp and PerArmonizzare submenus.
    addItem(varie, "Armonizzazioni", "Armonizzazioni...");

    QMenu* perarm = addMenu(varie, "perarm", "&PerArmonizzare");
    addItem(perarm, "ChordArm", "ChordArm");
    addItem(perarm, "armon", "&Armonizzazione");
    addItem(perarm, "noteaccordo", "&NumeroNotePerAccordo");
    addItem(perarm, "Intervalloarm", "&IntervalloDiArmonizzazione");
    addItem(perarm, "armonizzamask", "ArmonizzazioneCon&Maschera");
    addItem(perarm, "calcolamask", "CalcolaMasc&hera");

    QMenu* utilarm = addMenu(varie, "Utilarm", "&UtilitiesArmoniche");
    QMenu* conversions = addMenu(utilarm, "Conversioni", "&Conversioni");
    addItem(conversions, "accordomenu", "CalcolaAcc&ordoDaNumeri");
    addItem(conversions, "CalcolaNumeriDaAccordo", "CalcolaNumeriDaAccordo");
    addItem(conversions, "CalcolaDaNote", "CalcolaDaNote");
    addItem(utilarm, "accosimili", "&Rivolti");
    addItem(utilarm, "RisolviAccordi", "RisolviAccordi");
    addItem(utilarm, "AccordiVicini", "Accordi&Con1NotaDiversa");
    addItem(utilarm, "Scaleassociate", "Sca&leAssociate");
    // Opens the dialog and runs the search, while the CalcolaSottoscale submenu below sets the
    // same settings one at a time.
    addItem(utilarm, "PentatonicheNellaScala", "&CercaSottoscale");
    QMenu* subscales = addMenu(utilarm, "CalcolaSottoscale", "CalcolaSottoscale");
    addSeparator(subscales);
    // The captions of these three items are rewritten at run time by showSettingCaption as text,
    // TAB, value. Qt menus draw what follows a TAB in a column of its own on the right.
    addItem(subscales, "NumeroNote", "NumeroNote");
    addItem(subscales, "IntervalloMinimo", "IntervalloMinimo");
    addItem(subscales, "IntervalloMassimo", "IntervalloMassimo");
    addItem(utilarm, "RiconoscimentoScala", "RiconoscimentoScala");
    addItem(utilarm, "GradiDellaScala", "GradiDellaScala");
    addItem(utilarm, "accordidascala", "Accord&iNellaScala");
    addItem(utilarm, "EstensioneAccordoSuScala", "EstensioneAccordoSuScala");

    addSeparator(varie);
    QMenu* persuon = addMenu(varie, "persuon", "PerSuona&re");
    // Mind the names: the caption "SuonaScala" belongs to SuonaScalaMidi, while the item named
    // SuonaScala is captioned SuonaSpeaker. Code that looks up item("SuonaScala") gets the speaker
    // command.
    addItem(persuon, "SuonaScalaMidi", "SuonaScala");
    addItem(persuon, "SuonaAccordoMidi", "SuonaAccordo");
    addSeparator(persuon);
    addItem(persuon, "SuonaScala", "&SuonaSpeaker");
    addSeparator(persuon);

    QMenu* tablature = addMenu(varie, "CaratteristicheIntavolatura", "CaratteristicheIntavolatura");
    addItem(tablature, "dis", "&DisegnaNoteSuTastiera...");
    QMenu* tuning = addMenu(tablature, "Accordatura", "Accordatura");
    QMenu* others = addMenu(tuning, "AltreAccordature", "AltreAccordature");
    // Several elements can share this name, so each is told apart by its index, starting with 0
    // here. The entry is a title, a TAB and the tuning, in this case "Standard" followed by six
    // values separated by spaces.
    menus_.addDataElement(others, "AccordatureVarie", 0, "Standard\t0E 0A 1D 1G 1B 2E");
    addSeparator(tuning);
    addItem(tuning, "Acco", "&SuonaAccordatura");
    addItem(tuning, "NumeroCorde", "NumeroCorde");
    addItem(tuning, "MemorizzaAccordatura", "MemorizzaAccordatura");
    addItem(tablature, "DescrizioneAccordoSuTastiera", " &DescrizioneAccordoSuTastiera...");

    QMenu* analysis = addMenu(nullptr, "FinestraDiAnalisi", "&FinestraDiAnalisi", false);
    // Both items start disabled and cannot be triggered until other code enables them.
    addItem(analysis, "boxac", "&Analizza...")->setEnabled(false);
    addItem(analysis, "MostraAnalisiPrecedente", "&MostraAnalisiPrecedente...")->setEnabled(false);

    // These two sit on the bar as plain items without a submenu, and start hidden.
    menus_.addBarItem("Scal", "&Scale", false);
    menus_.addBarItem("Acc", "&Accordi", false);
    // Created empty and visible; code that fills it can reach it through menu("Finestre").
    addMenu(nullptr, "Finestre", "&Finestre");
}

}  // namespace velmo
