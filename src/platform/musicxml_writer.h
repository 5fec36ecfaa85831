// A tablature score as a MusicXML 4.0 document (partwise): one part with a
// TAB staff whose staff details give the tuning, each note with its string
// and fret.
#pragma once

#include <QByteArray>
#include <filesystem>
#include <string>

#include "core/tab_score.h"

namespace velmo {

QByteArray MusicXmlDocument(const TabScore& score);

// Writes the document to `file`, replacing it; the empty text, or the message to show.
std::string SaveMusicXml(const TabScore& score, const std::filesystem::path& file);

}  // namespace velmo
