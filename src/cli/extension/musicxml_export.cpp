// The MusicXML writer is Qt's: the extension lends it to the tab command,
// which runs without Qt unless a MusicXML file is asked for.
#include "cli/extension_loader.h"
#include "platform/musicxml_writer.h"

namespace velmo::cli {
namespace {

const bool lent = [] {
    Extension().saveMusicXml = [](const TabScore& score, const std::filesystem::path& file) {
        return SaveMusicXml(score, file);
    };
    return true;
}();

}  // namespace
}  // namespace velmo::cli
