/*
 * Carries the melody settings, the playback values and the string filter into a form of texts,
 * tests those texts, and copies them back. One table gives the setting behind each box, and all
 * three steps index it by the position of the text, so its order has to match the order of the
 * boxes. The test and the copy are separate calls: CloseSongOptions does not run
 * RefuseSongOptions, so a caller that wants bad input refused has to ask first.
 */
#include "finder/songs/song_options.h"

#include "base/text.h"
#include "finder/chords/search_settings.h"

namespace velmo {

namespace {

// The setting of each box, by field (none for the playback boxes and the
// string filter).
constexpr std::string_view kFieldSettings[14] = {
    "MaxDifficulty",
    "HorizontalFactor",
    "VerticalFactor",
    "OneStringFactor",
    "CapoFret",
    "PositionFrets",
    "GroupFretSpan",
    "MelodyTransposition",
    "FirstNote",
    "NotesExamined",
    "",
    "",
    "",
    "GroupSize",
};
constexpr int kStringFilterField = 12;
// Added behind the filter on closing and cut off again on opening: with lastString 5, six digits
// are stored as seventeen and six of them are shown.
constexpr const char* kFilterPadding = "11111111111";

}  // namespace

SongOptionsForm OpenSongOptions(const MelodySettings& settings, std::string_view stringFilter,
                                const SongPlayback& playback, int lastString) {
    SongOptionsForm form;
    for (std::size_t field = 0; field < form.texts.size(); ++field) {
        // The lookup is dereferenced untested, so a name in the table has to be one that
        // FindMelodySetting knows.
        if (!kFieldSettings[field].empty())
            form.texts[field] =
                MelodyValueText(settings, *FindMelodySetting(kFieldSettings[field]));
    }
    form.texts[kTempoField] = std::to_string(playback.SongTempo);
    form.texts[kNoteOffsetField] = std::to_string(playback.SongNoteOffset);
    form.texts[kStringFilterField] =
        std::string(stringFilter.substr(0, std::size_t(lastString) + 1));
    form.Aperte = settings.Aperte;
    form.ComeArpeggio = settings.ComeArpeggio;
    form.ComeTapping = settings.ComeTapping;
    return form;
}

SongOptionsRefusal RefuseSongOptions(const SongOptionsForm& form, int lastString) {
    // The first bad box in form order is the one reported; later ones are not looked at.
    for (int field = 0; field < int(form.texts.size()); ++field) {
        const std::string& text = form.texts[std::size_t(field)];
        NumberRange range;
        if (field == kStringFilterField) {
            // The filter is tested as digits, not as a number: lastString 5 asks for six of them.
            // The range stays empty here and the flag tells the caller why.
            if (!StringDigits{}.admits(text, lastString + 1))
                return {field, {}, true};
            continue;
        }
        if (field == kTempoField) {
            range = {"", 0, 480};  // 0 plays at the song's own tempo
        } else if (field == kNoteOffsetField) {
            range = {"", -48, 48};
        } else {
            const NamedMelodySetting& setting = *FindMelodySetting(kFieldSettings[field]);
            // The type of the member decides the last flag of the range: false for a setting held
            // as a double, true for the others.
            bool real = std::holds_alternative<double MelodySettings::*>(setting.member);
            range = {"", double(setting.minimum), double(setting.maximum), !real};
        }
        if (!range.admits(text))
            return {field, range};
    }
    return {};
}

int SongPlaybackValue(const std::string& text) {
    return SettingValue(text);
}

void CloseSongOptions(const SongOptionsForm& form, MelodySettings& settings,
                      std::string& stringFilter, SongPlayback& playback) {
    for (std::size_t field = 0; field < form.texts.size(); ++field) {
        if (!kFieldSettings[field].empty())
            StoreMelodyValue(settings, *FindMelodySetting(kFieldSettings[field]),
                             form.texts[field]);
    }
    playback.SongTempo = SongPlaybackValue(form.texts[kTempoField]);
    playback.SongNoteOffset = SongPlaybackValue(form.texts[kNoteOffsetField]);
    stringFilter = form.texts[kStringFilterField] + kFilterPadding;
    settings.Aperte = form.Aperte;
    settings.ComeArpeggio = form.ComeArpeggio;
    settings.ComeTapping = form.ComeTapping;
}

}  // namespace velmo
