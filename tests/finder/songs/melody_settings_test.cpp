/*
 * Checks how the melody settings turn into prompt texts and how typed answers turn back into
 * values. The menu items go through MelodyItemPrompt and ApplyMelodyAnswer, while named settings
 * are looked up first and then stored as text or as a number. Tests start from a fresh
 * MelodySettings, so the expected values also pin its defaults.
 */
#include "finder/songs/melody_settings.h"

#include <gtest/gtest.h>

namespace velmo::testing {
namespace {

TEST(MelodySettings, PromptsShowTheCurrentValue) {
    struct Case {
        MelodyItem item;
        std::string prompt;
        std::string value;
    };
    // The accented letter is the single byte E0, so these texts are not UTF-8. Both vertical
    // factors share one caption and are told apart here only by their values, 1 and 0.
    const Case cases[] = {
        {MelodyItem::DifficoltaMassimaMus, "Difficolt\xE0 massima", "0.4"},
        {MelodyItem::FattoreDifficoltaSpostamentiOriz,
         "Fattore di difficolt\xE0 sugli spostamenti orizzontali", "1"},
        {MelodyItem::FattoreDifficoltaSpostamentiVert,
         "Fattore di difficolt\xE0 sugli spostamenti verticali", "1"},
        {MelodyItem::FattDiffVertUnaCorda, "Fattore di difficolt\xE0 sugli spostamenti verticali",
         "0"},
        {MelodyItem::PosizioneCapotastoMus, "Posizione del capotasto", "0"},
        {MelodyItem::TastiPerPosizioneMus, "Numero tasti per posizione", "5"},
        {MelodyItem::TastiPerAccordo, "Numero tasti per accordo", "4"},
        {MelodyItem::TrasposizioneMus, "Traspongo di quanti semitoni", "0"},
        {MelodyItem::NumNotaInizioMus, "Numero della nota iniziale", "0"},
        {MelodyItem::NumeroNoteEsaminateMus, "Numero note esaminate dal file .Mus", "16"},
    };
    MelodySettings settings;
    for (const Case& c : cases)
        EXPECT_EQ(MelodyItemPrompt(settings, c.item), (InputPrompt{c.prompt, "", c.value}));
}

TEST(MelodySettings, Answers) {
    MelodySettings settings;
    // Reading skips the leading blank and ends at the first character that cannot belong to the
    // number.
    ApplyMelodyAnswer(settings, MelodyItem::DifficoltaMassimaMus, " 0.25 circa");
    EXPECT_DOUBLE_EQ(settings.MaxDifficulty, 0.25);
    ApplyMelodyAnswer(settings, MelodyItem::NumeroNoteEsaminateMus, "40");
    EXPECT_EQ(settings.NotesExamined, 40);
    // The value is 40 by now, not the default 16, so a fall back to the default would show here.
    ApplyMelodyAnswer(settings, MelodyItem::NumeroNoteEsaminateMus, std::nullopt);
    EXPECT_EQ(settings.NotesExamined, 40) << "Cancel keeps the value";
    ApplyMelodyAnswer(settings, MelodyItem::PosizioneCapotastoMus, "");
    EXPECT_EQ(settings.CapoFret, 0) << "an empty answer is 0";
    // The fraction is cut toward zero: -3.7 gives -3, where rounding or flooring would give -4.
    ApplyMelodyAnswer(settings, MelodyItem::TrasposizioneMus, "-3.7");
    EXPECT_EQ(settings.MelodyTransposition, -3);

    // The hand's and the group's sizes are never below 1.
    ApplyMelodyAnswer(settings, MelodyItem::TastiPerPosizioneMus, "0");
    EXPECT_EQ(settings.PositionFrets, 5);
    // An empty answer counts as 0, so it is refused like the typed 0 above and the 5 stays.
    ApplyMelodyAnswer(settings, MelodyItem::TastiPerPosizioneMus, "");
    EXPECT_EQ(settings.PositionFrets, 5);
    // The result tells whether the value was taken. FindMelodySetting returns null for an unknown
    // name, so only a known one may be dereferenced.
    EXPECT_FALSE(StoreMelodyValue(settings, *FindMelodySetting("GroupSize"), "-2"));
    EXPECT_TRUE(StoreMelodyValue(settings, *FindMelodySetting("GroupSize"), "2"));
    EXPECT_EQ(settings.GroupSize, 2);
}

TEST(MelodySettings, TheThreeFactorsAreReals) {
    struct Case {
        MelodyItem item;
        double MelodySettings::*factor;
    };
    for (const Case& c :
         {Case{MelodyItem::FattoreDifficoltaSpostamentiOriz, &MelodySettings::HorizontalFactor},
          Case{MelodyItem::FattoreDifficoltaSpostamentiVert, &MelodySettings::VerticalFactor},
          Case{MelodyItem::FattDiffVertUnaCorda, &MelodySettings::OneStringFactor}}) {
        MelodySettings settings;
        // 0.5 differs from all three defaults (1, 1 and 0), so the check passes only if this
        // factor was written.
        ApplyMelodyAnswer(settings, c.item, "0.5");
        EXPECT_DOUBLE_EQ(settings.*c.factor, 0.5);
        EXPECT_EQ(MelodyItemPrompt(settings, c.item).defaultAnswer, "0.5");
        ApplyMelodyAnswer(settings, c.item, "2");  // a whole number reads the same
        EXPECT_DOUBLE_EQ(settings.*c.factor, 2);
        EXPECT_EQ(MelodyItemPrompt(settings, c.item).defaultAnswer, "2");
    }
}

TEST(MelodySettings, NamesReachEveryMember) {
    MelodySettings settings;
    // 7 suits every kind of setting: it is at least 1, as the sizes require, and not zero, so it
    // turns the switches on.
    for (const NamedMelodySetting& setting : NamedMelodySettings())
        EXPECT_TRUE(StoreMelodyNumber(settings, setting, 7)) << setting.name;
    EXPECT_DOUBLE_EQ(settings.MaxDifficulty, 7);
    EXPECT_EQ(settings.GroupSize, 7);
    EXPECT_TRUE(settings.ComeTapping && settings.Aperte);
    StoreMelodyNumber(settings, *FindMelodySetting("SalvaSuFileMus"), 0);
    EXPECT_FALSE(settings.SalvaSuFileMus);
    // A switch keeps only on or off: stored as 7, it reads back as 1.
    EXPECT_EQ(MelodyValueText(settings, *FindMelodySetting("ComeArpeggio")), "1");
    EXPECT_EQ(FindMelodySetting("NoSuchSetting"), nullptr);
}

}  // namespace
}  // namespace velmo::testing
