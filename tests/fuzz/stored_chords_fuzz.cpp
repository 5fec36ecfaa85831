// Feeds arbitrary bytes as the clipboard of the finder's stored chord list
// import: the list is read and every chord of it searched, as the options
// dialog's OK does with ImportaAccordi on, with a cap on the search's steps.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "finder/chords/stored_chords.h"

namespace {

struct StepCap : velmo::RunControl {
    bool keepGoing() override { return ++steps <= 50'000; }
    long steps = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view clipboard(reinterpret_cast<const char*>(data), size);
    velmo::StoredChordList(clipboard);
    velmo::Instrument guitar;
    velmo::SearchSettings settings;
    velmo::PositionList list1;
    std::string text1;
    velmo::NullLogSink analysisLog, tablatureLog;
    StepCap run;
    velmo::ChordSearch search(guitar, settings,
                              {list1, text1, analysisLog, tablatureLog, nullptr, {}}, run);
    velmo::SearchStoredChords(search, settings, clipboard, 0);
    return 0;
}
