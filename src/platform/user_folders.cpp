/*
 * Finds the desktop's documents or pictures folder through Qt, falling back to the home folder.
 */
#include "platform/user_folders.h"

#include <QDir>
#include <QStandardPaths>

namespace velmo {

namespace {

std::filesystem::path ExistingOrHome(QStandardPaths::StandardLocation location) {
    QString folder = QStandardPaths::writableLocation(location);
    // The empty answer needs its own test: QDir takes an empty path as the working directory,
    // which would pass as existing.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return std::filesystem::path(folder.toStdString());
}

}  // namespace

std::filesystem::path UserDocumentsFolder() {
    return ExistingOrHome(QStandardPaths::DocumentsLocation);
}

std::filesystem::path UserPicturesFolder() {
    return ExistingOrHome(QStandardPaths::PicturesLocation);
}

}  // namespace velmo
