/*
 * Hands programs and files to Qt to start, and reports only whether the start succeeded, not how
 * the program ends.
 */
#include "platform/external_programs.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QUrl>

#include "platform/qt_text.h"

namespace velmo {

bool DesktopPrograms::startDetached(const std::string& program,
                                    const std::vector<std::filesystem::path>& arguments) {
    QStringList list;
    // Paths are decoded from the file system's encoding, unlike the program name; each remains one
    // argument, spaces included.
    for (const std::filesystem::path& argument : arguments)
        list << QFile::decodeName(argument.c_str());
    return QProcess::startDetached(ToQt(program), list);
}

bool DesktopPrograms::openWithDefaultApplication(const std::filesystem::path& file) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(file.c_str())));
}

}  // namespace velmo
