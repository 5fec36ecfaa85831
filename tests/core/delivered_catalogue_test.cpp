// Every entry of the catalogue delivered in the settings file must read back.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/text.h"
#include "core/catalogue.h"
#include "core/catalogue_names.h"
#include "core/mode_name.h"
#include "core/notes.h"
#include "core/tuning.h"

namespace velmo {
namespace {

// Reads the file from the source tree, so the result does not depend on the directory the test is
// started in. The build must define VELMO_SOURCE_DIR. Calls share nothing, because each one loads
// the catalogue again.
Catalogue Delivered() {
    SettingsFile settings(std::filesystem::path(VELMO_SOURCE_DIR) / "data" / "VelmoGtr.INI");
    return LoadCatalogue(settings);
}

// The empty check is needed because all_of is true for an empty range, so an entry without a
// formula would otherwise pass.
bool DigitsOnly(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TEST(DeliveredCatalogue, ScaleAndChordEntriesHaveANameAndADigitFormula) {
    Catalogue catalogue = Delivered();
    EXPECT_GE(catalogue.scales.size(), 40u);
    EXPECT_GE(catalogue.chords.size(), 60u);
    for (const auto* list : {&catalogue.scales, &catalogue.chords}) {
        for (const std::string& entry : *list) {
            // Strictly longer than the name column, so at least one character of formula follows
            // the name.
            EXPECT_GT(entry.size(), kEntryNameWidth) << entry;
            EXPECT_NE(entry[0], ' ') << entry;
            EXPECT_TRUE(DigitsOnly(EntryFormula(entry))) << entry;
            EXPECT_EQ(EntryFormula(entry)[0], '0') << entry;  // the root is present
        }
    }
}

TEST(DeliveredCatalogue, BeginsWithTheReferenceModes) {
    Catalogue catalogue = Delivered();
    // Fatal, because the loop indexes scales by the position of each reference mode.
    ASSERT_GE(catalogue.scales.size(), kReferenceModes.size());
    for (std::size_t i = 0; i < kReferenceModes.size(); ++i) {
        EXPECT_EQ(catalogue.scales[i],
                  CatalogueEntry(kReferenceModes[i].name, kReferenceModes[i].intervals));
    }
}

TEST(DeliveredCatalogue, TuningEntriesHoldValidGroups) {
    Catalogue catalogue = Delivered();
    EXPECT_GE(catalogue.tunings.size(), 12u);
    // The size check above does not stop the test, so this one guards the access to the first
    // entry.
    ASSERT_FALSE(catalogue.tunings.empty());
    EXPECT_EQ(catalogue.tunings[0], StandardTuningEntry());
    for (const std::string& entry : catalogue.tunings) {
        ASSERT_NE(entry.find('\t'), std::string::npos) << entry;
        // Groups are three characters: a digit, then a note name of two. "2G 2C 2E 2A" has 11
        // characters, and 11 % 3 is 2, so one blank makes four whole groups. A remainder of 1 is
        // left alone and fails the next check.
        std::string text = TuningTextOfEntry(entry);
        if (text.size() % 3 == 2)
            text += ' ';  // the last group may lack its blank
        ASSERT_EQ(text.size() % 3, 0u) << entry;
        for (std::size_t group = 0; group < text.size(); group += 3) {
            EXPECT_TRUE(text[group] >= '0' && text[group] <= '9') << entry;
            EXPECT_GE(PitchFromNoteName(text.substr(group + 1, 2)), 0) << entry;
        }
        Instrument instrument;
        EXPECT_TRUE(ApplyTuningText(instrument, TuningTextOfEntry(entry))) << entry;
        // Compared with the padded text, so the written form must end its last group with the
        // blank even where the entry leaves it out.
        EXPECT_EQ(TuningText(instrument), text) << entry;
    }
}

// Each English name stands for a name the catalogue holds, and fits the
// list's name column.
TEST(DeliveredCatalogue, EnglishNamesBelongToStoredEntries) {
    SettingsFile settings(std::filesystem::path(VELMO_SOURCE_DIR) / "data" / "VelmoGtr.INI");
    Catalogue catalogue = LoadCatalogue(settings);
    // A tuning's name ends at the tab. Scale and chord names fill a fixed column, so their padding
    // is trimmed before they are compared with the keys.
    auto stored = [](const std::vector<std::string>& entries, bool tunings) {
        std::vector<std::string> names;
        for (const std::string& entry : entries)
            names.push_back(tunings ? entry.substr(0, entry.find('\t'))
                                    : TrimRight(EntryName(entry)));
        return names;
    };
    for (auto [section, names] : {std::pair{kScalesSection, stored(catalogue.scales, false)},
                                  std::pair{kChordsSection, stored(catalogue.chords, false)},
                                  std::pair{kTuningsSection, stored(catalogue.tunings, true)}}) {
        std::string english = ShownNamesSection(section, "English");
        std::vector<std::string> keys = settings.document().keys(english);
        // Without this a missing section would pass, since the loop below would check nothing.
        EXPECT_FALSE(keys.empty()) << english;
        for (const std::string& key : keys) {
            EXPECT_NE(std::find(names.begin(), names.end(), key), names.end())
                << english << " " << key;
            // Tuning names are exempt: their entries are split at a tab and have no column of
            // fixed width.
            if (section != std::string(kTuningsSection)) {
                EXPECT_LE(settings.read(english, key).size(), kEntryNameWidth) << key;
            }
        }
    }
}

}  // namespace
}  // namespace velmo
