// The recent files in a File menu: the MIDI and song files opened last,
// newest first and numbered for the keyboard, between separators above an
// item of the menu (its Exit). The list is asked of the window directory each
// time the menu opens, and an entry chosen is opened through it, as a file
// named on the command line is; every window's File menu shows the same list.
#pragma once

class QAction;
class QMenu;

namespace velmo {

class WindowDirectory;

// The object name every entry of the list carries.
inline constexpr const char* kRecentFileEntryName = "RecentFile";

void ListRecentFilesIn(QMenu* menu, QAction* before, WindowDirectory& windows);

}  // namespace velmo
