#include "core/song_metre.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(SongMetre, TheLengthMostBarsShare) {
    struct Case {
        const char* song;
        Metre metre;
    };
    for (const Case& c : std::vector<Case>{
             {"c 302d 302e 302f 302\\ 000g 301a 301\\ 000", {4, 4}},
             {"c 302d 302e 302\\ 000f 301g 302\\ 000", {3, 4}},
             {"c 304d 304e 304\\ 000f.302\\ 000", {3, 8}},
             {"c 308d 308e 308f 308g 308\\ 000", {5, 16}},
             {"c 302ea302ga304\\ 000d 304e 304\\ 000", {1, 4}},  // a group lasts as its last token
             {"c 302p 002\\ 000d 302p 000\\ 000", {2, 4}},       // rests; "p 000" repeats d
             {"p 004c 304\\ 000d 301e 301\\ 000f 301g 301\\ 000", {4, 4}},  // a pickup
             {"c 306d 306e 306\\ 000f 306g 306\\ 000", {1, 4}},             // the triplet bar
             {"c 302d 302e 302f 302", {4, 4}},                              // no bar lines
             {"c 306d 306\\ 000e 306d 306\\ 000", {4, 4}},  // two triplet eighths: no signature
             {"c 302* 000d 302d 302\\ 000", {4, 4}},        // reading ends at "*"
             {"", {4, 4}},
         }) {
        EXPECT_EQ(SongMetre(c.song), c.metre) << c.song;
    }
}

}  // namespace
}  // namespace velmo
