// The settings file on disk: read once and kept in memory, each change written
// at once through a temporary file that then replaces the old one, and a
// change made to the file from outside seen at the next read.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/profile_document.h"

namespace velmo {

// Values are read through a 128-character buffer: 127 characters at most.
inline constexpr std::size_t kMaxValueLength = 127;

class SettingsFile {
public:
    explicit SettingsFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return path_; }

    // The stored value, cut to 127 characters; missing gives the empty text.
    std::string read(std::string_view section, std::string_view key);
    // Each returns false when the file could not be written; memory keeps the change.
    bool write(std::string_view section, std::string_view key, std::string_view value);
    bool deleteKey(std::string_view section, std::string_view key);
    bool deleteSection(std::string_view section);

    // The whole document as last read (for tools that list keys).
    const ProfileDocument& document();

    // While a Batch lives the file is neither looked at nor written; the
    // changes are written once when the last Batch ends. Used where many
    // reads and writes make one logical change (a window's translation).
    class Batch {
    public:
        explicit Batch(SettingsFile& file);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SettingsFile& file_;
    };

    bool lastWriteFailed() const { return lastWriteFailed_; }
    // The file exists but could not be read, or was refused: it is never
    // written over.
    bool unreadable() {
        refreshIfChanged();
        return unreadable_ || refused_;
    }
    // Marks a file that was read but not understood (another text, another
    // encoding): for the rest of the run it is neither read again nor
    // written; `problem` is reported.
    void refuse(const std::string& problem);
    // While the file is unreadable, reads are served from `bytes` (the
    // delivered settings file); nothing is saved.
    void serveDefaults(std::string_view bytes);

    // Problems are reported once each: an unreadable file when it is first
    // read, the first change that could not be saved. Those found before a
    // reporter is set are handed to it when it is set.
    void reportProblemsTo(std::function<void(const std::string&)> reporter);
    const std::vector<std::string>& problems() const { return problems_; }

private:
    struct Stamp {
        std::filesystem::file_time_type time{};
        std::uintmax_t size = 0;
        bool exists = false;
        bool operator==(const Stamp&) const = default;
    };
    Stamp currentStamp() const;
    void refreshIfChanged();
    bool changed();
    bool isReadOnly() const;
    void report(const std::string& problem);

    std::filesystem::path path_;
    ProfileDocument document_;
    Stamp stamp_;
    bool loaded_ = false;
    int batchDepth_ = 0;
    bool dirty_ = false;
    bool lastWriteFailed_ = false;
    bool unreadable_ = false;
    bool refused_ = false;
    bool writeFailureReported_ = false;
    std::vector<std::string> problems_;
    std::function<void(const std::string&)> reporter_;
};

// The file a name denotes: the name itself when it exists, else an entry of
// its folder whose name differs only in letter case, else the name as given.
std::filesystem::path ResolveFileName(const std::filesystem::path& path);

// One SettingsFile per file, however its name is spelled: "VelmoGtr.INI" and
// "velmogtr.INI" in one folder are the same object.
SettingsFile& SettingsFileFor(const std::filesystem::path& path);

// The private-profile functions of the windows, on the file named.
std::string ReadIni(std::string_view section, std::string_view key,
                    const std::filesystem::path& file);
// A null key deletes the whole section.
void WriteIni(std::string_view section, const char* key, std::string_view value,
              const std::filesystem::path& file);
void DeleteIniKey(std::string_view section, std::string_view key,
                  const std::filesystem::path& file);

}  // namespace velmo
