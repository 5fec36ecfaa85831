// The system's texts are Latin-1 bytes; Qt widgets hold QString. Every
// conversion between the two goes through here.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace velmo {

inline QString ToQt(const std::string& latin1) {
    return QString::fromLatin1(latin1.data(), qsizetype(latin1.size()));
}

inline std::string FromQt(const QString& text) {
    QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// A text whose lines end with CR LF (as the system writes them), as a text
// box or label shows it: lines ending with LF alone.
inline QString ToQtLines(std::string_view latin1) {
    return ToQt(std::string(latin1)).remove('\r');
}

}  // namespace velmo
