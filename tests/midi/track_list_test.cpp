/*
 * Checks the line of text listed for each track of a MIDI file: its number, its name or a
 * placeholder, and its chunk length. Most files are built in memory and go to ListTracksOfBytes;
 * ListTracks takes a path and reports an unreadable file through the list's messages.
 */
#include "midi/track_list.h"

#include <gtest/gtest.h>

#include "midi_bytes.h"
#include "temp_folder.h"

namespace velmo::testing {
namespace {

TEST(TrackList, EntriesShowNumberNameAndChunkLength) {
    // The name shown stops at the carriage return, leaving "Melody".
    Bytes named = Join({TrackName("Melody\rsecond line"), On(0, 60), EndOfTrack()});
    Bytes unnamed = Join({On(0, 60), Off(96, 60), EndOfTrack()});
    Bytes notes;
    for (int i = 0; i < 300; ++i)
        Append(notes, On(0, 60 + i % 12));
    Bytes nameTooLate = Join({notes, TrackName("Late"), EndOfTrack()});
    Bytes file = MidiFile(0, 96, {Track(named), Track(unnamed), Track(nameTooLate)});

    TrackList list = ListTracksOfBytes(file);
    EXPECT_EQ(list.entries,
              (std::vector<std::string>{" 1:Melody(" + std::to_string(named.size()) + ")",
                                        " 2:?? (" + std::to_string(unnamed.size()) + ")",
                                        " 3:Unknown(" + std::to_string(nameTooLate.size()) + ")"}));
    EXPECT_TRUE(list.messages.empty());
}

TEST(TrackList, ListsOnlyTheTracksTheFileHolds) {
    Bytes file = MidiFile(
        1, 96, {Track(EndOfTrack()), Track(Join({TrackName("Bass"), EndOfTrack()}), 1000)});
    // Byte 11 is the low byte of the header's track count, after 4 bytes of tag, 4 of length, 2 of
    // format and the count's high byte.
    file[11] = 12;  // the header promises twelve tracks
    // The length comes from the chunk header, even where it claims more than the track holds, as
    // with 1000 here. An end-of-track event alone takes 4 bytes.
    EXPECT_EQ(ListTracksOfBytes(file).entries,
              (std::vector<std::string>{" 1:?? (4)", " 2:Bass(1000)"}));
    Bytes many = MidiFile(
        1, 96,
        {Track(EndOfTrack()), Track(EndOfTrack()), Track(EndOfTrack()), Track(EndOfTrack()),
         Track(EndOfTrack()), Track(EndOfTrack()), Track(EndOfTrack()), Track(EndOfTrack()),
         Track(EndOfTrack()), Track(EndOfTrack())});
    // Numbers are padded to two places, so 10 has no leading space.
    EXPECT_EQ(ListTracksOfBytes(many).entries.back(), "10:?? (4)");
}

TEST(TrackList, AFileThatCannotBeReadSaysSo) {
    TempFolder folder;
    TrackList list = ListTracks(folder / "missing.mid");
    EXPECT_TRUE(list.entries.empty());
    EXPECT_EQ(list.messages.texts, std::vector<std::string>{kMessageCannotRead});
}

}  // namespace
}  // namespace velmo::testing
