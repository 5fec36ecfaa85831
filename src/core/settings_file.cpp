/*
 * Keeps a parsed copy of each settings file in memory, reloads it when the file on disk has
 * changed and writes it back whole. Reads and edits first call refreshIfChanged; edits then end in
 * changed(), which saves at once or, inside a Batch, leaves the save to the outermost Batch's
 * destructor. SettingsFileFor hands out one shared SettingsFile per path, so callers of the free
 * functions see the same document and the same batch depth.
 */
#include "core/settings_file.h"

#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

#include "core/text.h"

namespace fs = std::filesystem;

namespace velmo {

SettingsFile::SettingsFile(fs::path path) : path_(std::move(path)) {}

SettingsFile::Stamp SettingsFile::currentStamp() const {
    std::error_code error;
    Stamp stamp;
    stamp.time = fs::last_write_time(path_, error);
    if (error)
        return Stamp{};
    stamp.size = fs::file_size(path_, error);
    if (error)
        return Stamp{};
    stamp.exists = true;
    return stamp;
}

void SettingsFile::refreshIfChanged() {
    // A reload inside a batch would throw away edits not yet saved.
    if (batchDepth_ > 0 && loaded_)
        return;
    Stamp now = currentStamp();
    if (loaded_ && now == stamp_)
        return;
    std::string bytes;
    if (now.exists) {
        std::ifstream in(path_, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        if (!in.good() && !in.eof())
            bytes.clear();  // unreadable: as an empty file
    }
    document_ = ProfileDocument::Parse(bytes);
    // The stamp was taken before reading, so a change made during the read shows as a difference
    // next time.
    stamp_ = now;
    loaded_ = true;
}

bool SettingsFile::changed() {
    dirty_ = true;
    // True here means accepted, not saved; the outcome of the later write is kept in
    // lastWriteFailed_.
    if (batchDepth_ > 0)
        return true;
    dirty_ = false;
    // The text goes to a neighbour file first, so a failed write leaves the old settings whole.
    fs::path temporary = path_;
    temporary += ".tmp~";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document_.serialize();
        // Closing flushes, so the test below also catches errors from the last buffered bytes.
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            lastWriteFailed_ = true;
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, path_, error);
    if (error) {
        fs::remove(temporary, error);
        lastWriteFailed_ = true;
        return false;
    }
    lastWriteFailed_ = false;
    // Without the new stamp the next access would reparse the program's own write.
    stamp_ = currentStamp();
    return true;
}

std::string SettingsFile::read(std::string_view section, std::string_view key) {
    refreshIfChanged();
    std::string value = document_.value(section, key).value_or("");
    if (value.size() > kMaxValueLength)
        value.resize(kMaxValueLength);
    return value;
}

bool SettingsFile::write(std::string_view section, std::string_view key, std::string_view value) {
    refreshIfChanged();
    document_.setValue(section, key, value);
    return changed();
}

bool SettingsFile::deleteKey(std::string_view section, std::string_view key) {
    refreshIfChanged();
    // Nothing to delete counts as success and leaves the file untouched.
    if (!document_.value(section, key))
        return true;
    document_.deleteKey(section, key);
    return changed();
}

bool SettingsFile::deleteSection(std::string_view section) {
    refreshIfChanged();
    if (!document_.hasSection(section))
        return true;
    document_.deleteSection(section);
    return changed();
}

const ProfileDocument& SettingsFile::document() {
    refreshIfChanged();
    return document_;
}

SettingsFile::Batch::Batch(SettingsFile& file) : file_(file) {
    // Loads before raising the depth, after which refreshIfChanged stops looking at the disk.
    file_.refreshIfChanged();
    ++file_.batchDepth_;
}

SettingsFile::Batch::~Batch() {
    // The count drops first, so changed() finds depth 0 and writes.
    if (--file_.batchDepth_ == 0 && file_.dirty_)
        file_.changed();
}

fs::path ResolveFileName(const fs::path& path) {
    std::error_code error;
    if (fs::exists(path, error))
        return path;
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::string wanted = path.filename().string();
    // The first match in directory order wins; a scan error ends the loop and the path is returned
    // as given.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (EqualsIgnoreCase(it->path().filename().string(), wanted)) {
            return path.parent_path() / it->path().filename();
        }
    }
    return path;
}

SettingsFile& SettingsFileFor(const fs::path& path) {
    static std::map<std::string, std::unique_ptr<SettingsFile>> files;
    fs::path resolved = ResolveFileName(path);
    std::error_code error;
    fs::path absolute = fs::absolute(resolved, error);
    if (error)
        absolute = resolved;
    // Names that differ only in letter case denote one file.
    std::string identity = ToLowerAscii(absolute.lexically_normal().string());
    auto& slot = files[identity];
    if (!slot)
        slot = std::make_unique<SettingsFile>(resolved);
    return *slot;
}

std::string ReadIni(std::string_view section, std::string_view key, const fs::path& file) {
    return SettingsFileFor(file).read(section, key);
}

void WriteIni(std::string_view section, const char* key, std::string_view value,
              const fs::path& file) {
    // A null key deletes the whole section, and value is ignored.
    if (key == nullptr) {
        SettingsFileFor(file).deleteSection(section);
    } else {
        SettingsFileFor(file).write(section, key, value);
    }
}

void DeleteIniKey(std::string_view section, std::string_view key, const fs::path& file) {
    SettingsFileFor(file).deleteKey(section, key);
}

}  // namespace velmo
