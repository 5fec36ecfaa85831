// The system's texts are Latin-1 bytes; Qt widgets hold QString. Every
// conversion between the two goes through here.
#pragma once

#include <QString>
#include <string>

namespace velmo {

inline QString ToQt(const std::string& latin1) {
    return QString::fromLatin1(latin1.data(), qsizetype(latin1.size()));
}

inline std::string FromQt(const QString& text) {
    QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

}  // namespace velmo
