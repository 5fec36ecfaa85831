// Reads back the notes of a MusicXML document, for the export tests.
#pragma once

#include <QByteArray>
#include <QXmlStreamReader>
#include <optional>
#include <utility>
#include <vector>

namespace velmo::testing {

// The defaults are what a rest keeps: no pitch, no string, no fret. Equality is memberwise and
// compares quarters exactly, so both sides must get them by the same division.
struct XmlNote {
    bool rest = false;
    bool chord = false;
    bool grace = false;
    int midiPitch = -1;
    double quarters = 0;  // duration / divisions
    int string = 0, fret = -1;
    bool operator==(const XmlNote&) const = default;
};

struct XmlScore {
    QString version;
    bool tabClef = false;
    std::vector<int> tuning;  // staff-tuning lines in order (line 1, the lowest, first)
    int measures = 0;
    // The first key and time signature; none read when absent.
    std::optional<int> fifths;
    std::optional<std::pair<int, int>> time;  // beats, beat type
    std::vector<XmlNote> notes;
};

// The letter's index in the spaced string is its distance from C in semitones: E is at 4, F at 5,
// B at 11. A letter that is not in it gives -1.
inline int StepPitch(const QString& step) {
    static const QString steps = "C D EF G A B";
    return int(steps.indexOf(step));
}

// Makes one pass: start tags fill step, alter, octave and the current note, and the end tag of a
// note or staff-tuning stores the result. Other elements are passed over. Malformed input ends the
// loop early and returns what was read so far, with no error.
inline XmlScore ReadMusicXml(const QByteArray& bytes) {
    XmlScore score;
    QXmlStreamReader xml(bytes);
    int divisions = 1;
    XmlNote note;
    int step = 0, alter = 0, octave = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        QStringView name = xml.name();
        if (xml.isEndElement()) {
            if (name == u"note") {
                // Octave 4 starts at middle C: 12 x 5 + 0 = 60. The low E of a guitar, in octave
                // 2, is 12 x 3 + 4 = 40.
                if (!note.rest)
                    note.midiPitch = 12 * (octave + 1) + step + alter;
                score.notes.push_back(note);
            } else if (name == u"staff-tuning") {
                score.tuning.push_back(12 * (octave + 1) + step + alter);
            }
            continue;
        }
        if (!xml.isStartElement())
            continue;
        if (name == u"score-partwise") {
            score.version = xml.attributes().value("version").toString();
        } else if (name == u"measure") {
            ++score.measures;
        } else if (name == u"divisions") {
            divisions = xml.readElementText().toInt();
        } else if (name == u"fifths" && !score.fifths) {
            score.fifths = xml.readElementText().toInt();
        } else if (name == u"beats" && !score.time) {
            // A beat type of 0 marks a signature that is still half read; once it is filled, later
            // time signatures are ignored.
            score.time = std::pair(xml.readElementText().toInt(), 0);
        } else if (name == u"beat-type" && score.time && score.time->second == 0) {
            score.time->second = xml.readElementText().toInt();
        } else if (name == u"sign") {
            score.tabClef |= xml.readElementText() == "TAB";
        } else if (name == u"note" || name == u"staff-tuning") {
            // Cleared at each start tag, because a missing alter must mean 0 and not the previous
            // note's value.
            note = {};
            step = alter = octave = 0;
        } else if (name == u"step" || name == u"tuning-step") {
            step = StepPitch(xml.readElementText());
        } else if (name == u"alter" || name == u"tuning-alter") {
            alter = xml.readElementText().toInt();
        } else if (name == u"octave" || name == u"tuning-octave") {
            octave = xml.readElementText().toInt();
        } else if (name == u"rest") {
            note.rest = true;
        } else if (name == u"chord") {
            note.chord = true;
        } else if (name == u"grace") {
            note.grace = true;
        } else if (name == u"duration") {
            note.quarters = xml.readElementText().toDouble() / divisions;
        } else if (name == u"string") {
            note.string = xml.readElementText().toInt();
        } else if (name == u"fret") {
            note.fret = xml.readElementText().toInt();
        }
    }
    return score;
}

}  // namespace velmo::testing
