/*
 * Turns a tablature score into MusicXML text in memory, then hands the finished bytes over to
 * replace the target file. The document is written front to back in a single pass: the header, the
 * part list, then the measures with their notes. The format fixes the order of child elements, so
 * the order of the write calls is part of the result. Start and end calls must also stay paired,
 * because each end call closes whichever element was opened last.
 */
#include "platform/musicxml_writer.h"

#include <QXmlStreamWriter>

#include "base/file_io.h"

namespace velmo {

namespace {

// Indexed by pitch class together with the alterations below: a black key is spelled as the sharp
// of the note under it, never as a flat. Class 10 gives A with alteration 1.
constexpr const char* kSteps = "CCDDEFFGGAAB";
constexpr int kAlters[12] = {0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0};

// Splits a MIDI number into step, alteration and octave, with 60 as C in octave 4. For 61 the
// class is 1, giving C with alter 1, and 61 / 12 - 1 gives octave 4. The number must not be
// negative, since its remainder indexes the tables. The prefix lets the same code write "step" for
// a note and "tuning-step" for a string.
void WritePitch(QXmlStreamWriter& xml, const QString& prefix, int midiPitch) {
    int pc = midiPitch % 12;
    xml.writeTextElement(prefix + "step", QString(QChar(kSteps[pc])));
    if (kAlters[pc] != 0)
        xml.writeTextElement(prefix + "alter", QString::number(kAlters[pc]));
    xml.writeTextElement(prefix + "octave", QString::number(midiPitch / 12 - 1));
}

void WriteAttributes(QXmlStreamWriter& xml, const TabScore& score) {
    xml.writeStartElement("attributes");
    xml.writeTextElement("divisions", QString::number(score.divisions));
    xml.writeStartElement("key");
    xml.writeTextElement("fifths", QString::number(score.fifths));
    xml.writeTextElement("mode", "major");
    xml.writeEndElement();
    xml.writeStartElement("time");
    xml.writeTextElement("beats", QString::number(score.beats));
    xml.writeTextElement("beat-type", QString::number(score.beatType));
    xml.writeEndElement();
    xml.writeStartElement("clef");
    xml.writeTextElement("sign", "TAB");
    xml.writeTextElement("line", "5");
    xml.writeEndElement();
    xml.writeStartElement("staff-details");
    xml.writeTextElement("staff-lines", QString::number(score.tuning.size()));
    // Line 1 is the lowest string.
    for (std::size_t line = 1; line <= score.tuning.size(); ++line) {
        xml.writeStartElement("staff-tuning");
        xml.writeAttribute("line", QString::number(line));
        WritePitch(xml, "tuning-", score.tuning[score.tuning.size() - line]);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

// Writes one note or rest, with its children in the sequence MusicXML demands: grace, chord, pitch
// or rest, duration, voice, type, dot, time modification, notations.
void WriteNote(QXmlStreamWriter& xml, const ScoreNote& note) {
    xml.writeStartElement("note");
    if (note.grace)
        xml.writeEmptyElement("grace");
    // Marks a note that sounds together with the one written before it, so the notes of a chord
    // must follow each other in the list.
    if (note.chord)
        xml.writeEmptyElement("chord");
    if (note.rest) {
        xml.writeEmptyElement("rest");
    } else {
        xml.writeStartElement("pitch");
        WritePitch(xml, "", note.midiPitch);
        xml.writeEndElement();
    }
    // A grace note takes no time from the measure, and the format allows it no duration.
    if (!note.grace)
        xml.writeTextElement("duration", QString::number(note.duration));
    xml.writeTextElement("voice", "1");
    if (!note.type.empty())
        xml.writeTextElement("type", QString::fromStdString(note.type));
    if (note.dotted)
        xml.writeEmptyElement("dot");
    // Three notes in the time of two. This only describes the notation; the duration above is
    // written as the score gives it.
    if (note.triplet) {
        xml.writeStartElement("time-modification");
        xml.writeTextElement("actual-notes", "3");
        xml.writeTextElement("normal-notes", "2");
        xml.writeEndElement();
    }
    bool tuplet = note.tupletStart || note.tupletStop;
    // A rest has no string or fret, so it gets this element only when a tuplet starts or stops on
    // it; otherwise the element would be empty.
    if (!note.rest || tuplet) {
        xml.writeStartElement("notations");
        if (note.tupletStart) {
            xml.writeEmptyElement("tuplet");
            // An attribute written straight after an empty element still belongs to that element.
            xml.writeAttribute("type", "start");
        }
        if (note.tupletStop) {
            xml.writeEmptyElement("tuplet");
            xml.writeAttribute("type", "stop");
        }
        if (!note.rest) {
            xml.writeStartElement("technical");
            xml.writeTextElement("string", QString::number(note.string));
            xml.writeTextElement("fret", QString::number(note.fret));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// Declares the single part. "P1" must match the id of the part element written later, and "P1-I1"
// ties the MIDI settings to the instrument.
void WritePartList(QXmlStreamWriter& xml) {
    xml.writeStartElement("part-list");
    xml.writeStartElement("score-part");
    xml.writeAttribute("id", "P1");
    xml.writeTextElement("part-name", kGuitarPartName);
    xml.writeStartElement("score-instrument");
    xml.writeAttribute("id", "P1-I1");
    xml.writeTextElement("instrument-name", kGuitarPartName);
    xml.writeEndElement();
    xml.writeStartElement("midi-instrument");
    xml.writeAttribute("id", "P1-I1");
    xml.writeTextElement("midi-channel", "1");
    xml.writeTextElement("midi-program", QString::number(kGuitarProgram + 1));  // counted from 1
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

}  // namespace

QByteArray MusicXmlDocument(const TabScore& score) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument("1.0", false);
    xml.writeDTD(
        "<!DOCTYPE score-partwise PUBLIC \"-//Recordare//DTD MusicXML 4.0 Partwise//EN\" "
        "\"http://www.musicxml.org/dtds/partwise.dtd\">");
    xml.writeStartElement("score-partwise");
    xml.writeAttribute("version", "4.0");
    xml.writeStartElement("identification");
    xml.writeStartElement("encoding");
    xml.writeTextElement("software", "Velmo Guitar Software III");
    xml.writeEndElement();
    xml.writeEndElement();
    WritePartList(xml);
    xml.writeStartElement("part");
    xml.writeAttribute("id", "P1");
    for (std::size_t m = 0; m < score.measures.size(); ++m) {
        xml.writeStartElement("measure");
        xml.writeAttribute("number", QString::number(m + 1));
        // Key, time, clef and tuning stay in force until changed, so the first measure alone
        // carries them. A score without measures gets neither these nor the closing barline.
        if (m == 0)
            WriteAttributes(xml, score);
        for (const ScoreNote& note : score.measures[m].notes)
            WriteNote(xml, note);
        if (m + 1 == score.measures.size()) {
            xml.writeStartElement("barline");
            xml.writeAttribute("location", "right");
            xml.writeTextElement("bar-style", "light-heavy");
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

std::string SaveMusicXml(const TabScore& score, const std::filesystem::path& file) {
    QByteArray bytes = MusicXmlDocument(score);
    // The view only points into the local array, which has to outlive the call.
    return ReplaceFileContents(file, std::string_view(bytes.constData(), std::size_t(bytes.size())))
        .message;
}

}  // namespace velmo
