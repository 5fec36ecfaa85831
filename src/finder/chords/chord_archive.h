// Chord archives: text files of list entries, one per CR LF line, with no
// header, kept in the folder "Archivi" with the extension ".ads"; and the
// commands that move entries between the temporary archive and the archive.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/outcome.h"
#include "finder/chords/entry_list.h"

namespace velmo {

struct FinderLists {
    PositionList temporaryArchive;  // filled by the searches
    PositionList archive;           // loaded from and saved to the archive file
    bool archiveShown = false;      // the current list is the archive (else the temporary one)
    // The archive file's lines as this window last read or wrote them: what
    // another copy of the program added since is told from them at a save.
    // None while the archive was not read from the file.
    std::optional<PositionList> archiveOnDisk;

    // The list the list commands act on; the window shows it. "MostraArchivio"
    // and "CopiaTuttiNell'Archivio" are enabled while the temporary archive is current,
    // "MostraArchivioTemporaneo" while the archive is.
    PositionList& currentList() { return archiveShown ? archive : temporaryArchive; }
    const PositionList& currentList() const { return archiveShown ? archive : temporaryArchive; }
};

// The archive folder "Archivi" under the program folder, however its name is
// spelled on disk.
std::filesystem::path ArchiveFolder(const std::filesystem::path& programPath);
// The default archive in the archive folder.
std::filesystem::path DefaultArchivePath(const std::filesystem::path& programPath);

// A chosen name keeps its own extension; a name without "." gets ".ads".
std::string ArchiveFileName(const std::string& name);

// Window load: every line of the archive file into the archive, duplicates included. A
// missing archive file leaves the archive empty and is no error.
Outcome LoadArchive(const std::filesystem::path& archivePath, FinderLists& lists);

// Writes the archive to its file through a temporary file that then replaces the
// old one, so a failure leaves the old file whole. Entries another copy of
// the program saved in the file since this one read it are first added to
// the archive, in the file's order: two holders of one archive lose no entry.
Outcome SaveArchive(const std::filesystem::path& archivePath, FinderLists& lists);

// Loads the chosen archive after the window has saved the current one (stop
// when that save fails) and the user has answered whether to empty the archive.
// Runs of identical lines load once. A file that does not exist yet becomes
// the archive (the next save creates it) and the archive is emptied only when asked;
// a file that exists but cannot be read changes nothing and is reported.
Outcome SwitchArchive(FinderLists& lists, std::filesystem::path& archivePath,
                      const std::filesystem::path& chosenFolder, const std::string& chosenName,
                      bool emptyArchive);

// Writes the current list to the archive folder, appended to
// the file or replacing it; through a temporary file in both cases.
Outcome SaveListAs(const FinderLists& lists, const std::filesystem::path& programPath,
                   const std::string& chosenName, bool append);

// Adds an entry to the archive unless it holds an entry beginning with it (letter
// case ignored): a double click in the temporary archive.
void CopyToArchive(FinderLists& lists, const std::string& entry);

// Copies the selected entries of the current list (indices), in list order,
// into the archive as CopyToArchive does.
void CopySelectedToArchive(FinderLists& lists, const std::vector<int>& selected);

// The archive's entry edit: an empty answer changes nothing. True when changed
// (the window then draws the entry again).
bool EditArchiveEntry(FinderLists& lists, int index, const std::string& answer);

// The Delete key: removes the selected entries (indices) of a list.
void DeleteEntries(PositionList& list, std::vector<int> selected);

}  // namespace velmo
