/*
 * Builds the ordered list of soundfont paths without looking at the disk, and resolves a chosen
 * path through its links.
 */
#include "midi/backend/soundfont.h"

namespace velmo {

std::vector<std::filesystem::path> SoundfontCandidates(const std::string& fromSettings) {
    std::vector<std::filesystem::path> candidates;
    if (!fromSettings.empty())
        candidates.emplace_back(fromSettings);
    candidates.emplace_back("/usr/share/sounds/sf3/default-GM.sf3");
    candidates.emplace_back("/usr/share/sounds/sf2/default-GM.sf2");
    candidates.emplace_back("/usr/share/sounds/sf2/TimGM6mb.sf2");
    return candidates;
}

std::filesystem::path SoundfontFile(const std::filesystem::path& soundfont) {
    std::error_code error;
    std::filesystem::path file = std::filesystem::weakly_canonical(soundfont, error);
    // A path that cannot be resolved comes back unchanged, so there is still a name to show.
    return error ? soundfont : file;
}

}  // namespace velmo
