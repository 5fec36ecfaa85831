// Feeds arbitrary bytes to the settings-file reader as the program's settings
// file: the document is parsed, written back and parsed again, and the
// catalogue and its tunings are read from it as the main window reads them at
// its start. Every input must end without reading outside the text, and a
// document written back must read as the same document.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/profile_document.h"
#include "base/settings_file.h"
#include "core/catalogue.h"
#include "core/chord_symbol.h"
#include "core/object_notes.h"
#include "core/tuning.h"

namespace {

// The bytes as a file the settings reader opens by name.
std::string FileHolding(std::string_view bytes) {
    static int fd = memfd_create("VelmoGtr.INI", 0);
    ftruncate(fd, 0);
    pwrite(fd, bytes.data(), bytes.size(), 0);
    return "/proc/self/fd/" + std::to_string(fd);
}

void ReadCatalogue(std::string_view bytes) {
    velmo::SettingsFile file(FileHolding(bytes));
    velmo::Catalogue catalogue = velmo::LoadCatalogue(file);
    for (const auto* list : {&catalogue.chords, &catalogue.scales}) {
        for (const std::string& entry : *list) {
            std::string formula = velmo::EntryFormula(entry);
            velmo::ChordSuffix(formula);
            velmo::DeriveNotes(formula, -1, 0);
        }
    }
    for (const std::string& entry : catalogue.tunings) {
        velmo::Instrument instrument;
        velmo::ApplyTuningText(instrument, velmo::TuningTextOfEntry(entry));
    }
    file.read("Active Language", "Language");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    velmo::ProfileDocument document = velmo::ProfileDocument::parse(bytes);
    std::string written = document.serialize();
    velmo::ProfileDocument again = velmo::ProfileDocument::parse(written);
    if (again.serialize() != written)
        std::abort();  // a save followed by a read would change the file
    for (std::string_view section : {"Scales", "Chords", "Tunings", "Settings"}) {
        for (const std::string& key : document.keys(section)) {
            if (document.value(section, key) != again.value(section, key))
                std::abort();
        }
    }
    document.setValue("Settings", "Toolbar", "Yes");
    document.deleteSection("Temp");
    document.serialize();
    ReadCatalogue(bytes);
    return 0;
}
