// A private-profile text held in memory: sections in square brackets, one
// key=value per line. Sections and keys match without regard to letter case;
// comments, blank lines and unknown lines are kept as they were.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmo {

class ProfileDocument {
public:
    static ProfileDocument parse(std::string_view bytes);
    // The whole text, lines ending with CR LF.
    std::string serialize() const;

    // The stored value without its trailing blanks, or nothing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    void setValue(std::string_view section, std::string_view key, std::string_view value);
    void deleteKey(std::string_view section, std::string_view key);
    void deleteSection(std::string_view section);
    bool hasSection(std::string_view section) const;
    // Keys of a section in file order.
    std::vector<std::string> keys(std::string_view section) const;

private:
    struct Line {
        std::string text;  // the line as it stands in the file
        std::string key;   // the lowered key of a key=value line, else empty
    };
    struct Section {
        std::string header;  // "[Name]" as written
        std::vector<Line> lines;
        std::unordered_map<std::string, std::size_t> index;  // lowered key -> line
        void reindex();
    };

    Section* find(std::string_view section);
    const Section* find(std::string_view section) const;

    std::vector<std::string> preamble_;  // lines before the first section
    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t> sectionIndex_;  // lowered name -> section
    void reindexSections();
};

}  // namespace velmo
