/*
 * Serves settings from a document in memory and keeps it in step with one file on disk. Reads and
 * changes first call refreshIfChanged, which reads the file again when its stamp differs. Changes
 * then go through changed, which writes the whole document or, inside a Batch, only marks it
 * dirty. An unreadable or refused file turns writing off while memory goes on serving. The free
 * functions at the end find the one shared object for a file name, so separate callers see the
 * same memory.
 */
#include "base/settings_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <system_error>

#include "base/file_io.h"
#include "base/text.h"

namespace fs = std::filesystem;

namespace velmo {
namespace {
constexpr const char* kNothingSaved =
    ". Il programma usa le impostazioni di base e non salva nulla in quel file.";
constexpr const char* kNotSaved = ". Le modifiche alle impostazioni non saranno salvate.";
}  // namespace

SettingsFile::SettingsFile(fs::path path) : path_(std::move(path)) {}

// A failure at either step gives the default stamp, so a file that stays missing compares equal
// and is not read at each call.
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
    if ((batchDepth_ > 0 || refused_) && loaded_)
        return;
    // Taken before the read: a change that lands during the read leaves an older stamp here, and
    // the next call reads again.
    Stamp now = currentStamp();
    if (loaded_ && now == stamp_)
        return;
    stamp_ = now;
    loaded_ = true;
    FileRead file = ReadWholeFile(path_);
    if (file.ok() || file.outcome.code == Outcome::Code::Missing) {
        document_ = ProfileDocument::parse(file.bytes);
        unreadable_ = false;
        return;
    }
    // An existing file that cannot be read is never written over: what is in
    // memory (empty, or the delivered defaults) goes on serving the reads.
    if (!unreadable_)
        report(CannotReadMessage(path_, file.outcome.message) + kNothingSaved);
    unreadable_ = true;
}

// Replacing a file needs write access to its folder, not to the file itself, so a write-protected
// file would be replaced without this test. The mode bits are looked at too because access() lets
// root write regardless of them. A missing file passes, so that it can be created.
bool SettingsFile::isReadOnly() const {
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0)
        return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
           ::access(path_.c_str(), W_OK) != 0;
}

bool SettingsFile::changed() {
    dirty_ = true;
    if (batchDepth_ > 0)
        return true;
    // Cleared even when the write fails: the change stays in memory and goes out with the next
    // one, as the whole document is written, unless the file is read anew first.
    dirty_ = false;
    // An unreadable or refused file was reported when it was read; it is
    // never written.
    lastWriteFailed_ = unreadable_ || refused_;
    if (!lastWriteFailed_) {
        Outcome written =
            isReadOnly()
                ? Outcome::failure(Outcome::Code::Unwritable,
                                   CannotWriteMessage(path_, "il file \xE8 di sola lettura"))
                : ReplaceFileContents(path_, document_.serialize());
        lastWriteFailed_ = !written.ok();
        if (lastWriteFailed_ && !writeFailureReported_) {
            writeFailureReported_ = true;
            report(written.message + kNotSaved);
        }
    }
    if (lastWriteFailed_)
        return false;
    // Without the new stamp the next call would take this write for a change from outside and read
    // the file again.
    stamp_ = currentStamp();
    return true;
}

void SettingsFile::report(const std::string& problem) {
    problems_.push_back(problem);
    if (reporter_)
        reporter_(problem);
}

void SettingsFile::reportProblemsTo(std::function<void(const std::string&)> reporter) {
    reporter_ = std::move(reporter);
    if (reporter_) {
        for (const std::string& problem : problems_)
            reporter_(problem);
    }
}

void SettingsFile::refuse(const std::string& problem) {
    // Loading comes first because refused_ stops a new read only once loaded_ is set; otherwise
    // the next call would fill the emptied document from the file.
    refreshIfChanged();
    if (refused_)
        return;
    refused_ = true;
    document_ = ProfileDocument();
    report(problem + kNothingSaved);
}

void SettingsFile::serveDefaults(std::string_view bytes) {
    refreshIfChanged();
    if (unreadable_ || refused_)
        document_ = ProfileDocument::parse(bytes);
}

std::string SettingsFile::read(std::string_view section, std::string_view key) {
    refreshIfChanged();
    std::string value = document_.value(section, key).value_or("");
    // Only the returned copy is cut; the document keeps the full value.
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

// The refresh loads the document before the count freezes it for the batch. Batches may nest: only
// the one that brings the count back to 0 writes, and a failure there is seen through
// lastWriteFailed, as a destructor returns nothing.
SettingsFile::Batch::Batch(SettingsFile& file) : file_(file) {
    file_.refreshIfChanged();
    ++file_.batchDepth_;
}

SettingsFile::Batch::~Batch() {
    if (--file_.batchDepth_ == 0 && file_.dirty_)
        file_.changed();
}

fs::path ResolveFileName(const fs::path& path) {
    std::error_code error;
    if (fs::exists(path, error))
        return path;
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::string wanted = path.filename().string();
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
    // The map owns each object until the program ends, so a returned reference can be kept.
    // ReadIni and WriteIni come here too, hence a Batch on the object also holds back their
    // writes.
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
