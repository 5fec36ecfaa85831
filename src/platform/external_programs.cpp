#include "platform/external_programs.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QUrl>

#include "platform/qt_text.h"

namespace velmo {

namespace {

QString PathText(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

}  // namespace

bool StartDetached(const std::string& program, const std::vector<std::filesystem::path>& files) {
    QStringList arguments;
    for (const std::filesystem::path& file : files)
        arguments << PathText(file);
    return QProcess::startDetached(ToQt(program), arguments);
}

bool OpenWithDefaultApplication(const std::filesystem::path& file) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(PathText(file)));
}

}  // namespace velmo
