// The language of velmo-cli's messages. The engines write their messages in
// Italian, the language the program is designed in, and velmo-cli's own
// messages are written in English; before a message reaches standard error it
// is put in the active language of the settings file through one table of
// message pairs (message_texts.cpp), so that no line mixes the two.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmo::cli {

enum class MessageLanguage { Italian, English };

// The message (UTF-8) in `language`, or nothing when the table does not know
// it. A message of either language is known; one already in `language` comes
// back as it is.
std::optional<std::string> Translated(std::string_view message, MessageLanguage language);

// The active language of a settings file: English when [Active Language]
// Language picks the entry of [Languages] named "English", else Italian (the
// texts a window shows before any translation). A missing or unreadable file
// gives Italian.
MessageLanguage LanguageOfSettings(const std::filesystem::path& file);

}  // namespace velmo::cli
