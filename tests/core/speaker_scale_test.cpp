#include "core/speaker_scale.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(SpeakerScaleCodes, UpOnceThenTwoOctavesUpAndDown) {
    EXPECT_EQ(SpeakerScaleCodes("043", 0),
              (std::vector<int>{1308, 1708, 2008, 2504,                    // once up, upper root
                                1308, 1708, 2008, 2508, 2908, 3208, 3708,  // two octaves up
                                3208, 2908, 2508, 2008, 1708, 1308}));     // and down
    std::vector<int> onD = SpeakerScaleCodes("0221222", 2);
    EXPECT_EQ(onD.size(), 7u + 1 + 15 + 14);
    EXPECT_EQ(onD.front(), 1508);
    EXPECT_EQ(onD[7], 2704);
    EXPECT_EQ(onD[8 + 14], 100 * (2 + 24 + 13) + 8);  // the root two octaves up
    EXPECT_TRUE(SpeakerScaleCodes("", 0).empty());
}

}  // namespace
}  // namespace velmo
