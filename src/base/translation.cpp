/*
 * Matches a window's controls with the numbered entries of its settings section and returns the
 * active language's text for those found. The Italian caption and tooltip, joined by the section
 * sign, serve as an entry's identity. Texts are gathered under Temp while the old section stays
 * intact; when a control is not found at its own number, the section is rebuilt from Temp, which
 * is deleted at the end.
 */
#include "base/translation.h"

#include <array>

#include "base/text.h"

namespace velmo {

namespace {

std::string Key(int index, const std::string& language) {
    return std::to_string(index) + "." + language;
}

class Translator {
public:
    Translator(SettingsFile& file, const std::string& section) : file_(file), section_(section) {
        for (int j = 1; j <= 3; ++j)
            languages_[j - 1] = file_.read("Languages", std::to_string(j));
    }

    TranslationResult run(const std::vector<ControlText>& controls) {
        result_.ActiveLanguage = int(NumericValue(file_.read("Active Language", "Language")));
        result_.texts.resize(controls.size());
        for (std::size_t i = 0; i < controls.size(); ++i)
            translate(int(i), controls[i]);
        if (result_.sectionRebuilt)
            rebuildSection();
        file_.deleteSection("Temp");
        return std::move(result_);
    }

private:
    static bool takesPart(const std::string& tooltip, int helpContext) {
        return (tooltip != "^" && !tooltip.empty()) || helpContext > 0;
    }

    void translate(int i, const ControlText& control) {
        std::string tooltip = TrimRight(control.tag);
        if (!takesPart(tooltip, control.helpContext))
            return;
        // The file keeps no more of a value than its read buffer holds: a longer
        // identity is compared as it was stored, or it would never match again.
        std::string identity = Mid(control.caption + kSectionSign + tooltip, 1, kMaxValueLength);
        // Entries in place are copied to Temp as well, since a later control may force a rebuild,
        // and that reads Temp alone.
        if (file_.read(section_, Key(i, "Italiano")) == identity) {
            carryOver(i, i);
            return;
        }
        result_.sectionRebuilt = true;
        // The control may have moved: an entry stored under 4 for what is now control 6 is copied
        // to 6 in Temp. The old section can still be searched because it is rebuilt only after the
        // last control.
        for (int k = 0; k <= kMaxTranslatedControl; ++k) {
            if (file_.read(section_, Key(k, "Italiano")) == identity) {
                carryOver(k, i);
                return;
            }
        }
        // A control the file does not know yet: every language starts in Italian.
        for (const std::string& language : languages_) {
            if (language.empty())
                break;
            file_.write("Temp", Key(i, language), identity);
        }
    }

    // Copies the texts of entry `from` to the scratch entry `to` and picks the
    // active language's text for control `to`.
    void carryOver(int from, int to) {
        for (int j = 1; j <= 3; ++j) {
            const std::string& language = languages_[j - 1];
            if (language.empty())
                continue;
            std::string text = file_.read(section_, Key(from, language));
            file_.write("Temp", Key(to, language), text);
            // Languages count from 1, so 0 or a number above 3 picks no text, though the entries
            // are still carried over.
            if (j == result_.ActiveLanguage)
                result_.texts[to] = text;
        }
    }

    void rebuildSection() {
        file_.deleteSection(section_);
        for (int i = 0; i <= kMaxTranslatedControl; ++i) {
            for (const std::string& language : languages_) {
                if (language.empty())
                    break;
                std::string text = file_.read("Temp", Key(i, language));
                if (!text.empty())
                    file_.write(section_, Key(i, language), text);
            }
        }
    }

    SettingsFile& file_;
    const std::string& section_;
    std::array<std::string, 3> languages_;
    TranslationResult result_;
};

}  // namespace

std::string ActiveLanguageName(SettingsFile& file) {
    long number = NumericValue(file.read("Active Language", "Language"));
    if (number < 1 || number > 3)
        return {};
    return file.read("Languages", std::to_string(number));
}

TranslationResult TranslateControls(SettingsFile& file, const std::string& section,
                                    const std::vector<ControlText>& controls) {
    // Temp is filled and deleted inside this batch, so the scratch entries are not written to
    // disk, and the file is not looked at again halfway through.
    SettingsFile::Batch batch(file);
    return Translator(file, section).run(controls);
}

std::optional<std::pair<std::string, std::string>> SplitTranslation(const std::string& text) {
    std::size_t mark = text.find(kSectionSign);
    if (mark == std::string::npos)
        return std::nullopt;
    // For example, "Apri§Apre un file" gives "Apri" and "Apre un file"; a second sign would stay
    // in the tooltip.
    return std::make_pair(text.substr(0, mark), text.substr(mark + 1));
}

}  // namespace velmo
