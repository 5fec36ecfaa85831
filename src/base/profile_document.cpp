/*
 * Holds a settings text as lines and finds sections and keys through maps from lowered names to
 * positions. parse fills the lines and then builds the maps; lookups and edits go through find.
 * The maps store positions, not pointers, so an edit that shifts lines or sections must rebuild
 * the map concerned. serialize ignores the maps and writes the stored lines in order.
 */
#include "base/profile_document.h"

#include "base/file_io.h"
#include "base/text.h"

namespace velmo {

namespace {

std::string_view StripBlanks(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The section name of a "[Name]" line, or nothing.
std::optional<std::string_view> SectionName(std::string_view line) {
    std::string_view stripped = StripBlanks(line);
    // "[]" is a section with an empty name, and text after the first "]" is ignored, so "[Scales]
    // x" names "Scales".
    if (stripped.size() < 2 || stripped.front() != '[')
        return std::nullopt;
    std::size_t close = stripped.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return StripBlanks(stripped.substr(1, close - 1));
}

// The lowered key of a "key=value" line, or empty for comments and other lines.
std::string KeyOf(std::string_view line) {
    std::string_view stripped = StripBlanks(line);
    if (stripped.empty() || stripped.front() == ';')
        return {};
    std::size_t equals = stripped.find('=');
    if (equals == std::string_view::npos)
        return {};
    // " Name = x" gives "name". A line "=x" gives an empty key and is kept like a comment, out of
    // the index.
    return ToLowerAscii(StripBlanks(stripped.substr(0, equals)));
}

}  // namespace

void ProfileDocument::Section::reindex() {
    index.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // try_emplace keeps the first of repeated keys; later ones stay in the text but value does
        // not see them.
        if (!lines[i].key.empty())
            index.try_emplace(lines[i].key, i);
    }
}

void ProfileDocument::reindexSections() {
    sectionIndex_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        auto name = SectionName(sections_[i].header);
        sectionIndex_.try_emplace(ToLowerAscii(name.value_or("")), i);
    }
}

ProfileDocument ProfileDocument::parse(std::string_view bytes) {
    ProfileDocument document;
    for (const std::string& line : SplitLines(bytes)) {
        if (SectionName(line)) {
            document.sections_.push_back(Section{line, {}, {}});
        } else if (document.sections_.empty()) {
            document.preamble_.push_back(line);
        } else {
            // Comments and blank lines join the section above them, so deleting a section removes
            // them too.
            document.sections_.back().lines.push_back(Line{line, KeyOf(line)});
        }
    }
    for (Section& section : document.sections_)
        section.reindex();
    document.reindexSections();
    return document;
}

std::string ProfileDocument::serialize() const {
    std::string out;
    for (const std::string& line : preamble_)
        out += line + kLineEnd;
    for (const Section& section : sections_) {
        // An input with bare LF or without a final line end comes out with CR LF on each line.
        out += section.header + kLineEnd;
        for (const Line& line : section.lines)
            out += line.text + kLineEnd;
    }
    return out;
}

ProfileDocument::Section* ProfileDocument::find(std::string_view section) {
    auto it = sectionIndex_.find(ToLowerAscii(StripBlanks(section)));
    // The pointer lasts until a section is added or erased, since sections_ may then move its
    // elements.
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

const ProfileDocument::Section* ProfileDocument::find(std::string_view section) const {
    auto it = sectionIndex_.find(ToLowerAscii(StripBlanks(section)));
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

std::optional<std::string> ProfileDocument::value(std::string_view section,
                                                  std::string_view key) const {
    const Section* found = find(section);
    if (!found)
        return std::nullopt;
    auto it = found->index.find(ToLowerAscii(StripBlanks(key)));
    if (it == found->index.end())
        return std::nullopt;
    // Leading blanks belong to the value (a caption may begin with one).
    std::string_view line = found->lines[it->second].text;
    // An indexed line has an "=", as KeyOf requires one. "Name = x " gives " x".
    std::string_view value = line.substr(line.find('=') + 1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.remove_suffix(1);
    return std::string(value);
}

void ProfileDocument::setValue(std::string_view section, std::string_view key,
                               std::string_view value) {
    std::string keyText(StripBlanks(key));
    std::string lowered = ToLowerAscii(keyText);
    // An existing line is replaced whole, so it takes the caller's spelling of the key and loses
    // blanks around the old one.
    std::string lineText = keyText + "=" + std::string(value);
    Section* found = find(section);
    if (!found) {
        sections_.push_back(Section{"[" + std::string(StripBlanks(section)) + "]", {}, {}});
        sectionIndex_.try_emplace(ToLowerAscii(StripBlanks(section)), sections_.size() - 1);
        // Taken after push_back, which may move the sections.
        found = &sections_.back();
    }
    auto it = found->index.find(lowered);
    if (it != found->index.end()) {
        // The key and its position stay, so the index still holds.
        found->lines[it->second].text = lineText;
        return;
    }
    // A new key goes after the section's last key, before trailing blank lines.
    std::size_t at = found->lines.size();
    // With lines "a=1", "b=2", "", "" the new key lands at 2. A closing comment is not blank, so
    // the key goes below it.
    while (at > 0 && StripBlanks(found->lines[at - 1].text).empty())
        --at;
    found->lines.insert(found->lines.begin() + at, Line{lineText, lowered});
    // Added at the very end, the line shifts no other and one new entry is enough; in the middle,
    // the positions after it change.
    if (at == found->lines.size() - 1) {
        found->index.emplace(lowered, at);
    } else {
        found->reindex();
    }
}

void ProfileDocument::deleteKey(std::string_view section, std::string_view key) {
    Section* found = find(section);
    if (!found)
        return;
    auto it = found->index.find(ToLowerAscii(StripBlanks(key)));
    if (it == found->index.end())
        return;
    found->lines.erase(found->lines.begin() + it->second);
    // The lines below have moved up one. A later line with the same key now becomes the one that
    // value finds.
    found->reindex();
}

void ProfileDocument::deleteSection(std::string_view section) {
    Section* found = find(section);
    if (!found)
        return;
    sections_.erase(sections_.begin() + (found - sections_.data()));
    reindexSections();
}

bool ProfileDocument::hasSection(std::string_view section) const {
    return find(section);
}

std::vector<std::string> ProfileDocument::keys(std::string_view section) const {
    std::vector<std::string> result;
    const Section* found = find(section);
    if (!found)
        return result;
    for (const Line& line : found->lines) {
        if (line.key.empty())
            continue;
        std::string_view stripped = StripBlanks(line.text);
        // Read from the text, not from the lowered key, to keep the letter case as written.
        result.emplace_back(StripBlanks(stripped.substr(0, stripped.find('='))));
    }
    return result;
}

}  // namespace velmo
