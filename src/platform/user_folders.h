// Where the user's own files are offered first: the desktop's documents and
// pictures folders (the XDG user folders), never the program's hidden data
// folder; the home folder where the desktop names none.
#pragma once

#include <filesystem>

namespace velmo {

std::filesystem::path UserDocumentsFolder();
std::filesystem::path UserPicturesFolder();

}  // namespace velmo
